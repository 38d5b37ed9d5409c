'use strict';
// The browser build as an installed game, in Debian's Chromium, headless, at
// a phone's size: the manifest and its icons; a career founded by touch, when
// the page asks the browser to keep its storage and, refused, says so; the
// network gone (the browser offline and the server down), a reload that
// starts the game from the service worker's cache, continues the career and
// plays a training week; then new builds served at the same address: one
// whose files are not all of the build, which is never taken, and a whole
// one, which is taken on the launch after it was found, with the career intact
// and never a file of one build in a page of the other.
//   FIVESTACK_SITE   the built page (default build-web/site)
//   CHROMIUM         the browser (default: chromium on PATH)
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { findChromium, serve } = require('./site.js');
const {
  openGame, waitForGame, player, foundCareer, readArrivals, continueCareer, playTrainingWeek,
} = require('./player.js');

const root = path.resolve(__dirname, '..', '..');
const site = path.resolve(process.env.FIVESTACK_SITE || path.join(root, 'build-web', 'site'));
const shots = path.resolve(process.env.FIVESTACK_SHOTS || path.join(site, '..', 'screens'));

const chromium = findChromium();
const built = fs.existsSync(path.join(site, 'service-worker.js'));

// The build a page's service worker serves it from (null: no worker serves it).
const servedBy = (page) => page.evaluate(() => {
  const worker = navigator.serviceWorker.controller;
  if (!worker) return null;
  const channel = new MessageChannel();
  const answer = new Promise((resolve) => { channel.port1.onmessage = (e) => resolve(e.data); });
  worker.postMessage('build', [channel.port2]);
  return answer;
});
// The registration's active worker once it has activated, and its build.
const activeBuild = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.ready;
  const worker = registration.active;
  if (worker.state !== 'activated') {
    await new Promise((resolve) => worker.addEventListener('statechange', () => {
      if (worker.state === 'activated') resolve();
    }));
  }
  const channel = new MessageChannel();
  const answer = new Promise((resolve) => { channel.port1.onmessage = (e) => resolve(e.data); });
  worker.postMessage('build', [channel.port2]);
  return answer;
});
// Looks for a new worker now and waits for its install to end: 'installed'
// (it waits for the next launch), 'redundant' (its install failed) or 'none'.
const lookForUpdate = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update().catch(() => {});
  const worker = registration.installing || registration.waiting;
  if (!worker) return 'none';
  if (worker.state === 'installing') {
    await new Promise((resolve) => worker.addEventListener('statechange', () => {
      if (worker.state !== 'installing') resolve();
    }));
  }
  return worker.state;
});
const cacheNames = (page) => page.evaluate(() => caches.keys());
// What a page of the second build carries in both its page and its script.
const marks = (page) => page.evaluate(() => ({
  page: document.querySelector('meta[name="fivestack-test-build"]') !== null,
  script: window.fivestackTestBuild === 'second',
}));

// Another build of the site, published into `folder` as the build publishes
// one: the game, its font, the manifest and its icons of this build, the page
// and its script marked, every file under the hash of its content, and the
// worker written for what it now holds.
function anotherBuild(folder) {
  const sources = folder + '-sources';
  fs.mkdirSync(sources, { recursive: true });
  const hashed = [];
  const fixed = [];
  for (const name of JSON.parse(fs.readFileSync(site + '.published.json', 'utf8'))) {
    if (/\.(br|gz)$/.test(name) || name === 'index.html') continue;
    const m = /^([^.]+)\.[0-9a-f]{12}(\..+)$/.exec(name);
    if (!m) {
      fixed.push(path.join(site, name));
      continue;
    }
    const source = path.join(sources, m[1] + m[2]);
    fs.copyFileSync(path.join(site, name), source);
    // The page names the font as WOFF2 whatever kind the build cut.
    hashed.push(m[1] === 'fivestack-text' ? source + '=fivestack-text.woff2' : source);
  }
  const script = path.join(sources, 'fivestack-page.js');
  assert.ok(hashed.includes(script), 'the page script is published: ' + hashed);
  fs.appendFileSync(script, "\nwindow.fivestackTestBuild = 'second';\n");
  const page = path.join(sources, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(path.join(root, 'platform', 'web', 'index.html'), 'utf8')
    .replace('<title>', '<meta name="fivestack-test-build" content="second">\n<title>'));
  const web = path.join(root, 'platform', 'web');
  execFileSync('python3', [path.join(web, 'publish_site.py'), folder, page, ...hashed,
    '--fixed', ...fixed], { stdio: 'inherit' });
  execFileSync('python3', [path.join(web, 'write_worker.py'), path.join(web, 'service-worker.js'),
    folder, folder + '.published.json'], { stdio: 'ignore' });
}

