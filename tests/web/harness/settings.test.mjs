// Guards against scenario and skill changes that do not reach the board in
// the browser, by option or by menu: wrong captions, a wrong number of
// choices in play, a series that goes on, stale menu marks, a reveal area
// left from the last scenario, or a hint opened by the program's own
// selections.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PROBE_SITE, Session, requireDir, waitFor } from './lib.mjs';
import { CAPTIONS, choose, chooseMenu, closeBox, waitForBox } from './game.mjs';

let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  s = await Session.launch();
});
after(() => s?.close());

const SCENARIO_MARKS = ['mnuTarot', 'mnuSunsigns', 'mnuNumbers'];
const SKILL_MARKS = ['mnuSkill0', 'mnuSkill1', 'mnuSkill2'];
const IN_PLAY = [4, 8, 12];

// Played in this order on one run; each starts from the state the last
// one left.
const steps = [
  { how: 'Beginner by its option', change: () => s.click('optSkill(0)'), scenario: 0, skill: 0 },
  { how: 'Sun Signs from the menu', change: () => chooseMenu(s, 'File', 'Choose Scenario', 'Sun Signs'),
    scenario: 1, skill: 0 },
  { how: 'Intermediate from the menu', change: () => chooseMenu(s, 'File', 'Skill Level', 'Intermediate'),
    scenario: 1, skill: 1 },
  { how: 'Numbers by its option', change: () => s.click('optScenario(2)'), scenario: 2, skill: 1 },
  { how: 'Advanced from the menu', change: () => chooseMenu(s, 'File', 'Skill Level', 'Advanced'),
    scenario: 2, skill: 2 },
  { how: 'Beginner from the menu, in Numbers', change: () => chooseMenu(s, 'File', 'Skill Level', 'Beginner'),
    scenario: 2, skill: 0 },
  { how: 'Tarot from the menu', change: () => chooseMenu(s, 'File', 'Choose Scenario', 'Tarot'),
    scenario: 0, skill: 0 },
  { how: 'Intermediate by its option', change: () => s.click('optSkill(1)'), scenario: 0, skill: 1 },
  { how: 'Sun Signs by its option', change: () => s.click('optScenario(1)'), scenario: 1, skill: 1 },
  { how: 'Advanced by its option', change: () => s.click('optSkill(2)'), scenario: 1, skill: 2 },
];

test('each scenario and skill level, by option and by menu', async (t) => {
  await s.open(PROBE_SITE);
  for (const step of steps) {
    await t.test(step.how, async () => {
      // A try first, so that the change has a series to end (choice 1 is
      // never the one selected before).
      await choose(s, 1);
      await s.click('cmdAns');
      await waitForBox(s);
      await closeBox(s);
      assert.match((await s.inspect('lblInfo')).text, / correct out of 1 tries$/);

      await step.change();
      await waitFor(async () => (await s.inspect(`optScenario(${step.scenario})`)).checked &&
                                (await s.inspect(`optSkill(${step.skill})`)).checked, 'the new setting');
      await waitFor(async () => (await s.inspect('lblInfo')).text === 'Guess the correct item !',
                    'a new series');

      const inPlay = IN_PLAY[step.skill];
      for (let i = 0; i < 12; ++i) {
        const c = await s.inspect(`optName(${i})`);
        assert.equal(c.text, CAPTIONS[step.scenario][i], `caption ${i}`);
        assert.equal(c.enabled, i < inPlay, `choice ${i} in play`);
        assert.equal(c.checked, false, `choice ${i} not selected`);
      }
      for (let i = 0; i < 3; ++i) {
        assert.equal((await s.inspect(`optScenario(${i})`)).checked, i === step.scenario);
        assert.equal((await s.inspect(`optSkill(${i})`)).checked, i === step.skill);
        assert.equal((await s.inspect(SCENARIO_MARKS[i])).checked, i === step.scenario, SCENARIO_MARKS[i]);
        assert.equal((await s.inspect(SKILL_MARKS[i])).checked, i === step.skill, SKILL_MARKS[i]);
      }
      assert.equal((await s.inspect('lblScore')).text, '');
      const label1 = await s.inspect('Label1');
      const picture = await s.inspect('Picture1');
      if (step.scenario === 2) {
        assert.equal(label1.visible, true, 'Label1 shows a teaser number');
        assert.match(label1.text, /^(0\d|1[01])$/, 'the teaser number is 00 to 11');
        assert.equal(picture.hasPicture, false);
      } else {
        assert.equal(label1.visible, false);
        assert.equal(picture.hasPicture, true, 'a teaser picture');
      }
      assert.deepEqual((await s.windows()).windows.map((w) => w.name), ['Form1'], 'no hint, no box');

      if (inPlay < 12) {
        // A choice out of play takes no click.
        await s.click(`optName(${inPlay})`);
        await choose(s, inPlay - 1);
        assert.equal((await s.inspect(`optName(${inPlay})`)).checked, false);
      } else {
        await choose(s, 11);
      }
    });
  }
  s.assertClean();
});
