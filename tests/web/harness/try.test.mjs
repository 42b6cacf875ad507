// Guards against a try that cannot be played in the browser by mouse, by
// keyboard or from the menu: a box that never opens or never closes (a
// nested event loop that hangs the page), a wrong outcome text, scores that
// do not follow, a reveal in the wrong place, or a main window that still
// takes clicks and keys while the box is open.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PROBE_SITE, Session, comparePictures, requireDir, waitFor } from './lib.mjs';
import { CAPTIONS, choose, chooseMenu, closeBox, messageBox, outcome, waitForBox, waitForWindow,
         waitForNoWindow } from './game.mjs';

let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  s = await Session.launch();
});
after(() => s?.close());

// lblScore's text: at most 15 significant digits, no trailing zeros.
const scoreText = (correct, tries) => `${Number((correct / tries * 100).toPrecision(15))} %`;
const infoText = (correct, tries) => `${correct} correct out of ${tries} tries`;
const text = async (name) => (await s.inspect(name)).text;

const ways = [
  {
    name: 'by mouse',
    scenario: 0,
    choice: 7,
    select: () => choose(s, 7),
    check: () => s.click('cmdAns'),
    closes: ['click', 'click'],
    // Clicks on the main window where the box does not cover it: another
    // scenario and the button that opened the box.
    meddle: async () => {
      await s.click('optScenario(1)');
      await s.click('cmdAns');
    },
  },
  {
    name: 'by keyboard',
    scenario: 0,
    choice: 1,
    // The focus starts on the selected scenario; Tab passes the skill
    // group to the selected choice, Down selects the next one, and Enter
    // closes the hint.
    select: async () => {
      assert.equal((await s.inspect('optScenario(0)')).focus, true, 'the focus starts on Tarot');
      await s.key('Tab');
      await s.key('Tab');
      assert.equal((await s.inspect('optName(0)')).focus, true, 'Tab twice reaches the selected choice');
      await s.key('ArrowDown');
      await waitForWindow(s, 'frmMsg', { active: true });
      await s.key('Enter');
      await waitForNoWindow(s, 'frmMsg');
    },
    check: () => s.key('Alt+C'),
    closes: ['Enter', 'Escape', 'Enter'],
    meddle: async () => {
      await s.key('Alt+C');
      await s.key('ArrowDown');
    },
  },
  {
    name: 'from the menu, in Numbers',
    scenario: 2,
    choice: 4,
    select: () => choose(s, 4),
    check: () => chooseMenu(s, 'File', 'Check My Ability'),
    closes: ['click', 'Enter'],
    meddle: () => chooseMenu(s, 'Donate'),
  },
];

for (const way of ways) {
  test(`a whole try ${way.name}`, async (t) => {
    await s.open(PROBE_SITE);
    if (way.scenario !== 0) {
      await s.click(`optScenario(${way.scenario})`);
      await waitFor(async () => (await s.inspect(`optScenario(${way.scenario})`)).checked, 'the scenario');
    }
    const captions = CAPTIONS[way.scenario];
    await way.select();
    assert.equal((await s.inspect(`optName(${way.choice})`)).checked, true, 'the choice is selected');

    let correct = 0;
    for (const [n, close] of way.closes.entries()) {
      const tries = n + 1;
      await way.check();
      const box = await waitForBox(s);
      assert.equal(box.title, 'Quorvane');
      assert.equal(box.modal, true);
      const result = outcome(box.text, captions[way.choice]);
      assert.ok(captions.includes(result.pick), `the pick ${result.pick} is one of the choices`);
      correct += result.correct ? 1 : 0;
      t.diagnostic(`try ${tries}: ${JSON.stringify(box.text)}`);

      // The board shows the reveal and the score while the box is open.
      assert.equal(await text('lblScore'), scoreText(correct, tries));
      assert.equal(await text('lblInfo'), infoText(correct, tries));
      const label1 = await s.inspect('Label1');
      const picture = await s.inspect('Picture1');
      if (way.scenario === 2) {
        assert.equal(label1.visible, true);
        assert.equal(label1.text, result.pick.padStart(2, '0'), 'Label1 shows the pick');
        assert.equal(picture.hasPicture, false);
      } else {
        assert.equal(label1.visible, false);
        assert.equal(picture.hasPicture, true);
      }

      if (n === 0) {
        await way.meddle();
        assert.ok(await messageBox(s), 'the box stays open');
      }
      await closeBox(s, close);

      assert.equal((await s.windows()).windows.length, 1, 'only the main window is left');
      assert.equal((await s.inspect(`optScenario(${way.scenario})`)).checked, true, 'the scenario stays');
      for (let i = 0; i < 12; ++i)
        assert.equal((await s.inspect(`optName(${i})`)).checked, i === way.choice, `choice ${i}`);
      assert.equal(await text('lblInfo'), infoText(correct, tries), 'input behind the box ran no try');
    }
    assert.deepEqual(s.tabUrls(), [], 'no page opened');
    s.assertClean();
  });
}

test('a try without a choice is refused and changes nothing', async () => {
  await s.open(PROBE_SITE);
  await s.click('optScenario(1)');
  await waitFor(async () => (await s.inspect('optScenario(1)')).checked, 'Sun Signs');
  const teaser = await s.grab('Picture1');
  await s.click('cmdAns');
  const box = await waitForBox(s);
  assert.deepEqual([box.title, box.text], ['Quorvane', 'Please select an option']);
  await closeBox(s);
  assert.equal(await text('lblScore'), '');
  assert.equal(await text('lblInfo'), 'Guess the correct item !');
  assert.equal(comparePictures(teaser, await s.grab('Picture1'), 'refused-teaser').differing, 0,
               'the teaser stays');
  s.assertClean();
});
