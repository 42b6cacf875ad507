// Starts Quorvane in its page: checks that the browser can run it, downloads
// the program with a progress line, and hands Qt the page's canvas as its
// screen. What the program prints goes to the console. The page's policy
// forbids inline script, so everything the page does is here.
(function () {
  'use strict';

  const canvas = document.getElementById('screen');
  const statusLine = document.getElementById('status');
  const message = document.getElementById('message');

  // Set once the game has ended or failed; whatever comes after is ignored.
  let finished = false;
  let resizeObserver = null;

  function setStatus(text) {
    statusLine.textContent = text;
    statusLine.hidden = false;
  }

  // A sentence given as parts: plain strings, and [text] for a command or an
  // address to be shown as code.
  function finish(parts) {
    if (finished)
      return;
    finished = true;
    if (resizeObserver)
      resizeObserver.disconnect();
    // Hidden rather than left showing the last frame, which looks alive.
    canvas.hidden = true;
    canvas.blur();
    statusLine.hidden = true;
    message.textContent = '';
    for (const part of parts) {
      if (Array.isArray(part)) {
        const code = document.createElement('code');
        code.textContent = part[0];
        message.appendChild(code);
      } else {
        message.appendChild(document.createTextNode(part));
      }
    }
    message.hidden = false;
  }

  function showEnded() {
    finish(['The game has ended. Reload the page to play again.']);
  }

  function showCrashed(detail) {
    console.error('Quorvane stopped:', detail);
    finish(['The game stopped because of an error. Reload the page to play again.']);
  }

  function showLoadFailed(detail) {
    console.error('Quorvane did not load:', detail);
    finish(['The game could not be loaded; check the connection and reload the page.']);
  }

  // The sentence that says why this browser cannot run the game, or null.
  function whatIsMissing() {
    if (location.protocol === 'file:') {
      return ['Browsers do not run the game from a file: serve this folder with a web server, ' +
              'for example by running ', ['python3 -m http.server'], ' in it, then open ',
              ['http://127.0.0.1:8000/'], '.'];
    }
    const missing = [];
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
      missing.push('WebAssembly');
    // A scratch canvas: the screen itself must stay free for Qt's own context.
    let gl = null;
    try {
      const scratch = document.createElement('canvas');
      gl = scratch.getContext('webgl2') || scratch.getContext('webgl');
    } catch (e) {
      gl = null;
    }
    if (!gl)
      missing.push('WebGL');
    if (missing.length === 0)
      return null;
    return ['This browser cannot run the game because it lacks ' + missing.join(' and ') +
            ' (or has ' + (missing.length > 1 ? 'them' : 'it') + ' turned off).'];
  }

  function formatMegabytes(bytes) {
    return (bytes / 1048576).toFixed(1) + ' MB';
  }

  // Fetches url whole, calling progress(loaded, total) as bytes arrive;
  // total is 0 when unknown. A compressed transfer's Content-Length counts
  // other bytes than the reader does, and the offline copy may carry that
  // same header, so the length is trusted only while it holds.
  async function download(url, progress) {
    const response = await fetch(url, { credentials: 'same-origin' });
    if (!response.ok)
      throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    const encoding = response.headers.get('Content-Encoding');
    const length = Number(response.headers.get('Content-Length'));
    let total = (!encoding || encoding === 'identity') && length > 0 ? length : 0;
    if (!response.body || typeof response.body.getReader !== 'function') {
      const whole = await response.arrayBuffer();
      progress(whole.byteLength, whole.byteLength);
      return whole;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let loaded = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      chunks.push(value);
      loaded += value.length;
      if (loaded > total)
        total = 0;
      progress(loaded, total);
    }
    const bytes = new Uint8Array(loaded);
    let offset = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, offset);
      offset += chunk.length;
    }
    return bytes.buffer;
  }

  function showProgress(loaded, total) {
    if (total > 0)
      setStatus('Loading… ' + Math.min(99, Math.floor(loaded * 100 / total)) + '%');
    else
      setStatus('Loading… ' + formatMegabytes(loaded));
  }

  // The program's JavaScript half, as a file of this site (the policy allows
  // no other kind of script).
  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = () => resolve();
      script.onerror = () => reject(new Error(src + ' did not load'));
      document.head.appendChild(script);
    });
  }

  // The manifest, for installing the page as an app, only where it can be
  // read: from a file: address the browser refuses it and logs an error.
  function linkManifest() {
    if (location.protocol !== 'http:' && location.protocol !== 'https:')
      return;
    const link = document.createElement('link');
    link.rel = 'manifest';
    link.href = 'manifest.webmanifest';
    document.head.appendChild(link);
  }

  // Offline play. Not where service workers cannot run (plain http on
  // another host, file:), and a refusal only costs that.
  function registerServiceWorker() {
    if ((location.protocol !== 'http:' && location.protocol !== 'https:') ||
        !('serviceWorker' in navigator))
      return;
    try {
      navigator.serviceWorker.register('sw.js', { scope: './' }).catch((e) => {
        console.warn('Quorvane will not be kept for offline play:', e);
      });
    } catch (e) {
      console.warn('Quorvane will not be kept for offline play:', e);
    }
  }

  // Qt 6.4 follows the browser window's resize events by itself, and the
  // canvas is fixed to the window; this covers what those events miss, such
  // as a new device pixel ratio when the window moves to another monitor,
  // which the canvas's pixel size must follow. qtResizeContainerElement is
  // what Qt's own loader calls for a canvas that changed size.
  function followCanvasSize(instance) {
    if (typeof ResizeObserver !== 'function' ||
        typeof instance.qtResizeContainerElement !== 'function')
      return;
    resizeObserver = new ResizeObserver(() => {
      if (finished)
        return;
      try {
        instance.qtResizeContainerElement(canvas);
      } catch (e) {
        console.warn('Quorvane: resizing the screen failed:', e);
      }
    });
    try {
      resizeObserver.observe(canvas, { box: 'device-pixel-content-box' });
    } catch (e) {
      resizeObserver.observe(canvas);
    }
  }

  async function start() {
    linkManifest();
    const missing = whatIsMissing();
    if (missing) {
      finish(missing);
      return;
    }

    setStatus('Loading…');
    let wasm;
    try {
      [wasm] = await Promise.all([
        download('quorvane.wasm', showProgress),
        loadScript('quorvane.js'),
      ]);
    } catch (e) {
      showLoadFailed(e);
      return;
    } finally {
      // After the program's own download, so that the two do not race for
      // the line on a first visit.
      registerServiceWorker();
    }
    if (typeof createQtAppInstance !== 'function') {
      showLoadFailed('quorvane.js does not define createQtAppInstance');
      return;
    }

    setStatus('Starting…');
    // Emscripten's Module. Qt 6.4 reads qtContainerElements (a canvas is
    // used as it is, another element gets a canvas put inside) and
    // qtFontDpi as its loader sets them; the rest are Emscripten's own.
    // Nothing keeps it past this function but the program itself.
    const config = {
      qtContainerElements: [canvas],
      qtFontDpi: 96,
      // Compiled from the bytes already downloaded, which are then let go
      // of: given as wasmBinary, Emscripten would hold them for the run.
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(wasm, imports).then((result) => {
          wasm = null;
          receive(result.instance, result.module);
        }, (e) => showLoadFailed(e));
        return {};
      },
      // Any further file is looked for beside the page.
      locateFile: (path) => path,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      // The game calls this when its last window has closed: Qt's event
      // loop never returns on the web, so main() cannot say it.
      quorvaneEnded: () => showEnded(),
      onAbort: (what) => showCrashed(what),
      onExit: (code) => {
        if (code === 0)
          showEnded();
        else
          showCrashed('exit code ' + code);
      },
      // Emscripten's own quit throws to unwind the program's stack; keep that.
      quit: (code, toThrow) => {
        if (code === 0)
          showEnded();
        else
          showCrashed(toThrow || 'exit code ' + code);
        throw toThrow;
      },
    };
    try {
      const instance = await createQtAppInstance(config);
      if (finished)
        return;
      statusLine.hidden = true;
      followCanvasSize(instance);
    } catch (e) {
      // The program aborted while starting, or did not compile; onAbort
      // has mostly said so already.
      if (!finished)
        showCrashed(e);
    }
  }

  start();
})();
