// Guards against modal windows that work once and then hang or misbehave:
// a nested event loop that stops yielding to the browser after some boxes,
// keys that stop reaching the program after a box closed by key, or presses
// lost or counted twice.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PROBE_SITE, Session, requireDir, waitFor } from './lib.mjs';
import { TAROT, closeBox, outcome, waitForBox, waitForNoWindow, waitForWindow } from './game.mjs';

const ROUNDS = 15;
let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  s = await Session.launch();
});
after(() => s?.close());

// How a box is opened and closed in each round.
const ways = [
  { how: 'clicks', open: () => s.click('cmdAns'), close: () => 'click' },
  { how: 'keys', open: () => s.key('Alt+C'), close: (n) => (n % 2 ? 'Escape' : 'Enter') },
];

test(`the outcome box ${ROUNDS} times by clicks, then ${ROUNDS} times by keys`, async () => {
  await s.open(PROBE_SITE);
  let tries = 0, correct = 0;
  for (const way of ways) {
    for (let n = 0; n < ROUNDS; ++n) {
      await way.open();
      const box = await waitForBox(s);
      correct += outcome(box.text, TAROT[0]).correct ? 1 : 0;
      ++tries;
      await closeBox(s, way.close(n));
      assert.equal((await s.inspect('lblInfo')).text, `${correct} correct out of ${tries} tries`,
                   `${way.how}, round ${n + 1}`);
    }
  }
  assert.deepEqual(s.tabUrls(), [], 'Escape on a box never reached the Donate button');
  s.assertClean();
});

test(`the hint ${ROUNDS} times, closed by click and by key in turn`, async () => {
  await s.open(PROBE_SITE);
  for (let n = 0; n < ROUNDS; ++n) {
    const choice = 1 + (n % 11);
    await s.click(`optName(${choice})`);
    await waitForWindow(s, 'frmMsg', { active: true });
    if (n % 2)
      await s.key('Enter');
    else
      await s.click('frmMsg/Command1');
    await waitForNoWindow(s, 'frmMsg');
    assert.equal((await s.inspect(`optName(${choice})`)).checked, true, `round ${n + 1}`);
  }
  // Still playing after all that.
  await s.key('Alt+C');
  await waitForBox(s);
  await closeBox(s, 'Enter');
  await waitFor(async () => /out of 1 tries$/.test((await s.inspect('lblInfo')).text), 'one try');
  s.assertClean();
});
