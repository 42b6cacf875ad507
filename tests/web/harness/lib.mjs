// What the browser tests share: a loopback web server for a site folder,
// Debian's Chromium driven headless through puppeteer-core, and the game's
// windows read through the test build's probe (tests/web/probe.cpp).
//
// Nothing may leave the machine: the browser's proxy is a dead loopback
// port, every request of a page that is not for 127.0.0.1 is aborted and
// recorded, and a tab opened by the page is recorded by its address. Every
// console error, uncaught exception and refused policy is recorded too, and
// the tests fail on any of them.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync, readFileSync, statSync, existsSync } from 'node:fs';
import { createServer } from 'node:http';
import { basename, extname, join, normalize, resolve, sep } from 'node:path';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

// Set by run-browser-tests.sh.
export const SITE = process.env.QUORVANE_SITE;
export const PROBE_SITE = process.env.QUORVANE_PROBE_SITE;
export const LOOK_REFS = process.env.QUORVANE_LOOK_REFS;
// Profiles, temporary files and the pictures of failed comparisons: one
// folder per test file, emptied when the file starts.
export const WORK = join(process.env.QUORVANE_WEB_WORK ?? resolve('web-test-work'),
                         basename(process.argv[1] ?? 'harness').replace(/\.test\.mjs$|\.mjs$/, ''));
const CHROMIUM = process.env.QUORVANE_CHROMIUM ?? '/usr/bin/chromium';

// Generous: a 2-core machine compiles a 24 MB program and draws with a
// software renderer, maybe while building. Only a hang runs these out.
export const START_TIMEOUT = 120_000;
export const STEP_TIMEOUT = 20_000;

rmSync(WORK, { recursive: true, force: true });
mkdirSync(WORK, { recursive: true });

// ---------------------------------------------------------------------------
// Time limits. A page whose program hangs answers no DevTools call, so every
// call into the page gets a limit, and the message says what hung.

