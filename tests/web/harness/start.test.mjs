// Guards against a page that starts the game in the wrong state or shape: a
// wrong page title, the main window stretched over the whole canvas or
// without its title bar, off centre, or a board in another state than Tarot at
// Advanced with Chariot chosen.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PROBE_SITE, Session, requireDir } from './lib.mjs';
import { TAROT } from './game.mjs';

let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  s = await Session.launch();
  await s.open(PROBE_SITE);
});
after(() => s?.close());

test('the page is titled as the main window', async () => {
  assert.equal(await s.page.title(), 'Quorvane v1.0');
});

test('the main window keeps its own size, with a title bar, centred on the canvas as on the desktop', async () => {
  const { windows, modal } = await s.windows();
  assert.deepEqual(windows.map((w) => w.name), ['Form1'], 'one window at start, no hint');
  assert.equal(modal, '');
  const form = windows[0];
  assert.equal(form.title, 'Quorvane v1.0');
  // The client area holds the 18-pixel menu bar above the 501 x 370 board.
  assert.deepEqual([form.client.w, form.client.h], [501, 388]);
  const menuBar = await s.inspect('menuBar');
  assert.deepEqual(menuBar.rect, { x: form.client.x, y: form.client.y, w: 501, h: 18 });
  const board = await s.inspect('client');
  assert.deepEqual(board.rect, { x: form.client.x, y: form.client.y + 18, w: 501, h: 370 });

  const top = form.client.y - form.frame.y;
  assert.ok(top >= 18, `a title bar above the client area (frame top ${top} px)`);
  assert.ok(form.frame.x <= form.client.x && form.frame.x + form.frame.w >= form.client.x + 501);

  const canvas = await s.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height };
  });
  assert.ok(form.frame.w < canvas.w && form.frame.h < canvas.h, 'not the whole canvas');
  assert.ok(form.frame.x >= 0 && form.frame.y >= 0 &&
            form.frame.x + form.frame.w <= canvas.w && form.frame.y + form.frame.h <= canvas.h,
            `the whole window on the canvas: ${JSON.stringify(form.frame)} in ${JSON.stringify(canvas)}`);
  // Placed as on the desktop: the program centres the window's size as it
  // is before it is shown, menu bar and board, and puts the frame's corner
  // there; the frame, known only once shown, then grows right and down.
  const dx = form.frame.x + form.client.w / 2 - (canvas.x + canvas.w / 2);
  const dy = form.frame.y + form.client.h / 2 - (canvas.y + canvas.h / 2);
  assert.ok(Math.abs(dx) <= 1 && Math.abs(dy) <= 1,
            `centred on the canvas: off by ${dx}, ${dy} (frame ${JSON.stringify(form.frame)})`);
});

test('the board starts in Tarot at Advanced with Chariot selected', async () => {
  for (let i = 0; i < 12; ++i) {
    const c = await s.inspect(`optName(${i})`);
    assert.equal(c.text, TAROT[i]);
    assert.equal(c.enabled, true, `${TAROT[i]} enabled`);
    assert.equal(c.checked, i === 0, `${TAROT[i]} selected`);
  }
  const checked = async (name) => (await s.inspect(name)).checked;
  assert.deepEqual(await Promise.all([0, 1, 2].map((i) => checked(`optScenario(${i})`))), [true, false, false]);
  assert.deepEqual(await Promise.all([0, 1, 2].map((i) => checked(`optSkill(${i})`))), [false, false, true]);
  assert.deepEqual(
    await Promise.all(['mnuTarot', 'mnuSunsigns', 'mnuNumbers', 'mnuSkill0', 'mnuSkill1', 'mnuSkill2'].map(checked)),
    [true, false, false, false, false, true]);
  assert.equal((await s.inspect('lblScore')).text, '');
  assert.equal((await s.inspect('lblInfo')).text, 'Guess the correct item !');
  assert.equal((await s.inspect('Label1')).visible, false);
  assert.equal((await s.inspect('Picture1')).hasPicture, true, 'a teaser picture');
  assert.deepEqual(
    await Promise.all(['cmdAns', 'cmdReset', 'cmdNav(1)'].map(async (n) => (await s.inspect(n)).text)),
    ['&Check My Ability', 'Donate', 'Exit']);
});

test('the page shows no status line or sentence over a running game', async () => {
  const page = await s.evaluate(() => ({
    status: document.getElementById('status').hidden,
    message: document.getElementById('message').hidden,
    canvas: document.getElementById('screen').hidden,
  }));
  assert.deepEqual(page, { status: true, message: true, canvas: false });
  s.assertClean();
});
