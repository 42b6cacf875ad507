// Guards against a held key that presses on past what it was held for, in
// the browser, where the toolkit drops the browser's mark of a repeated
// press: Escape held to close the outcome box must not go on to press the
// main window's cancel button, "Donate", as on the desktop.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PROBE_SITE, STEP_TIMEOUT, Session, requireDir, waitFor, within } from './lib.mjs';
import { choose, settle, waitForBox, waitForNoBox } from './game.mjs';

let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  s = await Session.launch();
});
after(() => s?.close());

test('a held Escape closes the outcome box and presses nothing behind it', async () => {
  await s.open(PROBE_SITE);
  await choose(s, 3);
  await s.click('cmdAns');
  await waitForBox(s);
  // The first press, then repeats (puppeteer marks a press of a key
  // already down as a repeat, as a browser does) a few milliseconds apart,
  // as a keyboard sends them, then the release.
  const keyboard = s.page.keyboard;
  await within(STEP_TIMEOUT, (async () => {
    await keyboard.down('Escape');
    for (let i = 0; i < 8; ++i) {
      await settle(s);
      await keyboard.down('Escape');
    }
    await keyboard.up('Escape');
  })(), 'holding Escape');
  await waitForNoBox(s);
  // The repeats reached the main window, where Escape presses "Donate",
  // the cancel button: a repeat must not.
  assert.deepEqual(await s.openedUrls(), []);
  // A new press after the release does press it.
  await s.key('Escape');
  await waitFor(async () => (await s.openedUrls()).length > 0, 'the donation page');
  assert.deepEqual(await s.openedUrls(), ['https://starloom.example/donate.html']);
  s.assertClean();
});
