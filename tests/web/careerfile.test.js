'use strict';
// Export and Import in the browser build, by real touches on the start menu
// in headless Chromium: Export downloads a career file, which the browser's
// file choice brings into another browser's storage (Import's question, then
// Continue opens the same career); a damaged file is refused and changes
// nothing. Where the desktop driver is built (build/fivestack-drive, or
// FIVESTACK_DRIVE), the downloaded file is imported there too and its hub
// opens: a career exported in the browser plays on the desktop.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { findChromium, serve } = require('./site.js');

const root = path.resolve(__dirname, '..', '..');
const site = path.resolve(process.env.FIVESTACK_SITE || path.join(root, 'build-web', 'site'));
const driveBin = process.env.FIVESTACK_DRIVE || path.join(root, 'build', 'fivestack-drive');
const chromium = findChromium();
const built = fs.existsSync(path.join(site, 'index.html'));

test('a career exported and imported by touch in the browser build', {
  skip: !chromium ? 'Chromium is not installed: the browser test is skipped'
    : !built ? 'the browser build is missing (scripts/web.sh builds it)' : false,
  timeout: 240000,
}, async () => {
  const { chromium: browserType } = require('playwright-core');
  const server = await serve(site);
  const url = 'http://127.0.0.1:' + server.port + '/?seed=7';
  const browser = await browserType.launch({
    executablePath: chromium,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'fivestack-careerfile-'));
  const errors = [];
  try {
    // A phone's browser; each context is a device with a storage of its own.
    const device = async () => {
      const context = await browser.newContext({
        viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true,
        isMobile: true, acceptDownloads: true,
      });
      const page = await context.newPage();
      page.on('pageerror', (e) => errors.push(e.message));
      page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
      await page.goto(url);
      await page.waitForFunction(() => window.fivestack && window.fivestack.ready &&
        window.fivestack.state().frames > 0, null, { timeout: 60000 });
      const drive = async (line) => {
        const answer = await page.evaluate((l) => window.fivestack.drive(l), line);
        assert.ok(answer.ok, line + ': ' + JSON.stringify(answer));
        return answer;
      };
      const node = async (p) => (await drive('get ' + p)).node;
      const until = async (what, check) => {
        for (let k = 0; k < 600; ++k) {
          if (await check()) return;
          await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
        }
        assert.fail('timed out waiting for ' + what);
      };
      // A real touch on the middle of a node that takes taps.
      const touch = async (p) => {
        const n = await node(p);
        assert.ok(n.visible && n.taps, p + ' takes taps');
        const [bx, by, bw, bh] = n.bounds;
        const [x, y] = await page.evaluate(([sx, sy]) => {
          const r = window.devicePixelRatio || 1;
          const w = Math.round(window.innerWidth * r);
          const h = Math.round(window.innerHeight * r);
          const s = Math.min(w / 960, h / 540);
          return [(Math.floor((w - 960 * s) / 2) + sx * s) / r,
            (Math.floor((h - 540 * s) / 2) + sy * s) / r];
        }, [bx + bw / 2, by + bh / 2]);
        const before = (await page.evaluate(() => window.fivestack.state())).releases;
        await page.touchscreen.tap(x, y);
        await until('the tap on ' + p, async () =>
          (await page.evaluate(() => window.fivestack.state())).releases > before);
      };
      const notice = async () => (await node('index/ggb/box/wz')).text;
      return { context, page, drive, node, until, touch, notice };
    };

    // A career founded on the first device (the draft through the page's
    // driver: this test is about the files), back on its start menu.
    const home = await device();
    for (const line of ['tap index/newa', 'wait 200', 'tap index/BEGIN/zdmc',
      'type index/BEGIN/zdmc 星火 Owls', 'tick', 'press 确定', 'press Ok', 'press Ok']) {
      await home.drive(line);
    }
    const ids = [3, 8, 13, 18, 23];
    let pageShown = 1;
    for (const id of ids) {
      for (; pageShown < Math.floor((id - 1) / 10) + 1; ++pageShown) await home.drive('press Next');
      await home.drive('tick 31');
      await home.drive('tap index/BEGIN/CRD/card' + (((id - 1) % 10) + 1));
      await home.drive('press Buy');
      if (id !== ids[ids.length - 1]) await home.drive('press Ok');
    }
    await home.drive('tick 3');
    await home.drive('press Ok');  // the welcome notice
    await home.drive('put dqz 13');  // a training week
    await home.drive('restart');
    const homeStore = (await home.drive('store')).store;
    assert.strictEqual(homeStore.heroarr.length, 5);

    // Export: a download named for the team and the day.
    const downloading = home.page.waitForEvent('download');
    await home.touch('index/export');
    const download = await downloading;
    assert.match(download.suggestedFilename(), /^Fivestack 星火 Owls \d{4}-\d{2}-\d{2}\.json$/);
    const file = path.join(work, download.suggestedFilename());
    await download.saveAs(file);
    await home.until('the word on the export', async () => (await home.node('index/ggb')).visible);
    assert.match(await home.notice(), /exported to your downloads, as Fivestack 星火 Owls/);
    const exported = JSON.parse(fs.readFileSync(file, 'utf8'));
    assert.strictEqual(exported.format, 'fivestack-career');
    assert.strictEqual(exported.version, 1);
    assert.strictEqual(exported.keys.dqz, 13);

    // Another device: a damaged file first, refused; then the good one.
    const away = await device();
    const tryImport = async (name) => {
      // The notice box of an earlier answer has gone, so the touch reaches Import.
      await away.until('the notice box to close', async () => !(await away.node('index/ggb')).visible);
      const choosing = away.page.waitForEvent('filechooser');
      await away.touch('index/import');
      await (await choosing).setFiles(name);
      await away.until('the start menu to answer', async () => (await away.node('index/ggb')).visible);
      return away.notice();
    };
    const damaged = path.join(work, 'damaged.json');
    fs.writeFileSync(damaged, fs.readFileSync(file, 'utf8').replace('"dqz": 13', '"dqz": 40'));
    assert.match(await tryImport(damaged), /damaged\.json is damaged.*Nothing was imported/);
    await away.touch('index/ggb/box/a2');
    assert.deepStrictEqual((await away.drive('store')).store, {});

    assert.match(await tryImport(file), /The file holds 星火 Owls in week 13 of season 1/);
    assert.strictEqual((await away.node('index/ggb/box/title')).text, 'Import this career?');
    await away.touch('index/ggb/box/a2');  // "Import career"
    await away.until('the word on the import',
      async () => /is on this device now/.test(await away.notice()));
    await away.touch('index/ggb/box/a2');
    const awayStore = (await away.drive('store')).store;
    for (const key of Object.keys(exported.keys)) {
      assert.deepStrictEqual(awayStore[key], homeStore[key], key);
    }
    await away.touch('index/dq');
    await away.drive('wait 800');
    assert.strictEqual((await away.node('index/GAME/zdmc')).text, '星火 Owls');

    // The same file on the desktop, where its driver is built: imported, its
    // hub opens, and its training week is played on by taps (level 1 always
    // succeeds, with the career's first reminder; a card that fails at its
    // second level ends the week).
    if (fs.existsSync(driveBin)) {
      const lines = ['import ' + file, 'press Import career', 'press Ok', 'tap index/dq', 'wait 800',
        'get index/GAME/zdmc', 'press Training', 'wait 250', 'tap index/GAME/nxiao',
        'get index/GAME/XLZR', 'wait 500', 'press Upgrade', 'wait 2000',
        'tap index/GAME/XLZR/ggb/box/a2', 'tick', 'rng 0.9999', 'press Upgrade', 'wait 2000',
        'tap index/GAME/XLZR/ggb/box/a2', 'tick', 'career', 'quit'];
      const out = execFileSync(driveBin, ['--store', path.join(work, 'desktop')],
        { input: lines.join('\n') + '\n', encoding: 'utf8' }).trim().split('\n').map((l) => JSON.parse(l));
      const answer = (line) => out[lines.indexOf(line)];
      assert.strictEqual(out[0].title, 'Import this career?', JSON.stringify(out[0]));
      assert.strictEqual(answer('get index/GAME/zdmc').node.text, '星火 Owls');
      assert.ok(answer('get index/GAME/XLZR').ok, 'the training screen opens on the desktop');
      assert.strictEqual(answer('career').career.dqz, 14, 'the week was trained and ended');
      assert.strictEqual(answer('career').career.ZDMC, homeStore.zdmc);
    }
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
    if (!process.env.KEEP) fs.rmSync(work, { recursive: true, force: true });
  }
});
