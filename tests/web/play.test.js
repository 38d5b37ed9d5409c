'use strict';
// The browser build played in Debian's Chromium, headless, at a phone's size
// (844 x 390 CSS pixels at device scale 3, touch on): a career founded by
// real taps on the canvas and a name typed on the keyboard, a training week
// and a match week, then a reload that continues the same career, and a
// second tab that is told it plays without saving. Every tap is a touch on
// the canvas at the node's place; the page's driver function only reads the
// game's state and moves its clock past animations, as the desktop tests do.
// The first load's files are named by their contents and come compressed.
// A second test opens the page on a phone wider than the stage. Screenshots
// of the start menu, the draft, the hub, a running match and the wide phone
// go to the build folder (FIVESTACK_SHOTS).
//   FIVESTACK_SITE   the built page (default build-web/site)
//   CHROMIUM         the browser (default: chromium on PATH)
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { findChromium, serve } = require('./site.js');
const { player } = require('./player.js');

const root = path.resolve(__dirname, '..', '..');
const site = path.resolve(process.env.FIVESTACK_SITE || path.join(root, 'build-web', 'site'));
const shots = path.resolve(process.env.FIVESTACK_SHOTS || path.join(site, '..', 'screens'));

const chromium = findChromium();
const built = fs.existsSync(path.join(site, 'index.html'));

