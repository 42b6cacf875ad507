// Guards against windows that the browser shows otherwise than the Linux
// program draws them (fonts, hinting, palette, layout, a lost focus mark),
// and against a canvas that shows something else than the program drew.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { LOOK_REFS, PROBE_SITE, Session, comparePictures, readPng, requireDir, waitFor } from './lib.mjs';
import { chooseMenu, waitForBox, waitForWindow, closeBox, choose } from './game.mjs';

let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  requireDir(LOOK_REFS, 'the Linux reference grabs');
  s = await Session.launch();
});
after(() => s?.close());

// Each grabbed on Linux as the active window, which draws its focus mark.
const boxClient = async () =>
  (await waitFor(async () => (await s.windows()).windows.find((w) => w.class === 'QMessageBox' && w.active),
                 'the message box to be active')).client;
const clientOf = async (name) => (await waitForWindow(s, name, { active: true })).client;

// Each state as look.cpp grabs it on Linux: how to get there from a fresh
// start, and the window's client area on the page.
const cases = [
  { ref: 'start', reach: async () => {}, client: () => clientOf('Form1'), teaser: true },
  {
    ref: 'hint',
    reach: async () => {
      await s.click('optName(3)');
      await waitForWindow(s, 'frmMsg');
    },
    client: () => clientOf('frmMsg'),
  },
  {
    ref: 'msgbox-1',  // a try without a choice
    reach: async () => {
      await s.click('optSkill(0)');
      await s.click('optScenario(2)');
      await waitFor(async () => (await s.inspect('optScenario(2)')).checked, 'Numbers');
      await s.click('cmdAns');
      const box = await waitForBox(s);
      assert.equal(box.text, 'Please select an option');
    },
    client: boxClient,
  },
  {
    ref: 'msgbox-2',  // Numbers at Beginner, "3" chosen, "1" picked
    reach: async () => {
      await s.click('optSkill(0)');
      await s.click('optScenario(2)');
      await waitFor(async () => (await s.inspect('optScenario(2)')).checked, 'Numbers');
      await choose(s, 2);
      // The pick is the program's own; a quarter of the tries pick "1".
      for (let tries = 0; tries < 60; ++tries) {
        await s.click('cmdAns');
        const box = await waitForBox(s);
        if (box.text === 'Wrong !\r\nQuorvane\'s choice is 1\r\nYour Choice was 3')
          return;
        await closeBox(s);
      }
      assert.fail('60 tries never picked "1"');
    },
    client: boxClient,
  },
  {
    ref: 'about',
    reach: () => chooseMenu(s, 'Help', 'About Software'),
    client: () => clientOf('frmAbout'),
  },
];

for (const c of cases) {
  test(`${c.ref} looks as on Linux`, async (t) => {
    await s.open(PROBE_SITE);
    await c.reach();
    const client = await c.client();
    const seen = await s.screenshot(client);
    const expected = readPng(join(LOOK_REFS, '1x', `${c.ref}.png`));
    const mask = [];
    if (c.teaser) {
      // The teaser is random: the picture box is compared with the
      // program's own drawing of it instead.
      const pic = (await s.inspect('Picture1')).rect;
      mask.push({ x: pic.x - client.x, y: pic.y - client.y, w: pic.w, h: pic.h });
      const drawn = await s.grab('Picture1');
      const shown = await s.screenshot(pic);
      const { differing, diffFile } = comparePictures(drawn, shown, 'start-Picture1');
      t.diagnostic(`Picture1 on the page against its grab: ${differing} pixels differ${diffFile ? ` (${diffFile})` : ''}`);
      assert.equal(differing, 0, 'the canvas shows Picture1 as the program drew it');
    }
    const { differing, diffFile } = comparePictures(expected, seen, `look-1x-${c.ref}`, mask);
    t.diagnostic(`${c.ref}: ${differing} of ${expected.width * expected.height} pixels differ` +
                 `${diffFile ? ` (${diffFile})` : ''}`);
    assert.equal(differing, 0, `${c.ref} differs from the Linux window in ${differing} pixels: ${diffFile}`);
    s.assertClean();
  });
}
