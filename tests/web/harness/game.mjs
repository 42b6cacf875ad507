// The game's own vocabulary on top of lib.mjs: its boxes, dialogs and menus
// as a player reaches them, read through the probe.
import assert from 'node:assert/strict';
import { waitFor, within, STEP_TIMEOUT } from './lib.mjs';

export const TAROT = ['Chariot', 'Death', 'Devil', 'Emperor', 'Empress', 'Fool',
                      'Hanged Man', 'Hermit', 'Hierophant', 'High Priestess', 'Judgement', 'Justice'];
export const SUN_SIGNS = ['Aquarius', 'Aries', 'Cancer', 'Capricorn', 'Gemini', 'Leo',
                          'Libra', 'Pisces', 'Sagittarius', 'Scorpio', 'Taurus', 'Virgo'];
export const NUMBERS = Array.from({ length: 12 }, (_, i) => String(i + 1));
export const CAPTIONS = [TAROT, SUN_SIGNS, NUMBERS];

// The five pages, exactly as the program hands them to the browser.
export const PUBLISHER_HOME = 'https://starloom.example';
export const DONATE_PAGE = `${PUBLISHER_HOME}/donate.html`;
export const HELP_PAGE = `${PUBLISHER_HOME}/quorvane/quorvane-help.html`;
export const CO_BRAND_PAGE = `${PUBLISHER_HOME}/co-brand.html`;
export const UPDATE_PAGE = `${PUBLISHER_HOME}/quorvane/download-quorvane.html`;

export const ENDED = 'The game has ended. Reload the page to play again.';

// The message box the program has open, as {title, text, modal, active,
// frame, client}, or null. It has no name of its own; its label has Qt's.
export async function messageBox(s) {
  const { windows } = await s.windows();
  const box = windows.find((w) => w.class === 'QMessageBox');
  if (!box)
    return null;
  const label = await s.inspect('qt_msgbox_label');
  return { title: box.title, text: label.text, modal: box.modal, active: box.active, frame: box.frame,
           client: box.client };
}

export const waitForBox = (s) => waitFor(() => messageBox(s), 'a message box');

// A closed modal window's loop returns only when a zero timer that Qt sets
// as it closes has fired; input taken before that opens the next modal
// inside the old one, which hangs the page (fast.test.mjs shows it). A
// timer of the page's set after Qt's fires after it: once it has, the
// program is ready for the next input, as it always is by the time a
// player's hand has moved.
export async function settle(s) {
  await s.evaluate(() => new Promise((resolve) => setTimeout(resolve, 5)));
}

export async function waitForNoBox(s) {
  await waitFor(async () => !(await messageBox(s)), 'the message box to close');
  await settle(s);
}

// Closes the open box: 'click' on its OK, or a key.
export async function closeBox(s, how = 'click') {
  if (how === 'click') {
    await s.click('qt_msgbox_buttonbox');  // one button, centred in its row
  } else {
    await waitFor(async () => (await messageBox(s))?.active, 'the message box to take the keys');
    await s.key(how);
  }
  await waitForNoBox(s);
}

// A window that opens is made active a moment after it shows; keys typed
// before that go to the window that was active.
export async function waitForWindow(s, name, { active = false } = {}) {
  return waitFor(async () => {
    const w = await s.window(name);
    return w && (!active || w.active) && w;
  }, `the window ${name}${active ? ' to be active' : ''}`);
}

export async function waitForNoWindow(s, name) {
  await waitFor(async () => !(await s.window(name)), `the window ${name} to close`);
  await settle(s);
}

// Selects choice i with the mouse; the hint must open unless off, and is
// closed by its OK.
export async function choose(s, i, { hint = true } = {}) {
  await s.click(`optName(${i})`);
  await waitFor(async () => (await s.inspect(`optName(${i})`)).checked, `optName(${i}) selected`);
  if (hint) {
    await waitForWindow(s, 'frmMsg');
    // Built afresh at each showing.
    assert.equal((await s.inspect('frmMsg/Check1')).checked, false, 'the hint opens unticked');
    await s.click('frmMsg/Command1');
    await waitForNoWindow(s, 'frmMsg');
  } else {
    // The hint opens within the click that selects, or not at all.
    assert.equal(await s.window('frmMsg'), undefined, `no hint for optName(${i})`);
  }
}

// What the outcome of a try must be, from the box's text: the pick's caption
// and whether it was right.
export function outcome(text, selectedCaption) {
  if (text === 'Correct !')
    return { correct: true, pick: selectedCaption };
  const m = /^Wrong !\r\nQuorvane's choice is (.+)\r\nYour Choice was (.+)$/.exec(text);
  assert.ok(m, `not an outcome: ${JSON.stringify(text)}`);
  assert.equal(m[2], selectedCaption, 'the box names the player\'s choice');
  assert.notEqual(m[1], selectedCaption, 'a wrong try names another pick');
  return { correct: false, pick: m[1] };
}

// ---------------------------------------------------------------------------
// Menus. The probe gives a widget's rectangle, not a menu entry's, so the
// entries are found in the program's own drawing of the bar or the popup:
// runs of inked columns (the bar) or rows (a popup) are the captions, and
// their number is checked against what the menu holds.

