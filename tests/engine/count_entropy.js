// Preloaded into a test program under node (node -r): counts the bytes the
// program reads from the cryptographic generator, the one a browser page
// has too, and fails the run if it read none.
'use strict';
const webCrypto = globalThis.crypto;
const original = webCrypto.getRandomValues.bind(webCrypto);
let bytes = 0;
webCrypto.getRandomValues = (array) => {
  bytes += array.byteLength;
  return original(array);
};
process.on('exit', (code) => {
  console.log(`crypto.getRandomValues gave ${bytes} bytes`);
  if (code === 0 && bytes === 0) {
    console.log('FAIL: the seed did not come from crypto.getRandomValues');
    process.exitCode = 1;
  }
});
