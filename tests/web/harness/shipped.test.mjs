// Guards against a shipped site that differs from the tested one where it
// matters: the test probe left in it, a program that does not start or
// draws otherwise, a missing closing sentence, no offline copy, or a page
// opened from a file that fails silently instead of saying what to do.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { LOOK_REFS, PROBE_SITE, SITE, START_TIMEOUT, Session, comparePictures, readPng, requireDir,
         waitFor, within } from './lib.mjs';
import { ENDED } from './game.mjs';

let s;
// Where the test build puts the main window and its parts: the shipped
// program has no probe to ask, and places its windows the same way.
let form, picture, exit;
before(async () => {
  requireDir(SITE, 'the shipped site');
  requireDir(PROBE_SITE, 'the test build\'s site');
  const probe = await Session.launch();
  try {
    await probe.open(PROBE_SITE);
    form = (await probe.window('Form1')).client;
    picture = (await probe.inspect('Picture1')).rect;
    exit = await probe.centreOf('cmdNav(1)');
  } finally {
    await probe.close();
  }
  s = await Session.launch();
});
after(() => s?.close());

const GREY = [0x33, 0x33, 0x33];  // the page behind the canvas's windows

test('the shipped site has no test probe', () => {
  for (const file of ['quorvane.js', 'quorvane.wasm']) {
    const bytes = readFileSync(join(SITE, file));
    for (const word of ['quorvaneInspect', 'quorvaneProbe', 'quorvaneGrab'])
      assert.equal(bytes.includes(word), false, `${word} in ${file}`);
  }
});

test('the shipped game starts, draws as on Linux and is kept for offline play', async (t) => {
  await s.open(SITE, { waitForGame: false });
  assert.equal(await s.page.title(), 'Quorvane v1.0');
  await waitFor(() => s.evaluate(() => document.getElementById('status').hidden), 'the loader to finish',
                START_TIMEOUT);
  // Drawn once its corners and centre have the colours of the Linux
  // window's; then compared whole.
  const linux = readPng(join(LOOK_REFS, '1x', 'start.png'));
  const mask = [{ x: picture.x - form.x, y: picture.y - form.y, w: picture.w, h: picture.h }];
  const probes = [[0, 0], [500, 0], [0, 387], [500, 387], [250, 194]];
  const colour = (png, [x, y]) => [...png.data.subarray((y * png.width + x) * 4, (y * png.width + x) * 4 + 3)];
  const seen = await waitFor(async () => {
    const shot = await s.screenshot(form);
    return probes.every((p) => colour(shot, p).join() === colour(linux, p).join()) && shot;
  }, 'the main window on the canvas', START_TIMEOUT);
  assert.equal(await s.pageMessage(), '');
  assert.equal(await s.evaluate(() => typeof quorvaneProbe), 'undefined');

  const { differing, diffFile } = comparePictures(linux, seen, 'shipped-start', mask);
  t.diagnostic(`shipped start: ${differing} pixels differ from Linux${diffFile ? ` (${diffFile})` : ''}`);
  assert.equal(differing, 0, `the shipped window differs from Linux: ${diffFile}`);

  await waitFor(() => s.evaluate(() => !!navigator.serviceWorker.controller),
                'the service worker to control the page', START_TIMEOUT);
  const kept = await s.evaluate(async () =>
    (await (await caches.open('quorvane-1.00')).keys()).map((r) => new URL(r.url).pathname));
  for (const file of ['/quorvane.js', '/quorvane.wasm', '/quorvane-page.js', '/index.html'])
    assert.ok(kept.includes(file), `${file} kept for offline play`);
  s.assertClean();
});

test('the shipped game says when it has ended', async () => {
  await s.open(SITE, { waitForGame: false });
  await waitFor(async () => {
    const shot = await s.screenshot({ x: exit.x - 2, y: exit.y - 2, w: 4, h: 4 });
    return shot.data[0] !== GREY[0] || shot.data[1] !== GREY[1] || shot.data[2] !== GREY[2];
  }, 'the main window on the canvas', START_TIMEOUT);
  await s.clickAt(exit.x, exit.y, 'the Exit button');
  await waitFor(() => s.pageMessage(), 'the closing sentence');
  assert.equal(await s.pageMessage(), ENDED);
  assert.equal(await s.evaluate(() => document.getElementById('screen').hidden), true);
  s.assertClean();
});

test('opened from a file, the page says to serve the folder', async () => {
  s.reset();
  await within(START_TIMEOUT, s.page.goto(pathToFileURL(join(SITE, 'index.html')).href,
                                           { waitUntil: 'load', timeout: 0 }), 'opening the file');
  const message = await waitFor(() => s.pageMessage(), 'the page\'s sentence');
  assert.match(message, /^Browsers do not run the game from a file: serve this folder with a web server/);
  const code = await s.evaluate(() => [...document.querySelectorAll('#message code')].map((c) => c.textContent));
  assert.deepEqual(code, ['python3 -m http.server', 'http://127.0.0.1:8000/']);
  assert.equal(await s.evaluate(() => document.getElementById('screen').hidden), true);
  s.assertClean();
});
