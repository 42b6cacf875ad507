// Guards against a hint dialog that misbehaves in the browser: not opening
// on the player's choice, opening away from the main window, letting the
// main window take input while open, closing on Escape, or a "Don't display
// this message again" box whose answer does not hold for the run (or holds
// beyond it).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PROBE_SITE, Session, requireDir, waitFor } from './lib.mjs';
import { choose, clickCloseBox, messageBox, waitForNoWindow, waitForWindow } from './game.mjs';

let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  s = await Session.launch();
});
after(() => s?.close());

const centre = (r) => ({ x: r.x + r.w / 2, y: r.y + r.h / 2 });

test('a choice opens the modal hint over the main window, which takes no input meanwhile', async () => {
  await s.open(PROBE_SITE);
  await s.click('optName(6)');
  const hint = await waitForWindow(s, 'frmMsg', { active: true });
  const { modal, windows } = await s.windows();
  assert.equal(modal, 'frmMsg');
  assert.equal(hint.title, 'Concentrate');
  assert.deepEqual([hint.client.w, hint.client.h], [359, 66]);
  const form = windows.find((w) => w.name === 'Form1');
  const [a, b] = [centre(hint.frame), centre(form.frame)];
  assert.ok(Math.abs(a.x - b.x) <= 1 && Math.abs(a.y - b.y) <= 1,
            `centred on the main window: ${JSON.stringify(hint.frame)} over ${JSON.stringify(form.frame)}`);
  assert.equal((await s.inspect('frmMsg/Label1')).text, 'Concentrate hard and make a choice');
  const check = await s.inspect('frmMsg/Check1');
  assert.deepEqual([check.text, check.checked], ['Don\'t display this message again', false]);
  const ok = await s.inspect('frmMsg/Command1');
  assert.deepEqual([ok.text, ok.focus], ['&OK', true]);
  assert.equal((await s.inspect('optName(6)')).checked, true, 'the choice is made before the hint');

  // Escape and clicks on the main window (where the hint does not cover
  // it) leave everything as it is; the OK that follows reaches the hint
  // only after them.
  await s.key('Escape');
  await s.click('optSkill(0)');
  await s.click('cmdAns');
  await s.click('frmMsg/Command1');
  await waitForNoWindow(s, 'frmMsg');
  assert.equal((await s.inspect('optName(6)')).checked, true);
  assert.equal((await s.inspect('optSkill(2)')).checked, true, 'the skill level stays');
  assert.equal(await messageBox(s), null, 'no try ran');
  assert.equal((await s.inspect('lblInfo')).text, 'Guess the correct item !');
  assert.deepEqual(s.tabUrls(), [], 'Escape did not reach the Donate button');
  s.assertClean();
});

// How the hint is answered at its first showing, and whether it shows again
// for a later choice, also after a new series.
const answers = [
  {
    how: 'ticked, then OK',
    answer: async () => {
      await s.click('frmMsg/Check1');
      await s.click('frmMsg/Command1');
    },
    again: false,
  },
  {
    how: 'ticked, then the close box',
    answer: async () => {
      await s.click('frmMsg/Check1');
      await clickCloseBox(s, 'frmMsg');
    },
    again: false,
  },
  {
    how: 'ticked with Tab and Space, Enter ignored off OK, then OK',
    answer: async () => {
      await s.key('Tab');
      assert.equal((await s.inspect('frmMsg/Check1')).focus, true);
      await s.key('Space');
      await s.key('Enter');
      await s.click('frmMsg/Command1');
    },
    again: false,
  },
  {
    how: 'ticked and unticked, then OK',
    answer: async () => {
      await s.click('frmMsg/Check1');
      await s.click('frmMsg/Check1');
      await s.click('frmMsg/Command1');
    },
    again: true,
  },
  { how: 'left unticked, Enter', answer: () => s.key('Enter'), again: true },
];

for (const a of answers) {
  test(`the hint answered "${a.how}" ${a.again ? 'shows again' : 'stays off for the run'}`, async () => {
    await s.open(PROBE_SITE);
    await s.click('optName(2)');
    await waitForWindow(s, 'frmMsg', { active: true });
    await a.answer();
    await waitForNoWindow(s, 'frmMsg');

    await choose(s, 3, { hint: a.again });
    // A new series: the program's own selections never show it, the
    // player's next one does only if it is on.
    await s.click('optScenario(1)');
    await waitFor(async () => (await s.inspect('optScenario(1)')).checked, 'Sun Signs');
    assert.deepEqual((await s.windows()).windows.map((w) => w.name), ['Form1']);
    await choose(s, 9, { hint: a.again });
    s.assertClean();
  });
}

test('a new run shows the hint again', async () => {
  await s.open(PROBE_SITE);
  await s.click('optName(2)');
  await waitForWindow(s, 'frmMsg', { active: true });
  await s.click('frmMsg/Check1');
  await s.click('frmMsg/Command1');
  await waitForNoWindow(s, 'frmMsg');
  await s.open(PROBE_SITE);
  await s.click('optName(2)');
  await waitForWindow(s, 'frmMsg', { active: true });
  assert.equal((await s.inspect('frmMsg/Check1')).checked, false);
  s.assertClean();
});
