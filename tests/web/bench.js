'use strict';
// The browser build's first load against the page as it was before it was
// made light (built from that commit into build-web-before/site), on a
// throttled mobile connection, and the browser build's frames against the
// desktop build's:
//   first_load    the bytes on the wire from navigation to the first frame of
//                 the start menu, today's page over the page before
//   slow_start    from navigation to the first frame of the start menu (not
//                 the loading screen) at 1.6 Mbit/s down, 750 kbit/s up and
//                 150 ms of latency (Chromium's network throttling), the page
//                 before over today's
//   first_frame   from the page's navigation to its first frame drawn (the
//                 page, the game, the font and the store loaded, no
//                 throttling), against a new game's first frame tick and
//                 drawing on the desktop
//   hub_frame     one frame of the season hub drawn again with every picture
//                 and text kept, at the same 2532 x 1170 pixels
// Today's page is served by its own server (platform/web/serve.py), the page
// before by Python's plain file server, as each was served. The desktop
// figures come from the bench program (bench/FrameBench.cpp), run in the same
// sitting. Not a test: it reports and sets no limit.
//   node tests/web/bench.js [BENCH_PROGRAM] [SITE_BEFORE]   (scripts/web-bench.sh runs it)
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');
const { findChromium, serve } = require('./site.js');

const root = path.resolve(__dirname, '..', '..');
const site = path.join(root, 'build-web', 'site');
const benchProgram = process.argv[2] || path.join(root, 'build', 'bench', 'fivestack_bench');
const siteBefore = process.argv[3] || path.join(root, 'build-web-before', 'site');
const loads = 5;
const slowLoads = 3;
// A slow mobile connection, in bytes per second and milliseconds.
const slowNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
  uploadThroughput: 750e3 / 8 };
const browserArgs = ['--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true };

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function browserFigures() {
  const server = await serve(site);
  const url = 'http://127.0.0.1:' + server.port + '/?seed=7';
  const browser = await chromium.launch({ executablePath: findChromium(), args: browserArgs });
  try {
    const first = [];
    let hub = null;
    for (let k = 0; k < loads; ++k) {
      const context = await browser.newContext(phone);
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForFunction(() => window.fivestack && window.fivestack.ready &&
        window.fivestack.state().firstFrameAt !== null, null, { timeout: 60000 });
      first.push((await page.evaluate(() => window.fivestack.state())).firstFrameAt);
      if (k === loads - 1) {
        const lines = ['tap index/newa', 'wait 200', 'tap index/BEGIN/zdmc',
          'type index/BEGIN/zdmc Bench', 'tick', 'press 确定', 'press Ok', 'press Ok'];
        const buy = (card) => ['tick 31', 'tap index/BEGIN/CRD/card' + card, 'press Buy', 'press Ok'];
        lines.push(...buy(3), ...buy(8), 'press Next', ...buy(3), ...buy(8), 'press Next',
          'tick 31', 'tap index/BEGIN/CRD/card3', 'press Buy', 'tick 3', 'press Ok', 'wait 600');
        for (const line of lines) await page.evaluate((l) => window.fivestack.drive(l), line);
        await page.evaluate(() => window.fivestack.drawAgain(1));  // every picture made once
        hub = await page.evaluate(() => window.fivestack.drawAgain(30));
      }
      await context.close();
    }
    return { first: median(first), hub };
  } finally {
    await browser.close();
    server.close();
  }
}

// One load of a fresh phone (nothing cached) on the slow connection: the bytes
// on the wire and the time until the first frame of the start menu.
async function slowLoad(browser, url) {
  const context = await browser.newContext(phone);
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', slowNetwork);
    let bytes = 0;
    cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
    await page.goto(url, { timeout: 180000 });
    await page.waitForFunction(() => window.fivestack && window.fivestack.ready &&
      window.fivestack.state().firstFrameAt !== null, null, { timeout: 180000, polling: 50 });
    const at = (await page.evaluate(() => window.fivestack.state())).firstFrameAt;
    const menu = await page.evaluate(() => window.fivestack.drive('get index/newa'));
    if (!menu.ok || !menu.node.visible) {
      throw new Error(url + ': the first frame is not the start menu');
    }
    return { bytes, ms: at };
  } finally {
    await context.close();
  }
}

// The median bytes and time of a few slow loads of the site.
async function slowFigures(site, plain) {
  const server = await serve(site, { plain });
  const url = 'http://127.0.0.1:' + server.port + '/?seed=7';
  const browser = await chromium.launch({ executablePath: findChromium(), args: browserArgs });
  try {
    const runs = [];
    for (let k = 0; k < slowLoads; ++k) runs.push(await slowLoad(browser, url));
    return { bytes: median(runs.map((r) => r.bytes)), ms: median(runs.map((r) => r.ms)) };
  } finally {
    await browser.close();
    server.close();
  }
}

function desktopFigures() {
  const out = execFileSync(benchProgram, ['--benchmark_filter=BM_Desktop', '--benchmark_format=json'],
    { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  const runs = JSON.parse(out).benchmarks;
  const ms = (name) => runs.find((b) => b.name === name).real_time;  // in milliseconds
  return { first: ms('BM_DesktopFirstFrame'), hub: ms('BM_DesktopHubFrame') };
}

(async () => {
  const now = await slowFigures(site, false);
  const before = await slowFigures(siteBefore, true);
  const web = await browserFigures();
  const desk = desktopFigures();
  const kb = (b) => (b / 1000).toFixed(1).padStart(8) + ' KB';
  const sec = (ms) => (ms / 1000).toFixed(2).padStart(8) + ' s ';
  console.log('first_load   today ' + kb(now.bytes) + '   before ' + kb(before.bytes) +
    '   today_over_before ' + (now.bytes / before.bytes).toFixed(3));
  console.log('slow_start   today ' + sec(now.ms) + '   before ' + sec(before.ms) +
    '   before_over_today ' + (before.ms / now.ms).toFixed(1));
  const row = (name, w, d) =>
    console.log(name.padEnd(12) + ' browser ' + w.toFixed(2).padStart(8) + ' ms   desktop ' +
      d.toFixed(2).padStart(8) + ' ms   browser_over_desktop ' + (w / d).toFixed(2));
  row('first_frame', web.first, desk.first);
  row('hub_frame', web.hub, desk.hub);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
