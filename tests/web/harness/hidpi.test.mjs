// Guards against a blurry or misplaced game on a screen of device pixel
// ratio 2: the program not told the ratio, a canvas backing store at CSS
// size (everything upscaled by the browser), pictures upscaled from the 1x
// artwork instead of drawn from the 2x artwork, or windows that differ from
// the Linux program's at the same ratio.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { LOOK_REFS, PROBE_SITE, Session, comparePictures, crop, readPng, requireDir, waitFor } from './lib.mjs';
import { chooseMenu, waitForWindow } from './game.mjs';

const RATIO = 2;
let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  requireDir(LOOK_REFS, 'the Linux reference grabs');
  s = await Session.launch({ scale: RATIO });
  await s.open(PROBE_SITE);
});
after(() => s?.close());

const scaled = (r) => ({ x: r.x * RATIO, y: r.y * RATIO, w: r.w * RATIO, h: r.h * RATIO });

test('the program draws at ratio 2 on a canvas of twice the pixels', async () => {
  assert.equal((await s.windows()).ratio, RATIO);
  const canvas = await s.evaluate(() => {
    const c = document.getElementById('screen');
    const r = c.getBoundingClientRect();
    return { css: [r.width, r.height], pixels: [c.width, c.height] };
  });
  assert.deepEqual(canvas.pixels, canvas.css.map((v) => v * RATIO));
  const form = await s.window('Form1');
  assert.deepEqual([form.client.w, form.client.h], [501, 388], 'the same size in CSS pixels');
  s.assertClean();
});

test('Picture1 shows the 2x artwork, as Linux draws it, pixel for pixel on the screen', async (t) => {
  const client = (await s.window('Form1')).client;
  const pic = (await s.inspect('Picture1')).rect;
  const inClient = { x: pic.x - client.x, y: pic.y - client.y, w: pic.w, h: pic.h };
  const linux = crop(readPng(join(LOOK_REFS, '2x', 'start.png')), scaled(inClient));
  // The teaser is random: new series until it is the picture of the
  // Linux grab (one in twelve).
  let grab;
  for (let n = 0; ; ++n) {
    grab = await s.grab('Picture1');
    assert.deepEqual([grab.width, grab.height], [pic.w * RATIO, pic.h * RATIO], 'drawn at twice the size');
    if (comparePictures(linux, grab, 'hidpi-teaser').differing === 0)
      break;
    assert.ok(n < 200, 'the Linux teaser never came up: the 2x pictures differ from Linux\'s');
    const next = n % 2 ? 0 : 1;
    await s.click(`optScenario(${next})`);
    await waitFor(async () => (await s.inspect(`optScenario(${next})`)).checked, 'a new series');
  }
  const shown = await s.screenshot(pic);
  const { differing, diffFile } = comparePictures(grab, shown, 'hidpi-Picture1');
  t.diagnostic(`Picture1 on the page against its grab at ratio 2: ${differing} pixels differ`);
  assert.equal(differing, 0, `the canvas shows Picture1 resampled: ${diffFile}`);
  s.assertClean();
});

const looks = [
  { ref: 'start', reach: async () => { await s.open(PROBE_SITE); }, window: 'Form1', teaser: true },
  { ref: 'about', reach: () => chooseMenu(s, 'Help', 'About Software'), window: 'frmAbout' },
];

for (const c of looks) {
  test(`${c.ref} at ratio 2 looks as on Linux`, async (t) => {
    await c.reach();
    const client = (await waitForWindow(s, c.window, { active: true })).client;
    const seen = await s.screenshot(client);
    const expected = readPng(join(LOOK_REFS, '2x', `${c.ref}.png`));
    const mask = [];
    if (c.teaser) {
      const pic = (await s.inspect('Picture1')).rect;
      mask.push(scaled({ x: pic.x - client.x, y: pic.y - client.y, w: pic.w, h: pic.h }));
    }
    const { differing, diffFile } = comparePictures(expected, seen, `look-2x-${c.ref}`, mask);
    t.diagnostic(`${c.ref} at ratio 2: ${differing} of ${expected.width * expected.height} pixels differ` +
                 `${diffFile ? ` (${diffFile})` : ''}`);
    // Ratio 1 is held to the Linux window exactly (look.test.mjs). At ratio
    // 2 the edge of one glyph of the banner comes out one level lighter
    // here (3 pixels when measured); anything more is a change of look.
    assert.ok(differing <= 16, `${c.ref} at ratio 2 differs from the Linux window in ${differing} pixels: ${diffFile}`);
    s.assertClean();
  });
}