function inkRuns(png, { alongX, from, to, minRun, maxGap }) {
  const along = alongX ? png.width : png.height;
  const inked = [];
  for (let a = 0; a < along; ++a) {
    let ink = 0;
    for (let b = from; b < to; ++b) {
      const [x, y] = alongX ? [a, b] : [b, a];
      const i = (y * png.width + x) * 4;
      const lum = (png.data[i] * 299 + png.data[i + 1] * 587 + png.data[i + 2] * 114) / 1000;
      if (lum < 110)
        ++ink;
    }
    // A separator is a line across nearly the whole popup: not a caption.
    inked.push(ink > 0 && ink < (to - from) * 0.8);
  }
  const runs = [];
  let start = -1, lastInk = -100;
  for (let a = 0; a <= along; ++a) {
    if (a < along && inked[a]) {
      if (start < 0 || a - lastInk > maxGap + 1) {
        if (start >= 0)
          runs.push([start, lastInk]);
        start = a;
      }
      lastInk = a;
    }
  }
  if (start >= 0)
    runs.push([start, lastInk]);
  return runs.filter(([a, b]) => b - a + 1 >= minRun);
}

const ratioOf = async (s) => (await s.windows()).ratio;

// The centres of the menu bar's captions, in page coordinates: File, Help,
// Donate.
export async function menuBarItems(s) {
  const bar = await s.inspect('menuBar');
  const ratio = await ratioOf(s);
  const png = await s.grab('menuBar');
  const runs = inkRuns(png, { alongX: true, from: 2 * ratio, to: png.height - 2 * ratio,
                              minRun: 4 * ratio, maxGap: 5 * ratio });
  return runs.map(([a, b]) => ({ x: bar.rect.x + (a + b + 1) / 2 / ratio, y: bar.rect.y + bar.rect.h / 2 }));
}

// The centres of a popup menu's entries, separators left out.
export async function popupItems(s, menu) {
  const info = await s.inspect(menu);
  const ratio = await ratioOf(s);
  const png = await s.grab(menu);
  const runs = inkRuns(png, { alongX: false, from: 3 * ratio, to: png.width - 3 * ratio,
                              minRun: 5 * ratio, maxGap: 2 * ratio });
  return runs.map(([a, b]) => ({ x: info.rect.x + info.rect.w / 2, y: info.rect.y + (a + b + 1) / 2 / ratio }));
}

const MENUS = {
  File: { bar: 0, popup: 'mnufile', entries: ['Choose Scenario', 'Skill Level', 'Check My Ability', 'Exit'] },
  Help: { bar: 1, popup: 'mnuHelp',
          entries: ['Online Help', 'Visit Us Online', 'Check For Update', 'About Software'] },
  'Choose Scenario': { popup: 'mnuCS', entries: ['Tarot', 'Sun Signs', 'Numbers'] },
  'Skill Level': { popup: 'mnuSkill', entries: ['Beginner', 'Intermediate', 'Advanced'] },
};

async function openedPopup(s, name) {
  const menu = MENUS[name];
  await waitFor(async () => (await s.inspect(menu.popup)).visible, `the menu ${name} to open`);
  const items = await popupItems(s, menu.popup);
  assert.equal(items.length, menu.entries.length,
               `the menu ${name} shows ${items.length} entries, not ${menu.entries.length}`);
  return items;
}

// Chooses a menu entry by clicking through its captions, for example
// chooseMenu(s, 'File', 'Choose Scenario', 'Numbers') or
// chooseMenu(s, 'Donate').
export async function chooseMenu(s, ...path) {
  const bar = await menuBarItems(s);
  assert.equal(bar.length, 3, 'the menu bar shows File, Help and Donate');
  if (path[0] === 'Donate') {
    await s.clickAt(bar[2].x, bar[2].y, 'Donate on the menu bar');
    return;
  }
  let menu = path[0];
  await s.clickAt(bar[MENUS[menu].bar].x, bar[MENUS[menu].bar].y, `${menu} on the menu bar`);
  for (const entry of path.slice(1)) {
    const items = await openedPopup(s, menu);
    const at = items[MENUS[menu].entries.indexOf(entry)];
    assert.ok(at, `no entry ${entry} in ${menu}`);
    await s.clickAt(at.x, at.y, `${entry} in the menu ${menu}`);
    menu = entry;
  }
}

// The place of a window's close box, as Qt 6.4 draws title bars on the
// page: 14 pixels square, 2 in from the right end of an 18-pixel title bar
// inside a 4-pixel border.
export function closeBoxOf(frame) {
  return { x: frame.x + frame.w - 4 - 2 - 7 - 1, y: frame.y + 4 + 9 };
}

export async function clickCloseBox(s, name) {
  const w = await waitForWindow(s, name);
  const { x, y } = closeBoxOf(w.frame);
  await s.clickAt(x, y, `the close box of ${name}`);
}

// Drags a window by its title bar so that its frame's top-left corner
// ends at x, y, as a player moves a window out of the way.
export async function dragWindow(s, name, x, y) {
  const w = await waitForWindow(s, name);
  const grip = { x: w.frame.x + 40, y: w.frame.y + 13 };
  const mouse = s.page.mouse;
  await within(STEP_TIMEOUT, (async () => {
    await mouse.move(grip.x, grip.y);
    await mouse.down();
    await mouse.move(grip.x + (x - w.frame.x), grip.y + (y - w.frame.y), { steps: 10 });
    await mouse.up();
  })(), `dragging ${name}`);
  return waitFor(async () => {
    const moved = await s.window(name);
    return moved.frame.x === x && moved.frame.y === y && moved;
  }, `${name} to move to ${x},${y}`);
}

export const rectsOverlap = (a, b) =>
  a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

export { STEP_TIMEOUT };
