// Guards against a run that ends at the wrong time in the browser: About
// opening over the main window or as a second copy, the run ending while
// the About box is still open (or not ending once the last window closed),
// a page that keeps showing a dead canvas instead of its closing sentence,
// and a reload that does not start a new run.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PROBE_SITE, Session, requireDir, waitFor } from './lib.mjs';
import { ENDED, PUBLISHER_HOME, choose, chooseMenu, clickCloseBox, dragWindow, rectsOverlap,
         waitForNoWindow, waitForWindow } from './game.mjs';

let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  // Room for About beside the main window: 509 + 390 pixels of frames
  // side by side, the main window centred.
  s = await Session.launch({ width: 1440, height: 900 });
});
after(() => s?.close());

const pageState = () => s.evaluate(() => ({
  canvas: !document.getElementById('screen').hidden,
  status: !document.getElementById('status').hidden,
  message: document.getElementById('message').hidden ? '' : document.getElementById('message').textContent,
}));

const running = async () => assert.deepEqual(await pageState(), { canvas: true, status: false, message: '' });

async function ended() {
  await waitFor(async () => (await pageState()).message, 'the closing sentence');
  assert.deepEqual(await pageState(), { canvas: false, status: false, message: ENDED });
}

test('About opens beside the main window, not over it', async () => {
  await s.open(PROBE_SITE);
  await chooseMenu(s, 'Help', 'About Software');
  const about = await waitForWindow(s, 'frmAbout');
  const form = await s.window('Form1');
  assert.equal(about.title, 'Quorvane v1.0');
  assert.equal(about.modal, false);
  assert.deepEqual([about.client.w, about.client.h], [382, 237]);
  const viewport = await s.evaluate(() => ({ w: innerWidth, h: innerHeight }));
  for (const w of [about, form])
    assert.ok(w.frame.x >= 0 && w.frame.y >= 0 && w.frame.x + w.frame.w <= viewport.w &&
              w.frame.y + w.frame.h <= viewport.h, `${w.name} wholly on the page`);
  assert.ok(!rectsOverlap(about.frame, form.frame),
            `About ${JSON.stringify(about.frame)} lies beside, not over, ${JSON.stringify(form.frame)}`);
  s.assertClean();
});

test('the run outlives the main window until About closes', async () => {
  await s.open(PROBE_SITE);
  await chooseMenu(s, 'Help', 'About Software');
  const about = await waitForWindow(s, 'frmAbout');
  const form = await s.window('Form1');
  // Out of the way, if it opened over the main window (the test above).
  if (rectsOverlap(about.frame, form.frame))
    await dragWindow(s, 'frmAbout', form.frame.x + form.frame.w + 8, form.frame.y);
  // The main window stays in play beside it; the menu entry again gives
  // the same box.
  await choose(s, 3);
  await chooseMenu(s, 'Help', 'About Software');
  await waitFor(async () => (await s.windows()).windows.filter((w) => w.name === 'frmAbout').length === 1,
                'one About box');

  await s.click('cmdNav(1)');
  await waitForNoWindow(s, 'Form1');
  assert.ok(await s.window('frmAbout'), 'About stays');
  await running();
  // Its link still works with the main window gone.
  await s.click('frmAbout/lblHomePage');
  await waitFor(async () => s.tabUrls().length === 1, 'the home page tab');
  assert.deepEqual(await s.openedUrls(), [PUBLISHER_HOME]);
  await running();

  await s.click('frmAbout/cmdOK');
  await ended();
  s.assertClean();
});

test('About closed before the main window leaves the run going', async () => {
  await s.open(PROBE_SITE);
  await chooseMenu(s, 'Help', 'About Software');
  await waitForWindow(s, 'frmAbout', { active: true });
  await s.key('Escape');
  await waitForNoWindow(s, 'frmAbout');
  await running();
  await chooseMenu(s, 'Help', 'About Software');
  await clickCloseBox(s, 'frmAbout');
  await waitForNoWindow(s, 'frmAbout');
  await running();
  await choose(s, 5);
  assert.deepEqual(s.tabUrls(), [], 'Escape reached About only');
  s.assertClean();
});

const endings = [
  { how: 'File, Exit', end: () => chooseMenu(s, 'File', 'Exit') },
  { how: 'the Exit button', end: () => s.click('cmdNav(1)') },
  { how: 'the close box', end: () => clickCloseBox(s, 'Form1') },
];

for (const e of endings) {
  test(`${e.how} ends the run, and a reload starts a new one`, async () => {
    await s.open(PROBE_SITE);
    await e.end();
    await ended();
    assert.deepEqual(s.tabUrls(), []);
    s.assertClean();
    await s.open(PROBE_SITE);
    await choose(s, 1);
    await running();
    s.assertClean();
  });
}
