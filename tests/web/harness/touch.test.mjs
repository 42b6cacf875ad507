// Guards against a game that a touch screen cannot play: taps that select
// nothing, press nothing, or press twice (the touch and the mouse events a
// browser makes of one tap both taken as presses).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PROBE_SITE, Session, requireDir, waitFor } from './lib.mjs';
import { DONATE_PAGE, messageBox, outcome, TAROT, waitForBox, waitForNoBox, waitForNoWindow,
         waitForWindow } from './game.mjs';

let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  s = await Session.launch();
  const size = await s.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  await s.page.setViewport({ ...size, hasTouch: true });
});
after(() => s?.close());

test('a game played by taps', async () => {
  await s.open(PROBE_SITE);
  assert.equal(await s.evaluate(() => navigator.maxTouchPoints > 0), true, 'a touch screen');

  await s.tap('optName(5)');
  await waitForWindow(s, 'frmMsg');
  assert.equal((await s.inspect('optName(5)')).checked, true);
  await s.tap('frmMsg/Check1');
  await waitFor(async () => (await s.inspect('frmMsg/Check1')).checked, 'the box ticked');
  await s.tap('frmMsg/Command1');
  await waitForNoWindow(s, 'frmMsg');

  await s.tap('cmdAns');
  const box = await waitForBox(s);
  outcome(box.text, TAROT[5]);
  await s.tap('qt_msgbox_buttonbox');
  await waitForNoBox(s);
  assert.match((await s.inspect('lblInfo')).text, / correct out of 1 tries$/, 'one tap, one try');

  await s.tap('optSkill(0)');
  await waitFor(async () => (await s.inspect('optSkill(0)')).checked, 'Beginner');
  assert.equal((await s.inspect('optName(4)')).enabled, false);
  // The hint was switched off by the tapped box.
  await s.tap('optName(2)');
  await waitFor(async () => (await s.inspect('optName(2)')).checked, 'a choice');
  assert.equal(await s.window('frmMsg'), undefined);
  assert.equal(await messageBox(s), null);

  await s.tap('cmdReset');
  await waitFor(async () => s.tabs.length && s.tabs[0].url !== 'about:blank', 'the donation page');
  assert.deepEqual(await s.openedUrls(), [DONATE_PAGE], 'one tap, one page');
  s.assertClean();
});
