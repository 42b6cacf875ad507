// The web start-up benchmark's driver; run it with
// tests/bench/run_web_benchmark.sh, which installs puppeteer-core beside it.
//   node startup.mjs BARE_SITE GAME_SITE LOADS WORK_DIR
// Serves the two sites as `./setup.sh web serve` serves the game (Python's
// http.server, one port each, so that each has its own storage and service
// worker), loads them in turn in Debian's Chromium, headless, and prints one
// table. Every step has a time limit; exits 1 when something could not be
// measured, never because of a figure. With QUORVANE_BENCH_JSON set to a
// file name, every load's figures are written there too.
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const [BARE_SITE, GAME_SITE, LOADS_ARG, WORK] = process.argv.slice(2);
const LOADS = Number(LOADS_ARG);
const CHROMIUM = process.env.QUORVANE_CHROMIUM ?? '/usr/bin/chromium';
// Generous: two shared cores compile a 20 MB program in a software renderer.
// Only a hang runs these out.
const START_TIMEOUT = 120_000;
const STEP_TIMEOUT = 30_000;
// Lets the closed tab's renderer go before the next load starts, and a new
// browser finish its own start.
const SETTLE_MS = 500;
const LAUNCH_SETTLE_MS = 2000;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function within(ms, promise, what) {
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

// ---------------------------------------------------------------------------
// Transfer sizes: every file of a site, raw and as gzip -9 sends it.

function filesOf(dir, prefix = '') {
  const files = [];
  for (const name of readdirSync(join(dir, prefix)).sort()) {
    const path = prefix ? `${prefix}/${name}` : name;
    if (statSync(join(dir, path)).isDirectory())
      files.push(...filesOf(dir, path));
    else
      files.push(path);
  }
  return files;
}

function sizes(dir) {
  const result = new Map();
  for (const file of filesOf(dir)) {
    const raw = statSync(join(dir, file)).size;
    const gzip = execFileSync('gzip', ['-9', '-c', join(dir, file)], { maxBuffer: 1 << 30 }).length;
    result.set(file, { raw, gzip });
  }
  return result;
}

// ---------------------------------------------------------------------------
// Serving and the browser.

async function serve(dir) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1',
                                   '--directory', dir, '0'],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  const port = await within(STEP_TIMEOUT, new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (data) => {
      out += data;
      const m = /port (\d+)/.exec(out);
      if (m)
        resolve(Number(m[1]));
    });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the web server for ${dir} ended (${code})`)));
  }), `starting a web server for ${dir}`);
  return { origin: `http://127.0.0.1:${port}`, close: () => server.kill() };
}

const TMP = join(WORK, 'tmp');
mkdirSync(TMP, { recursive: true });