// A copy of a build caught while it is copied: its page script no longer the
// one its worker names (and only in its plain form, which the server sends).
function tornBuild(from, folder) {
  fs.cpSync(from, folder, { recursive: true });
  const script = fs.readdirSync(folder).find((n) => /^fivestack-page\.[0-9a-f]{12}\.js$/.test(n));
  fs.appendFileSync(path.join(folder, script), '\n// a later copy\n');
  for (const twin of ['.br', '.gz']) fs.rmSync(path.join(folder, script + twin), { force: true });
}

test('installed and offline: the career plays with no network and a new build is taken whole', {
  skip: !chromium ? 'Chromium is not installed: the browser test is skipped'
    : !built ? 'the browser build is missing (scripts/web.sh builds it)' : false,
  timeout: 240000,
}, async () => {
  const { chromium: browserType } = require('playwright-core');
  fs.mkdirSync(shots, { recursive: true });
  const builds = fs.mkdtempSync(path.join(os.tmpdir(), 'fivestack-builds-'));
  const server = await serve(site);
  const url = 'http://127.0.0.1:' + server.port + '/?seed=7';
  const browser = await browserType.launch({
    executablePath: chromium,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const errors = [];
  try {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
    });
    // The browser's answer when the page asks to keep its storage: refused,
    // as a browser does for a page not installed; each ask is counted.
    await context.addInitScript(() => {
      window.storageAsks = 0;
      if (navigator.storage) {
        navigator.storage.persisted = async () => false;
        navigator.storage.persist = async () => { window.storageAsks++; return false; };
      }
    });
    const launch = async () => {
      for (const open of context.pages()) await open.close();
      return player(await openGame(context, url, errors));
    };

    // The first visit: the manifest, its icons drawn by the game, the worker.
    let p = await launch();
    const manifest = await p.page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const m = await (await fetch(link.href)).json();
      const icons = [];
      for (const icon of m.icons) {
        const img = new Image();
        img.src = new URL(icon.src, link.href).href;
        await img.decode();
        const c = document.createElement('canvas');
        c.width = img.naturalWidth;
        c.height = img.naturalHeight;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        const hex = (x, y) => '#' + Array.from(g.getImageData(x, y, 1, 1).data.slice(0, 3))
          .map((v) => v.toString(16).padStart(2, '0').toUpperCase()).join('');
        // Down the middle: the background, then the emblem's lit bar and our colour.
        const middle = new Set();
        for (let y = 0; y < c.height; y += 2) middle.add(hex(c.width >> 1, y));
        icons.push({ sizes: icon.sizes, purpose: icon.purpose, size: [c.width, c.height],
          corner: hex(0, 0), middle: [...middle] });
      }
      return { m, icons };
    });
    assert.strictEqual(manifest.m.name, 'Fivestack');
    assert.strictEqual(manifest.m.display, 'fullscreen');
    assert.strictEqual(manifest.m.orientation, 'landscape');
    assert.strictEqual(manifest.m.background_color, '#0E1320');
    assert.strictEqual(manifest.m.theme_color, '#0E1320');
    assert.deepStrictEqual(manifest.icons.map((i) => i.sizes + ' ' + i.purpose),
      ['192x192 any', '192x192 maskable', '512x512 any', '512x512 maskable']);
    for (const icon of manifest.icons) {
      assert.strictEqual(icon.size.join('x'), icon.sizes);
      assert.strictEqual(icon.corner, '#0E1320', icon.sizes + ': the night arena to the edge');
      assert.ok(icon.middle.includes('#FFC24A'), icon.sizes + ': the lit bar of the emblem');
      const blue = icon.middle.filter((c) => {
        const [r, g, b] = [1, 3, 5].map((k) => parseInt(c.slice(k, k + 2), 16));
        return b > 0x80 && b > g && g > r;
      });
      assert.ok(blue.length > 0, icon.sizes + ': the bars in our colour');
    }
    const first = await activeBuild(p.page);
    assert.match(first, /^[0-9a-f]{16}$/);
    assert.deepStrictEqual(await cacheNames(p.page), ['fivestack-' + first]);
    assert.strictEqual(await servedBy(p.page), null, 'the first visit comes from the network');

    // A career founded by touch: the page asks to keep its storage then, and
    // only then, and says that the browser refused.
    const notice = () => p.page.evaluate(() => FivestackOffline.state().notice);
    assert.strictEqual(await p.page.evaluate(() => window.storageAsks), 0);
    assert.strictEqual(await notice(), false);
    await foundCareer(p, 'Night星火');
    await p.until('the word that the storage may be cleared', notice);
    assert.strictEqual(await p.page.evaluate(() => window.storageAsks), 1);
    const box = await p.page.locator('#kept').boundingBox();
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= 844 && box.y + box.height <= 48,
      'the notice sits inside the top of the screen: ' + JSON.stringify(box));
    assert.ok(await p.page.evaluate(() =>
      parseFloat(getComputedStyle(document.getElementById('kept')).fontSize) >= 16));
    await p.page.screenshot({ path: path.join(shots, 'kept-notice.png') });
    await p.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await p.until('the notice tapped away', async () => !(await notice()));
    await readArrivals(p);
    const founded = await p.career();

    // No network at all: the game starts from the worker's cache and plays.
    await context.setOffline(true);
    server.down = true;
    await p.page.reload();
    await waitForGame(p.page);
    assert.strictEqual(await servedBy(p.page), first);
    assert.strictEqual((await p.state()).store, 'opened');
    await continueCareer(p);
    assert.strictEqual((await p.career()).ZDMC, 'Night星火');
    await playTrainingWeek(p);
    const trained = await p.career();
    assert.strictEqual(trained.dqz, founded.dqz + 1);
    assert.strictEqual(server.refused, 0, 'nothing asked the network');
    await context.setOffline(false);
    server.down = false;

    // A new build whose files are not all its own (a site caught while it is
    // copied): its install fails, and the game goes on with the build it has.
    const second = path.join(builds, 'second');
    anotherBuild(second);
    const torn = path.join(builds, 'torn');
    tornBuild(second, torn);
    server.folder = torn;
    p = await launch();
    assert.strictEqual(await servedBy(p.page), first);
    assert.notStrictEqual(await lookForUpdate(p.page), 'installed');
    assert.deepStrictEqual(await cacheNames(p.page), ['fivestack-' + first]);
    p = await launch();
    assert.strictEqual(await servedBy(p.page), first, 'a torn build is never taken');
    assert.deepStrictEqual(await marks(p.page), { page: false, script: false });

    // The whole new build: found on this launch, which plays the old one to
    // its end, and taken on the next.
    server.folder = second;
    assert.strictEqual(await lookForUpdate(p.page), 'installed');
    assert.strictEqual(await servedBy(p.page), first);
    assert.deepStrictEqual(await marks(p.page), { page: false, script: false });
    p = await launch();
    const next = await servedBy(p.page);
    assert.ok(next && next !== first, 'the new build serves the page: ' + next);
    assert.deepStrictEqual(await marks(p.page), { page: true, script: true });
    assert.deepStrictEqual(await cacheNames(p.page), ['fivestack-' + next]);
    assert.strictEqual((await p.state()).store, 'opened');
    await continueCareer(p);
    const kept = await p.career();
    assert.strictEqual(kept.ZDMC, 'Night星火');
    assert.strictEqual(kept.dqz, trained.dqz);
    assert.deepStrictEqual(kept.heroarr, trained.heroarr);
    assert.strictEqual(await p.page.evaluate(() => window.storageAsks), 0,
      'a continued career is not founded again');

    // The notice for each answer a browser may give.
    const answers = await p.page.evaluate(async () => {
      const out = {};
      const cases = {
        granted: async () => true,
        refused: async () => false,
        failed: async () => { throw new Error('no'); },
        missing: undefined,
      };
      for (const [name, persist] of Object.entries(cases)) {
        navigator.storage.persist = persist;
        await FivestackOffline.keepStorage();
        out[name] = FivestackOffline.state().notice;
        document.getElementById('kept').dispatchEvent(new PointerEvent('pointerdown'));
      }
      return out;
    });
    assert.deepStrictEqual(answers, { granted: false, refused: true, failed: true, missing: true });
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(builds, { recursive: true, force: true });
  }
});
