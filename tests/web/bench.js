'use strict';
// The browser build's frames against the desktop build's, as ratios
// (browser over desktop; under 1 means the page is faster):
//   first_frame   from the page's navigation to its first frame drawn (the
//                 page, the game, the font and the store loaded), against a
//                 new game's first frame tick and drawing on the desktop
//   hub_frame     one frame of the season hub drawn again with every picture
//                 and text kept, at the same 2532 x 1170 pixels
// The desktop figures come from the bench program (bench/FrameBench.cpp),
// run in the same sitting. Not a test: it reports and sets no limit.
//   node tests/web/bench.js [BENCH_PROGRAM]   (scripts/web-bench.sh runs it)
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');
const { findChromium, serve } = require('./site.js');

const root = path.resolve(__dirname, '..', '..');
const site = path.join(root, 'build-web', 'site');
const benchProgram = process.argv[2] || path.join(root, 'build', 'bench', 'fivestack_bench');
const loads = 5;

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function browserFigures() {
  const server = await serve(site);
  const url = 'http://127.0.0.1:' + server.address().port + '/?seed=7';
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  try {
    const first = [];
    let hub = null;
    for (let k = 0; k < loads; ++k) {
      const context = await browser.newContext({
        viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
      });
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

function desktopFigures() {
  const out = execFileSync(benchProgram, ['--benchmark_filter=BM_Desktop', '--benchmark_format=json'],
    { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  const runs = JSON.parse(out).benchmarks;
  const ms = (name) => runs.find((b) => b.name === name).real_time;  // in milliseconds
  return { first: ms('BM_DesktopFirstFrame'), hub: ms('BM_DesktopHubFrame') };
}

(async () => {
  const web = await browserFigures();
  const desk = desktopFigures();
  const row = (name, w, d) =>
    console.log(name.padEnd(12) + ' browser ' + w.toFixed(2).padStart(8) + ' ms   desktop ' +
      d.toFixed(2).padStart(8) + ' ms   browser_over_desktop ' + (w / d).toFixed(2));
  row('first_frame', web.first, desk.first);
  row('hub_frame', web.hub, desk.hub);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