export async function within(ms, promise, what) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no answer within ${ms / 1000} s: ${what}`)), ms);
  });
  try {
    return await Promise.race([promise, limit]);
  } finally {
    clearTimeout(timer);
  }
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Polls probe() until it returns something truthy and returns that. probe
// is async and may throw; the last value or error goes into the message.
export async function waitFor(probe, what, timeout = STEP_TIMEOUT) {
  const deadline = Date.now() + timeout;
  let last;
  for (;;) {
    try {
      const value = await within(Math.max(1000, deadline - Date.now()), probe(), what);
      if (value)
        return value;
      last = value;
    } catch (e) {
      last = e;
    }
    if (Date.now() >= deadline) {
      const detail = last instanceof Error ? last.message : JSON.stringify(last);
      throw new Error(`timed out after ${timeout / 1000} s waiting for ${what} (last: ${detail})`);
    }
    await sleep(50);
  }
}

// ---------------------------------------------------------------------------
// The web server: plain files, the MIME types browsers insist on, no caching
// headers, and a log of what was asked.

const MIME = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

export async function serve(root) {
  root = resolve(root);
  const requests = [];
  const sockets = new Set();
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    requests.push({ method: req.method, path, headers: req.headers });
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      res.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory())
        file = join(file, 'index.html');
      const body = readFileSync(file);
      res.writeHead(200, {
        'Content-Type': MIME[extname(file)] ?? 'application/octet-stream',
        'Content-Length': body.length,
      });
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  server.on('connection', (s) => {
    sockets.add(s);
    s.on('close', () => sockets.delete(s));
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    requests,
    // Stops answering at once, as a network that went away.
    async close() {
      const closed = new Promise((ok) => server.close(ok));
      for (const s of sockets)
        s.destroy();
      await closed;
    },
  };
}

// ---------------------------------------------------------------------------
// The browser.

const isLoopback = (url) => {
  try {
    const u = new URL(url);
    if (u.protocol === 'data:' || u.protocol === 'blob:' || u.protocol === 'about:' ||
        u.protocol === 'file:' || u.protocol === 'chrome-extension:' || u.protocol === 'devtools:')
      return true;
    return u.hostname === '127.0.0.1';
  } catch {
    return false;
  }
};

// A browser with one page, and what the test watches of it.
export class Session {
  // scale: the device pixel ratio; popupBlocker: Chromium's own default,
  // which puppeteer turns off unless asked; width, height: the browser
  // window's, of which headless Chromium keeps 87 pixels of height for
  // itself (a 1024 x 768 window shows a 1024 x 681 page).
  static async launch({ scale = 1, popupBlocker = false, width = 1024, height = 768 } = {}) {
    const s = new Session();
    s.profile = mkdtempSync(join(WORK, 'profile-'));
    const tmp = join(WORK, 'tmp');
    mkdirSync(tmp, { recursive: true });
    const args = [
      '--no-sandbox',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      // A dead port: whatever is not loopback goes nowhere.
      '--proxy-server=127.0.0.1:9',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--disable-quic',
      `--window-size=${width},${height}`,
    ];
    if (scale !== 1)
      args.push(`--force-device-scale-factor=${scale}`);
    s.browser = await within(START_TIMEOUT, puppeteer.launch({
      executablePath: CHROMIUM,
      headless: true,
      defaultViewport: null,
      userDataDir: s.profile,
      args,
      ignoreDefaultArgs: popupBlocker ? ['--disable-popup-blocking'] : [],
      env: { ...process.env, TMPDIR: tmp },
    }), 'starting Chromium');
    s.browser.on('targetcreated', (target) => s.#onTarget(target));
    s.page = (await s.browser.pages())[0] ?? await s.browser.newPage();
    await s.#watch(s.page);
    return s;
  }

  constructor() {
    this.external = [];   // requests that would have left the machine
    this.tabs = [];       // addresses of tabs the page opened
    this.errors = [];     // console errors, exceptions, refused policies
    this.log = [];        // every console line, for the failure message
    this.server = null;
  }

  async #watch(page) {
    page.on('console', (msg) => {
      const line = `${msg.type()}: ${msg.text()}`;
      this.log.push(line);
      if (msg.type() === 'error')
        this.errors.push(line);
    });
    page.on('pageerror', (e) => {
      this.log.push(`exception: ${e.message}`);
      this.errors.push(`exception: ${e.message}`);
    });
    page.on('requestfailed', (req) => {
      const line = `request failed: ${req.url()} (${req.failure()?.errorText})`;
      this.log.push(line);
      // An aborted external request is recorded as such, not as an error.
      if (isLoopback(req.url()))
        this.errors.push(line);
    });
    page.on('response', (res) => {
      if (res.status() >= 400) {
        this.log.push(`HTTP ${res.status()}: ${res.url()}`);
        this.errors.push(`HTTP ${res.status()}: ${res.url()}`);
      }
    });
    await page.evaluateOnNewDocument(() => {
      // Policy violations log a console error as well; this names the rule.
      document.addEventListener('securitypolicyviolation', (e) => {
        console.error(`policy violation: ${e.violatedDirective} blocked ${e.blockedURI}`);
      });
      // The address exactly as the program hands it over: a tab's address
      // is the browser's normal form of it (a bare host gains a slash).
      const open = window.open;
      const opened = [];
      Object.defineProperty(window, 'quorvaneTestOpened', { value: opened });
      window.open = function (...args) {
        opened.push(String(args[0]));
        return open.apply(this, args);
      };
    });
    await page.setRequestInterception(true);
    page.on('request', (req) => {
      if (req.isInterceptResolutionHandled())
        return;
      if (isLoopback(req.url())) {
        req.continue();
      } else {
        this.external.push(req.url());
        req.abort('blockedbyclient');
      }
    });
  }

  // A new tab or window is another target; its address is what the page
  // asked for, and the proxy keeps it from loading. A service worker is one
  // too: it fetches for the page once it controls it, and its requests are
  // held to the same rule.
  #onTarget(target) {
    if (target.type() === 'service_worker') {
      this.#watchWorker(target).catch((e) => this.log.push(`service worker not watched: ${e.message}`));
      return;
    }
    if (target.type() !== 'page' || !this.page || target === this.page.target())
      return;
    // A tab that starts blank gets its address with its first navigation.
    const tab = { url: target.url() };
    this.tabs.push(tab);
    if (tab.url === 'about:blank' || tab.url === '') {
      const follow = (t) => {
        if (t === target && t.url() !== 'about:blank') {
          tab.url = t.url();
          this.browser.off('targetchanged', follow);
        }
      };
      this.browser.on('targetchanged', follow);
    }
  }

  async #watchWorker(target) {
    const cdp = await target.createCDPSession();
    cdp.on('Fetch.requestPaused', (ev) => {
      const url = ev.request.url;
      if (isLoopback(url)) {
        cdp.send('Fetch.continueRequest', { requestId: ev.requestId }).catch(() => {});
      } else {
        this.external.push(url);
        cdp.send('Fetch.failRequest', { requestId: ev.requestId, errorReason: 'BlockedByClient' })
          .catch(() => {});
      }
    });
    await cdp.send('Fetch.enable', { patterns: [{ urlPattern: '*' }] });
  }

  // The addresses the page passed to window.open so far.
  openedUrls() {
    return this.evaluate(() => [...quorvaneTestOpened]);
  }

  // The addresses of the tabs the page opened so far.
  tabUrls() {
    return this.tabs.map((t) => t.url);
  }

  // Serves root and opens it; with the probe site, waits until the main
  // window is on the canvas.
  // Forgets what was seen so far, for a new test on the same page.
  reset() {
    this.errors.length = 0;
    this.external.length = 0;
    this.tabs.length = 0;
    this.log.length = 0;
  }

  async open(root, { path = '/', waitForGame = true } = {}) {
    this.reset();
    if (!this.server)
      this.server = await serve(root);
    await within(START_TIMEOUT,
                 this.page.goto(this.server.origin + path, { waitUntil: 'load', timeout: 0 }),
                 'loading the page');
    if (waitForGame)
      await this.waitForGame();
  }

  async waitForGame() {
    return waitFor(async () => {
      const w = await this.evaluate(() => typeof quorvaneProbe === 'object' &&
                                          quorvaneProbe.windows());
      return w && w.windows.some((x) => x.name === 'Form1') && w;
    }, 'the main window', START_TIMEOUT);
  }

  // page.evaluate with a limit.
  evaluate(fn, ...args) {
    return within(STEP_TIMEOUT, this.page.evaluate(fn, ...args), 'the page to answer');
  }

  inspect(path) {
    return this.evaluate((p) => quorvaneProbe.inspect(p), path);
  }

  windows() {
    return this.evaluate(() => quorvaneProbe.windows());
  }

  async window(name) {
    return (await this.windows()).windows.find((w) => w.name === name);
  }

  // The widget as the program draws it, as a decoded PNG.
  async grab(path) {
    const b64 = await this.evaluate((p) => quorvaneProbe.grab(p), path);
    assert.ok(b64, `nothing to grab at ${path}`);
    return PNG.sync.read(Buffer.from(b64, 'base64'));
  }

  // The sentence the page shows in place of the game, or '' while none.
  pageMessage() {
    return this.evaluate(() => {
      const m = document.getElementById('message');
      return m && !m.hidden ? m.textContent : '';
    });
  }

  // ------------------------------------------------------------------------
  // Input, as a player gives it: real mouse, key and touch events at page
  // coordinates, which are the program's global coordinates.

  async centreOf(path) {
    const info = await this.inspect(path);
    assert.ok(info.found, `${path} not found`);
    assert.ok(info.visible, `${path} is not visible`);
    const { x, y, w, h } = info.rect;
    return { x: x + w / 2, y: y + h / 2 };
  }

  async clickAt(x, y, what = `${x},${y}`) {
    await within(STEP_TIMEOUT, this.page.mouse.click(x, y), `a click on ${what}`);
  }

  async click(path) {
    const { x, y } = await this.centreOf(path);
    await this.clickAt(x, y, path);
  }

  async tap(path) {
    const { x, y } = await this.centreOf(path);
    await within(STEP_TIMEOUT, this.page.touchscreen.tap(x, y), `a tap on ${path}`);
  }

  // key('Enter'), key('Alt+C'), key('Escape'): modifiers joined with '+',
  // then a key as puppeteer names it (a single letter is its key code).
  async key(chord) {
    const parts = chord.split('+');
    let main = parts.pop();
    if (/^[A-Za-z]$/.test(main))
      main = `Key${main.toUpperCase()}`;
    const kb = this.page.keyboard;
    await within(STEP_TIMEOUT, (async () => {
      for (const m of parts)
        await kb.down(m);
      await kb.press(main);
      for (const m of parts.reverse())
        await kb.up(m);
    })(), `the key ${chord}`);
  }

  // A region of the page as the player sees it, as a decoded PNG; at a
  // device pixel ratio above 1 it has that many more pixels.
  async screenshot({ x, y, w, h }) {
    const buf = await within(STEP_TIMEOUT, this.page.screenshot({
      type: 'png', clip: { x, y, width: w, height: h }, captureBeyondViewport: false,
    }), 'a screenshot');
    return PNG.sync.read(Buffer.from(buf));
  }

  // ------------------------------------------------------------------------

  assertClean() {
    assert.deepEqual(this.errors, [], `console errors:\n${this.log.join('\n')}`);
    assert.deepEqual(this.external, [], 'requests that would have left the machine');
  }

  async close() {
    try {
      await within(STEP_TIMEOUT, this.browser?.close(), 'closing Chromium');
    } catch {
      this.browser?.process()?.kill('SIGKILL');
    }
    await this.server?.close();
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// ---------------------------------------------------------------------------
// Pictures.

export const readPng = (file) => PNG.sync.read(readFileSync(file));

// Counts the pixels of a and b that differ in colour (alpha ignored), both
// of the same size, leaving out the rectangles in mask. When any differ,
// writes a diff picture to WORK/name-diff.png (differing pixels red, the
// rest a faint copy of a) beside the two inputs, and returns its path.
export function comparePictures(a, b, name, mask = []) {
  assert.equal(`${b.width}x${b.height}`, `${a.width}x${a.height}`, `${name}: sizes differ`);
  const masked = (x, y) => mask.some((r) => x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
  const diff = new PNG({ width: a.width, height: a.height });
  let differing = 0;
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      const i = (y * a.width + x) * 4;
      const same = a.data[i] === b.data[i] && a.data[i + 1] === b.data[i + 1] &&
                   a.data[i + 2] === b.data[i + 2];
      const skip = masked(x, y);
      if (!same && !skip)
        ++differing;
      const grey = skip ? 64 : 192 + (a.data[i] + a.data[i + 1] + a.data[i + 2]) / 12;
      diff.data.set(!same && !skip ? [255, 0, 0, 255] : [grey, grey, grey, 255], i);
    }
  }
  let diffFile = null;
  if (differing) {
    diffFile = join(WORK, `${name}-diff.png`);
    writeFileSync(diffFile, PNG.sync.write(diff));
    writeFileSync(join(WORK, `${name}-expected.png`), PNG.sync.write(a));
    writeFileSync(join(WORK, `${name}-seen.png`), PNG.sync.write(b));
  }
  return { differing, diffFile };
}

export function requireDir(dir, what) {
  assert.ok(dir && existsSync(dir), `${what} not found (${dir}); run through run-browser-tests.sh`);
}

// The rectangle r of png, as a picture of its own.
export function crop(png, r) {
  const out = new PNG({ width: r.w, height: r.h });
  PNG.bitblt(png, out, r.x, r.y, r.w, r.h, 0, 0);
  return out;
}
