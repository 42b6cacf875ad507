// Guards against a game that is not kept for offline play: a service worker
// that never takes control, a cache without the program in it, or a page
// that no longer starts, or starts but cannot play, once the network is gone.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PROBE_SITE, Session, START_TIMEOUT, requireDir, waitFor, within } from './lib.mjs';
import { choose, closeBox, outcome, TAROT, waitForBox } from './game.mjs';

let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  s = await Session.launch();
});
after(() => s?.close());

const SITE_FILES = ['index.html', 'quorvane-page.js', 'quorvane.js', 'quorvane.wasm', 'page.css',
                    'manifest.webmanifest', 'icon-32.png', 'icon-192.png', 'icon-512.png'];

test('after one visit the game starts and plays with the network off', async (t) => {
  await s.open(PROBE_SITE);
  await waitFor(() => s.evaluate(() => !!navigator.serviceWorker.controller),
                'the service worker to control the page', START_TIMEOUT);
  const cached = await s.evaluate(async () => {
    const names = await caches.keys();
    const out = {};
    for (const name of names)
      out[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname);
    return out;
  });
  assert.deepEqual(Object.keys(cached), ['quorvane-1.00']);
  for (const file of SITE_FILES)
    assert.ok(cached['quorvane-1.00'].includes(`/${file}`), `${file} is kept`);
  t.diagnostic(`kept: ${cached['quorvane-1.00'].join(' ')}`);

  await s.page.setOfflineMode(true);
  // Gone altogether, not only out of the page's reach.
  await s.server.close();
  const served = s.server.requests.length;
  s.errors.length = 0;
  await within(START_TIMEOUT, s.page.reload({ waitUntil: 'load', timeout: 0 }), 'the reload');
  await s.waitForGame();

  await choose(s, 4);
  await s.click('cmdAns');
  const box = await waitForBox(s);
  outcome(box.text, TAROT[4]);
  await closeBox(s);
  assert.match((await s.inspect('lblInfo')).text, / correct out of 1 tries$/);
  assert.equal(s.server.requests.length, served, 'nothing reached the server');
  s.assertClean();
});