test('a career by touch in the browser build, continued after a reload', {
  skip: !chromium ? 'Chromium is not installed: the browser test is skipped'
    : !built ? 'the browser build is missing (scripts/web.sh builds it)' : false,
  timeout: 240000,
}, async () => {
  const { chromium: browserType } = require('playwright-core');
  fs.mkdirSync(shots, { recursive: true });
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
    const open = async () => {
      const page = await context.newPage();
      page.on('pageerror', (e) => errors.push(e.message));
      page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
      if (process.env.FIVESTACK_DEBUG) {
        await page.addInitScript(() => {
          window.__events = [];
          for (const t of ['pointerdown', 'pointerup', 'pointercancel', 'touchstart', 'touchend']) {
            window.addEventListener(t, (e) => window.__events.push(t + ' ' + (e.pointerId || '') + ' ' + (e.target.id || e.target.tagName)), true);
          }
        });
      }
      await page.goto(url);
      await page.waitForFunction(() => window.fivestack && window.fivestack.ready &&
        window.fivestack.state().frames > 0, null, { timeout: 60000 });
      return page;
    };
    // The first load: the game's files under the names of their contents,
    // kept by the browser for good, and the game itself sent compressed.
    const responses = [];
    context.on('response', (r) => responses.push(r));
    let page = await open();
    for (const r of responses) {
      const name = new URL(r.url()).pathname;
      const h = r.headers();
      if (/\.[0-9a-f]{12}\./.test(name)) {
        assert.match(h['cache-control'] || '', /immutable/, name + ' is kept for good');
      } else {
        assert.strictEqual(h['cache-control'], 'no-cache', name + ' is asked again');
      }
      if (name.endsWith('.wasm') || name.endsWith('.js')) {
        assert.match(h['content-encoding'] || '', /^(br|gzip)$/, name + ' comes compressed');
      }
    }
    assert.ok(responses.some((r) => r.url().endsWith('.wasm')), 'the game was loaded');
    assert.deepStrictEqual(await page.evaluate(() => [...document.fonts]
      .filter((f) => f.family.replace(/"/g, '') === 'Fivestack Hei').map((f) => f.status)),
    ['loaded'], 'the game\'s font is loaded');

    const { drive, tryGet, node, exists, career, until, touch, tap, press } = player(page);

    // A screenshot once the page has drawn what the game has to show: the
    // game's pass waits for the next animation frame, and so does this.
    const shot = async (name) => {
      await page.evaluate(() =>
        new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      await page.screenshot({ path: path.join(shots, name + '.png') });
    };

    // The start menu, and a new career's name typed on the keyboard.
    await shot('start-menu');
    await tap('index/newa');
    await drive('wait 200');
    await tap('index/BEGIN/zdmc');
    await until('the name input to open', () =>
      page.evaluate(() => document.activeElement && document.activeElement.id === 'name'));
    // Typed past the field's 16 characters, the input keeps what the field
    // kept, so Backspace takes the last character shown.
    const inputValue = () => page.evaluate(() => document.getElementById('name').value);
    await page.keyboard.type('ABCDEFGHIJKLMNOPQRST');
    await until('the name cut at 16', async () => (await node('index/BEGIN/zdmc')).text === 'ABCDEFGHIJKLMNOP');
    assert.strictEqual(await inputValue(), 'ABCDEFGHIJKLMNOP');
    await page.keyboard.press('Backspace');
    await until('one character deleted', async () => (await node('index/BEGIN/zdmc')).text === 'ABCDEFGHIJKLMNO');
    assert.strictEqual(await inputValue(), 'ABCDEFGHIJKLMNO');
    for (let k = 0; k < 15; ++k) await page.keyboard.press('Backspace');
    await until('the name emptied', async () => (await node('index/BEGIN/zdmc')).text === '');
    await page.keyboard.type('Night');
    await page.keyboard.insertText('星火');  // as an input method commits it
    await until('the typed name', async () => (await node('index/BEGIN/zdmc')).text === 'Night星火');
    await drive('tick');
    await press('确定');
    await press('Ok');
    assert.ok(await exists('index/BEGIN/CRD'), 'the draft opens');
    await press('Ok');  // the intro notice builds the grid

    // Five players bought from the grid's first three pages.
    let pageShown = 1;
    const ids = [3, 8, 13, 18, 23];
    for (const id of ids) {
      const want = Math.floor((id - 1) / 10) + 1;
      while (pageShown < want) {
        await press('Next');
        ++pageShown;
      }
      await drive('tick 31');  // past the last tap's flash
      if (id === 3) await shot('draft');
      await tap('index/BEGIN/CRD/card' + (((id - 1) % 10) + 1));
      await until('the record panel', async () => (await node('index/BEGIN/CRD/nxuan')).visible);
      await press('Buy');
      // The fifth purchase completes the draft, which hands over to the hub by itself.
      if (id !== ids[ids.length - 1]) await press('Ok');
    }
    await drive('tick 3');
    await until('the hub', () => exists('index/GAME'));

    // The welcome notice and the five join messages.
    await press('Ok');
    await drive('wait 600');
    await press('new message');
    await drive('wait 250');
    for (let left = 5; left > 0; --left) {
      await tap('index/GAME/nxiao');
      await drive('wait 1100');
    }
    await tap('index/GAME/nxiao');
    await drive('wait 600');
    await shot('hub');

    // Week 1: training, one card won and one lost.
    await press('Training');
    await drive('wait 250');
    await tap('index/GAME/nxiao');
    assert.ok(await exists('index/GAME/XLZR'), 'training opens');
    await drive('wait 500');
    // Each attempt takes 2 s, then its notice slides in for half a second: the
    // wait goes past both, so the notice is tapped where it stops.
    await press('Upgrade');
    await drive('wait 2600');
    await tap('index/GAME/XLZR/ggb/box/a2');
    await drive('tick');
    await drive('rng 0.9999');
    await press('Upgrade');
    await drive('wait 2600');
    await tap('index/GAME/XLZR/ggb/box/a2');
    await drive('wait 1000');
    await until('the training week to end', async () => !(await exists('index/GAME/XLZR')));
    assert.strictEqual((await career()).dqz, 2);

    // Week 2: the layout, then the match.
    await drive('tick');
    await press('Match');
    await press('Ok');  // no layout yet
    await press('Tactical layout');
    await press('Ok');
    for (let position = 1; position <= 5; ++position) {
      let card = null;
      for (let k = 1; k <= 5 && !card; ++k) {
        if ((await node('index/GAME/BZMV/A' + k)).visible) card = 'index/GAME/BZMV/A' + k;
      }
      assert.ok(card, 'a player left to place');
      await drive('tick 31');
      await tap(card);
      await press('Ok');
    }
    await press('Close');
    await press('Match');
    await until('the match screen', () => exists('index/GAME/BISHAI'));
    const at = (rest) => 'index/GAME/BISHAI/' + rest;
    // The week's pairings stand over the match; a tap puts them away.
    if (await exists('index/GAME/nsc')) await tap('index/GAME/nsc');
    for (let q = 0; q < 3; ++q) await tap(at('DUIHUA/a4'));
    await press('Close');
    await tap(at('TDZS/g1'));
    for (let p = 1; p <= 5; ++p) {
      await tap(at('GRZS/yx1'));
      await tap(at('GRZS/g1'));
    }
    await drive('wait 600');
    await press('Ok');
    await press('Start');
    await drive('wait 3000');
    await drive('wait 3000');
    const running = (await drive('match')).match;
    assert.ok(running.running && !running.ended, 'the match runs');
    await shot('match');
    await press('Result now');
    await drive('wait 2600');  // the result box comes 2 s later and slides in
    await press('Continue');
    await drive('tick');
    await until('the match week to close', async () => !(await exists('index/GAME/BISHAI')));
    const played = await career();
    assert.strictEqual(played.dqz, 3);

    // A reload continues the same career from the browser's storage.
    await page.reload();
    await page.waitForFunction(() => window.fivestack && window.fivestack.ready &&
      window.fivestack.state().frames > 0, null, { timeout: 60000 });
    assert.strictEqual((await page.evaluate(() => window.fivestack.state())).store, 'opened');
    await tap('index/dq');
    await drive('wait 1200');
    assert.ok(await exists('index/GAME'), 'the hub opens on Continue');
    const again = await career();
    assert.strictEqual(again.ZDMC, 'Night星火');
    assert.strictEqual(again.dqz, 3);
    assert.strictEqual(again.zrArr.length, 5);
    assert.deepStrictEqual(again.heroarr, played.heroarr);

    // The back gesture and Escape open the quit dialog, and on the open
    // dialog they choose its last button, "NO!": the game goes on.
    const quitShown = async () => (await tryGet('index/quit')).ok && (await node('index/quit')).visible;
    for (const [how, back] of [['the back gesture', () => page.evaluate(() => history.back())],
      ['Escape', () => page.keyboard.press('Escape')]]) {
      await back();
      await until('the quit dialog after ' + how, quitShown);
      await back();
      await until('the quit dialog closed by ' + how, async () => !(await quitShown()));
      const s = await page.evaluate(() => window.fivestack.state());
      assert.strictEqual(s.exit, null, how + ' on the quit dialog does not quit');
      assert.ok(await exists('index/GAME'), 'the hub goes on after ' + how);
    }

    // A second tab on the same store plays without saving.
    const second = await open();
    assert.strictEqual((await second.evaluate(() => window.fivestack.state())).store,
      'open elsewhere');
    await second.close();

    // A damaged item with a NUL among its characters is kept aside whole.
    const damaged = '{"dqz":3,\u0000"zdmc":"Night星火"';
    await page.evaluate((t) => localStorage.setItem('zanbrel', t), damaged);
    await page.reload();
    await page.waitForFunction(() => window.fivestack && window.fivestack.ready &&
      window.fivestack.state().frames > 0, null, { timeout: 60000 });
    assert.strictEqual((await page.evaluate(() => window.fivestack.state())).store, 'recovered');
    assert.strictEqual(await page.evaluate(() => localStorage.getItem('zanbrel.damaged-1')), damaged);
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
  }
});

// A phone wider than the stage's 16:9 (915 x 412 CSS pixels): the bars beside
// the stage are the game's own background, the stage stays where the
// letterbox puts it, and a tap on "New game" there opens the name entry.
test('the whole screen of a wide phone', {
  skip: !chromium ? 'Chromium is not installed: the browser test is skipped'
    : !built ? 'the browser build is missing (scripts/web.sh builds it)' : false,
  timeout: 60000,
}, async () => {
  const { chromium: browserType } = require('playwright-core');
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(site);
  const browser = await browserType.launch({ executablePath: chromium, args: ['--disable-gpu'] });
  try {
    const context = await browser.newContext({
      viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625, hasTouch: true,
      isMobile: true,
    });
    const page = await context.newPage();
    await page.goto('http://127.0.0.1:' + server.port + '/?seed=7');
    await page.waitForFunction(() => window.fivestack && window.fivestack.ready &&
      window.fivestack.state().frames > 0, null, { timeout: 30000 });
    await page.screenshot({ path: path.join(shots, 'wide-phone.png') });
    // The canvas's pixels: in both bars, and on the stage's own background
    // just inside its corners.
    const seen = await page.evaluate(() => {
      const c = document.getElementById('game');
      const ctx = c.getContext('2d');
      const s = Math.min(c.width / 960, c.height / 540);
      const ox = Math.floor((c.width - 960 * s) / 2);
      const px = (x, y) => Array.from(ctx.getImageData(x, y, 1, 1).data.slice(0, 3));
      const mid = Math.floor(c.height / 2);
      return { bars: ox, left: [px(2, 2), px(2, mid), px(ox - 2, c.height - 2)],
        right: [px(c.width - 3, 2), px(c.width - 3, mid), px(c.width - ox + 1, c.height - 2)],
        stage: [px(ox + 4, 4), px(c.width - ox - 5, 4)] };
    });
    assert.ok(seen.bars > 100, 'the phone is wider than the stage: ' + seen.bars + ' px bars');
    const background = [0x0E, 0x13, 0x20];
    for (const p of [...seen.left, ...seen.right, ...seen.stage]) {
      assert.deepStrictEqual(p, background, 'the bars and the stage share the background');
    }
    // The quit dialog's veil dims the bars as it dims the stage; the back key
    // on it answers "NO!".
    // Escape, then a frame drawn with the dialog shown (or gone).
    const back = async (shown) => {
      const before = (await page.evaluate(() => window.fivestack.state())).frames;
      await page.keyboard.press('Escape');
      await page.waitForFunction(([n, want]) => {
        const quit = window.fivestack.drive('get index/quit');
        return window.fivestack.state().frames > n && (quit.ok && quit.node.visible) === want;
      }, [before, shown]);
    };
    await back(true);
    await page.screenshot({ path: path.join(shots, 'wide-phone-quit.png') });
    const dimmed = await page.evaluate(() => {
      const c = document.getElementById('game');
      const ctx = c.getContext('2d');
      const s = Math.min(c.width / 960, c.height / 540);
      const ox = Math.floor((c.width - 960 * s) / 2);
      const px = (x, y) => Array.from(ctx.getImageData(x, y, 1, 1).data.slice(0, 3));
      return { bars: [px(2, 2), px(c.width - 3, c.height - 3)], stage: px(ox + 4, 4) };
    });
    assert.notDeepStrictEqual(dimmed.stage, background, 'the veil dims the stage');
    for (const p of dimmed.bars) {
      assert.deepStrictEqual(p, dimmed.stage, 'the veil dims the bars alike');
    }
    await back(false);
    // "New game" where the letterbox puts it on this screen.
    const menu = await page.evaluate(() => window.fivestack.drive('get index/newa'));
    const bounds = menu.node.bounds;
    const [x, y] = await page.evaluate(([bx, by, bw, bh]) => {
      const r = window.devicePixelRatio || 1;
      const w = Math.round(window.innerWidth * r);
      const h = Math.round(window.innerHeight * r);
      const s = Math.min(w / 960, h / 540);
      return [(Math.floor((w - 960 * s) / 2) + (bx + bw / 2) * s) / r,
        (Math.floor((h - 540 * s) / 2) + (by + bh / 2) * s) / r];
    }, bounds);
    await page.touchscreen.tap(x, y);
    await page.waitForFunction(() => window.fivestack.drive('wait 200') &&
      window.fivestack.drive('get index/BEGIN').ok, null, { timeout: 10000 });
  } finally {
    await browser.close();
    server.close();
  }
});
