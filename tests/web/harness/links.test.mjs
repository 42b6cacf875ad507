// Guards against links that go wrong in the browser: a wrong or altered
// address, a page opened in place of the game instead of in a new tab, a
// tab that the pop-up blocker stops because the program opened it outside
// the player's click, a click that opens no tab or two, and any request of
// the game's own that leaves the machine.
import assert from 'node:assert/strict';
import { after, test } from 'node:test';
import { PROBE_SITE, Session, requireDir, waitFor } from './lib.mjs';
import { CO_BRAND_PAGE, DONATE_PAGE, HELP_PAGE, PUBLISHER_HOME, UPDATE_PAGE, chooseMenu,
         waitForWindow } from './game.mjs';

// Every place a page is opened from, in the order clicked on one run.
const sources = (s) => [
  { from: 'the banner Label6', open: () => s.click('Label6'), address: PUBLISHER_HOME },
  { from: 'the footer link Label5', open: () => s.click('Label5'), address: PUBLISHER_HOME },
  { from: 'the co-branding link Label3', open: () => s.click('Label3'), address: CO_BRAND_PAGE },
  { from: 'the Donate button', open: () => s.click('cmdReset'), address: DONATE_PAGE },
  { from: 'the Donate button again', open: () => s.click('cmdReset'), address: DONATE_PAGE },
  { from: 'Donate on the menu bar', open: () => chooseMenu(s, 'Donate'), address: DONATE_PAGE },
  { from: 'Help, Online Help', open: () => chooseMenu(s, 'Help', 'Online Help'), address: HELP_PAGE },
  { from: 'Help, Visit Us Online', open: () => chooseMenu(s, 'Help', 'Visit Us Online'), address: PUBLISHER_HOME },
  { from: 'Help, Check For Update', open: () => chooseMenu(s, 'Help', 'Check For Update'), address: UPDATE_PAGE },
  {
    from: 'About\'s home page link',
    open: async () => {
      await chooseMenu(s, 'Help', 'About Software');
      await waitForWindow(s, 'frmAbout');
      await s.click('frmAbout/lblHomePage');
    },
    address: PUBLISHER_HOME,
  },
  { from: 'About\'s co-branding link', open: () => s.click('frmAbout/lblCoBrand'), address: CO_BRAND_PAGE },
];

let s;
after(() => s?.close());

for (const popupBlocker of [false, true]) {
  test(`every link opens its page in a new tab, pop-up blocker ${popupBlocker ? 'on' : 'off'}`, async (t) => {
    requireDir(PROBE_SITE, 'the test build\'s site');
    await s?.close();
    s = await Session.launch({ popupBlocker });
    await s.open(PROBE_SITE);
    const gameUrl = s.page.url();
    const list = sources(s);
    for (const [n, link] of list.entries()) {
      await t.test(link.from, async () => {
        await link.open();
        await waitFor(async () => s.tabs.length > n && s.tabs[n].url !== 'about:blank', 'a new tab');
        assert.equal(s.tabUrls()[n], new URL(link.address).href, 'the tab\'s address');
        const opened = await s.openedUrls();
        assert.equal(opened.length, n + 1, 'one page per click');
        assert.equal(opened[n], link.address, 'the address as the program gave it');
        assert.equal(s.page.url(), gameUrl, 'the game\'s page stays');
        assert.equal((await s.inspect('lblInfo')).text, 'Guess the correct item !', 'the board is untouched');
      });
    }
    assert.equal(s.tabs.length, list.length, 'one tab per click');
    // The tabs' own loads go to the dead proxy; the game asked for nothing
    // beyond the loopback server.
    s.assertClean();
  });
}
