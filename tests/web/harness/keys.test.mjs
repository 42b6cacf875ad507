// Guards against a modal window that loses the keyboard to the window it
// blocks: after a stray click on the main window, Enter must still reach
// the open hint or message box, as it does on the desktop, and not vanish
// into a window that takes no input.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PROBE_SITE, Session, requireDir, waitFor } from './lib.mjs';
import { messageBox, settle, waitForBox, waitForNoBox, waitForNoWindow, waitForWindow } from './game.mjs';

let s;
before(async () => {
  requireDir(PROBE_SITE, 'the test build\'s site');
  s = await Session.launch();
});
after(() => s?.close());

const modals = [
  {
    name: 'the hint',
    open: async () => {
      await s.click('optName(6)');
      await waitForWindow(s, 'frmMsg', { active: true });
    },
    closed: () => waitForNoWindow(s, 'frmMsg'),
  },
  {
    name: 'the outcome box',
    open: async () => {
      await s.click('cmdAns');
      await waitForBox(s);
      await waitFor(async () => (await messageBox(s))?.active, 'the box to take the keys');
    },
    closed: () => waitForNoBox(s),
  },
];

// Parts of the main window that neither modal window covers.
const strays = ['Label2', 'optSkill(0)'];

for (const m of modals) {
  for (const stray of strays) {
    test(`${m.name} takes Enter after a click on ${stray} behind it`, async () => {
      await s.open(PROBE_SITE);
      await m.open();
      await s.click(stray);
      // Enter comes once the program has taken the click in full, as a
      // player's does.
      await settle(s);
      await s.key('Enter');
      await m.closed();
      assert.equal((await s.inspect('optSkill(2)')).checked, true, 'the click changed nothing');
      assert.deepEqual(s.tabUrls(), []);
      s.assertClean();
    });
  }
}