async function launch() {
  const profile = mkdtempSync(join(WORK, 'profile-'));
  const browser = await within(START_TIMEOUT, puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    defaultViewport: null,
    userDataDir: profile,
    args: [
      '--no-sandbox',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      // A dead port: whatever is not loopback goes nowhere.
      '--proxy-server=127.0.0.1:9',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--window-size=1024,768',
    ],
    env: { ...process.env, TMPDIR: TMP },
  }), 'starting Chromium');
  return {
    browser,
    async close() {
      await within(STEP_TIMEOUT, browser.close(), 'closing Chromium').catch(() => browser.process()?.kill('SIGKILL'));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// One load of the site at origin in a new tab: its times from the start of
// the navigation, how the program arrived, and the memory once the window is
// on the screen. The tab is closed again.
async function load(browser, origin, { waitForWorker = false } = {}) {
  const page = await within(STEP_TIMEOUT, browser.newPage(), 'opening a tab');
  try {
    // The page reports a program that stopped or failed to load as an
    // error; waiting for its first frame would only run out of time.
    const failed = new Promise((_, reject) => {
      page.on('pageerror', (e) => reject(new Error(`${origin}: ${e.message}`)));
      page.on('console', (msg) => {
        if (msg.type() === 'error')
          reject(new Error(`${origin}: ${msg.text()}`));
      });
    });
    failed.catch(() => {});
    await within(START_TIMEOUT, Promise.race([failed, page.goto(`${origin}/`, { waitUntil: 'domcontentloaded' })]),
                 `loading ${origin}`);
    // Waits without polling: the page's main thread is the one starting the
    // program.
    const times = await within(START_TIMEOUT, Promise.race([failed, page.evaluate(() => new Promise((resolve) => {
      const read = () => {
        const [frame] = performance.getEntriesByName('quorvane-first-frame');
        if (!frame)
          return false;
        const [app] = performance.getEntriesByName('quorvane-application');
        const wasm = performance.getEntriesByType('resource')
          .find((e) => new URL(e.name).pathname.endsWith('/quorvane.wasm'));
        resolve({
          firstFrame: frame.startTime,
          ...frame.detail,
          application: app ? app.startTime : NaN,
          wasmReceived: wasm ? wasm.responseEnd : NaN,
          wasmFrom: !wasm ? 'unknown' : wasm.workerStart > 0 ? 'service worker'
            : wasm.transferSize === 0 ? 'HTTP cache' : 'server',
        });
        return true;
      };
      if (!read()) {
        new PerformanceObserver((list, observer) => {
          if (read())
            observer.disconnect();
        }).observe({ type: 'mark' });
      }
    }))]), `the first frame of ${origin}`);
    const cdp = await within(STEP_TIMEOUT, page.createCDPSession(), 'attaching to the tab');
    await within(STEP_TIMEOUT, cdp.send('HeapProfiler.collectGarbage'), 'collecting garbage');
    const heap = await within(STEP_TIMEOUT, cdp.send('Runtime.getHeapUsage'), 'reading the JS heap');
    times.jsHeap = heap.usedSize;
    // Array buffers live outside that heap; the WebAssembly memory is not
    // among them.
    times.jsBuffers = heap.backingStorageSize ?? NaN;
    for (const [key, value] of Object.entries(times)) {
      if (typeof value === 'number' && !Number.isFinite(value))
        throw new Error(`${origin}: no ${key} could be read`);
    }
    if (waitForWorker) {
      // The service worker keeps its copy once it is active.
      await within(START_TIMEOUT, page.evaluate(() => navigator.serviceWorker.ready.then(() => true)),
                   `the service worker of ${origin}`);
    }
    return times;
  } finally {
    await within(STEP_TIMEOUT, page.close(), 'closing a tab').catch(() => {});
    await sleep(SETTLE_MS);
  }
}

// ---------------------------------------------------------------------------

const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  const mid = v.length >> 1;
  return v.length % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
};

async function main() {
  if (!Number.isInteger(LOADS) || LOADS < 1)
    throw new Error(`LOADS must be a whole number of at least 1, not ${LOADS_ARG}`);
  const programs = [
    { name: 'bare window', site: BARE_SITE },
    { name: 'game', site: GAME_SITE },
  ];
  for (const p of programs) {
    p.sizes = sizes(p.site);
    p.warm = [];
    p.cold = [];
  }
  const servers = [];
  let open = null;
  let version = 'Chromium';
  try {
    for (const p of programs) {
      p.server = await serve(p.site);
      servers.push(p.server);
    }
    // The two alternate, first one then the other leading, so that whatever
    // else the machine is doing weighs on both alike.
    const inTurn = (i) => (i % 2 ? [...programs].reverse() : programs);

    // Warm: one profile for both sites, each loaded once beforehand, with its
    // service worker active; then each load in a new tab, as a player who
    // comes back.
    open = await launch();
    version = (await open.browser.version()).replace(/^(Headless)?Chrome\//, 'Chromium ');
    for (const p of programs)
      await load(open.browser, p.server.origin, { waitForWorker: true });
    for (let i = 0; i < LOADS; i++) {
      for (const p of inTurn(i))
        p.warm.push(await load(open.browser, p.server.origin));
    }
    await open.close();
    open = null;

    // Cold: a new browser with a new profile for every load, so that no cache
    // and no service worker has anything of the site. A player's browser is
    // running already: the load waits until this one has settled.
    for (let i = 0; i < LOADS; i++) {
      for (const p of inTurn(i)) {
        open = await launch();
        await sleep(LAUNCH_SETTLE_MS);
        p.cold.push(await load(open.browser, p.server.origin));
        await open.close();
        open = null;
      }
    }
  } finally {
    if (open)
      await open.close();
    for (const s of servers)
      s.close();
  }
  if (process.env.QUORVANE_BENCH_JSON) {
    writeFileSync(process.env.QUORVANE_BENCH_JSON, JSON.stringify(
      programs.map(({ name, warm, cold }) => ({ name, warm, cold })), null, 1));
  }
  report(programs, version);
}

function report([bare, game], version) {
  const ms = (x) => `${Math.round(x)} ms`;
  const mib = (x) => `${(x / 1048576).toFixed(1)} MiB`;
  const plusMib = (x) => `${x < 0 ? '-' : '+'}${(Math.abs(x) / 1048576).toFixed(1)} MiB`;
  const ratio = (b, g) => `${(g / b).toFixed(2)}x`;
  const med = (p, kind, key) => median(p[kind].map((t) => t[key]));

  const rows = [];
  for (const kind of ['warm', 'cold']) {
    const b = med(bare, kind, 'firstFrame');
    const g = med(game, kind, 'firstFrame');
    rows.push([`first frame, ${kind}, median of ${LOADS}`, ms(b), ms(g), ratio(b, g), '<= 1.5x',
               g <= 1.5 * b ? 'met' : 'missed']);
    rows.push(['  quorvane.wasm received', ms(med(bare, kind, 'wasmReceived')),
               ms(med(game, kind, 'wasmReceived'))]);
    rows.push(['  application object made', ms(med(bare, kind, 'application')),
               ms(med(game, kind, 'application'))]);
    const ab = median(bare[kind].map((t) => t.firstFrame - t.application));
    const ag = median(game[kind].map((t) => t.firstFrame - t.application));
    rows.push(['  from there to the first frame', ms(ab), ms(ag), ratio(ab, ag)]);
  }
  const wb = med(bare, 'cold', 'wasmMemory');
  const wg = med(game, 'cold', 'wasmMemory');
  rows.push(['WebAssembly memory', mib(wb), mib(wg), plusMib(wg - wb)]);
  const hb = med(bare, 'cold', 'heapInUse');
  const hg = med(game, 'cold', 'heapInUse');
  rows.push(['  of it in use (malloc)', mib(hb), mib(hg), plusMib(hg - hb)]);
  const jb = med(bare, 'cold', 'jsHeap');
  const jg = med(game, 'cold', 'jsHeap');
  rows.push(['JS heap in use, after a GC', mib(jb), mib(jg), plusMib(jg - jb)]);
  const bufBare = med(bare, 'cold', 'jsBuffers');
  const bufGame = med(game, 'cold', 'jsBuffers');
  rows.push(['  array buffers held by JS', mib(bufBare), mib(bufGame), plusMib(bufGame - bufBare)]);
  const size = (p) => [...new Set(p.cold.concat(p.warm).map((t) => `${t.width}x${t.height}`))].join(', ');
  rows.push(['window size', size(bare), size(game)]);

  const pad = (s, n) => String(s ?? '').padStart(n);
  const line = (text) => console.log(text.trimEnd());
  line(`Web start-up in ${version}, headless, SwiftShader; ${LOADS} loads of each, alternating`);
  line(`${''.padEnd(34)}${pad('bare window', 13)}${pad('game', 13)}${pad('ratio', 11)}${pad('goal', 10)}`);
  for (const [name, b, g, r, goal, met] of rows)
    line(`${name.padEnd(34)}${pad(b, 13)}${pad(g, 13)}${pad(r, 11)}${pad(goal, 10)}${met ? `  ${met}` : ''}`);
  const fromWhere = (p) => {
    const counts = {};
    for (const t of p.warm)
      counts[t.wasmFrom] = (counts[t.wasmFrom] ?? 0) + 1;
    return Object.entries(counts).map(([k, n]) => `${k} ${n}/${p.warm.length}`).join(', ');
  };
  line(`warm loads took quorvane.wasm from: bare window ${fromWhere(bare)}; game ${fromWhere(game)}`);
  line('memory: at the first frame of the cold loads (medians)');
  line('');
  const n = (x) => x.toLocaleString('en-US');
  const files = [...new Set([...bare.sizes.keys(), ...game.sizes.keys()])].sort((a, b) => {
    // The program first, then the page, then the rest.
    const rank = (f) => (f === 'quorvane.wasm' ? 0 : f === 'quorvane.js' ? 1 : f.includes('/') ? 3 : 2);
    return rank(a) - rank(b) || a.localeCompare(b);
  });
  const w = Math.max(...files.map((f) => f.length)) + 2;
  line(`${'transfer size, bytes'.padEnd(w)}${pad('bare raw', 13)}${pad('gzip -9', 12)}` +
       `${pad('game raw', 13)}${pad('gzip -9', 12)}${pad('ratio', 8)}`);
  const total = { br: 0, bg: 0, gr: 0, gg: 0 };
  for (const f of files) {
    const b = bare.sizes.get(f) ?? { raw: 0, gzip: 0 };
    const g = game.sizes.get(f) ?? { raw: 0, gzip: 0 };
    total.br += b.raw; total.bg += b.gzip; total.gr += g.raw; total.gg += g.gzip;
    line(`${f.padEnd(w)}${pad(n(b.raw), 13)}${pad(n(b.gzip), 12)}${pad(n(g.raw), 13)}` +
                `${pad(n(g.gzip), 12)}${pad(b.gzip ? ratio(b.gzip, g.gzip) : '', 8)}`);
  }
  line(`${'total'.padEnd(w)}${pad(n(total.br), 13)}${pad(n(total.bg), 12)}${pad(n(total.gr), 13)}` +
              `${pad(n(total.gg), 12)}${pad(ratio(total.bg, total.gg), 8)}`);
}

main().catch((e) => {
  console.error(`FAIL: ${e.message}`);
  process.exit(1);
});
