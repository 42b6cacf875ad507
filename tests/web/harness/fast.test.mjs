// Guards against a page that hangs when input follows the closing of a
// modal window closely: Qt returns from the closed window's loop only from a
// zero timer, and input the browser hands over before that timer (input
// queued while the page was busy, the second click of a double click) must
// not open the next modal window inside the old one's suspended loop. The
// program lets such input go; the game must then play on.
import assert from 'node:assert/strict';
import { after, test } from 'node:test';
import { PROBE_SITE, Session, requireDir, waitFor } from './lib.mjs';
import { choose, closeBox, messageBox, waitForBox, waitForWindow } from './game.mjs';

let s;
after(() => s?.close());

// Gives the page several inputs within one of its tasks, so that no timer
// can run between them: what the browser does with input that queued up
// while the page was drawing. The events are those Qt listens to on its
// canvas: pointer events and key events.
async function inOneTask(inputs) {
  await s.evaluate((list) => {
    const canvas = document.getElementById('screen');
    const pointer = (type, x, y, buttons, detail) => canvas.dispatchEvent(new PointerEvent(type, {
      clientX: x, clientY: y, screenX: x, screenY: y, button: 0, buttons, detail, pointerId: 1,
      pointerType: 'mouse', isPrimary: true, bubbles: true, cancelable: true, view: window }));
    const key = (type, k) => canvas.dispatchEvent(new KeyboardEvent(type, {
      key: k.key, code: k.code, keyCode: k.keyCode, which: k.keyCode, altKey: !!k.alt,
      bubbles: true, cancelable: true, view: window }));
    for (const input of list) {
      if (input.click) {
        const { x, y, count } = input.click;
        pointer('pointerdown', x, y, 1, count);
        pointer('pointerup', x, y, 0, count);
      } else {
        const alt = { key: 'Alt', code: 'AltLeft', keyCode: 18, alt: true };
        if (input.key.alt)
          key('keydown', alt);
        key('keydown', input.key);
        key('keyup', input.key);
        if (input.key.alt)
          key('keyup', { ...alt, alt: false });
      }
    }
  }, inputs);
}

const ENTER = { key: 'Enter', code: 'Enter', keyCode: 13 };

const cases = [
  {
    what: 'a double click on the outcome box\'s OK, over a choice of the board',
    setUp: async () => {
      await choose(s, 9);
      await s.click('cmdAns');
      await waitForBox(s);
    },
    inputs: async () => {
      const ok = await s.centreOf('qt_msgbox_buttonbox');
      return [{ click: { ...ok, count: 1 } }, { click: { ...ok, count: 2 } }];
    },
  },
  {
    what: 'the hint\'s OK and Check My Ability',
    setUp: async () => {
      await s.click('optName(3)');
      await waitForWindow(s, 'frmMsg');
    },
    inputs: async () => [{ click: { ...(await s.centreOf('frmMsg/Command1')), count: 1 } },
                         { click: { ...(await s.centreOf('cmdAns')), count: 1 } }],
  },
  {
    what: 'Enter on the outcome box and a click on a choice',
    setUp: async () => {
      await s.click('cmdAns');
      await waitFor(async () => (await messageBox(s))?.active, 'the box to take the keys');
    },
    inputs: async () => [{ key: ENTER }, { click: { ...(await s.centreOf('optName(6)')), count: 1 } }],
  },
];

for (const c of cases) {
  test(c.what, async () => {
    requireDir(PROBE_SITE, 'the test build\'s site');
    // A hung page does not come back: a browser of its own for each case.
    await s?.close();
    s = await Session.launch();
    await s.open(PROBE_SITE);
    await c.setUp();
    await inOneTask(await c.inputs());
    // Whatever the late input did, no window is left waiting, and a whole
    // try plays as usual.
    await waitFor(async () => (await s.windows()).windows.length === 1, 'the modal windows to close');
    const before = (await s.inspect('lblInfo')).text;
    await choose(s, 2);
    await s.click('cmdAns');
    await waitForBox(s);
    await closeBox(s);
    assert.notEqual((await s.inspect('lblInfo')).text, before, 'the try is counted');
    s.assertClean();
  });
}
