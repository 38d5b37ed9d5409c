// A player of the browser build in a page of headless Chromium: real touches
// on the canvas at the place of a node the page's driver names, each waiting
// until the node takes taps and has come to rest, then until the page has
// taken the lift; every wait is on the page's own state, none on the clock.
// The page's driver function only reads the game's state and moves its clock
// past animations, as the desktop tests do.
'use strict';

const assert = require('node:assert');

// Opens the page in the context and waits for the game's first frame.
async function openGame(context, url, errors) {
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(url);
  await waitForGame(page);
  return page;
}

async function waitForGame(page) {
  await page.waitForFunction(() => window.fivestack && window.fivestack.ready &&
    window.fivestack.state().frames > 0, null, { timeout: 60000 });
}

function player(page) {
  const drive = async (line) => {
    const answer = await page.evaluate((l) => window.fivestack.drive(l), line);
    assert.ok(answer.ok, line + ': ' + JSON.stringify(answer));
    return answer;
  };
  const tryGet = async (p) => page.evaluate((l) => window.fivestack.drive(l), 'get ' + p);
  const node = async (p) => (await drive('get ' + p)).node;
  const exists = async (p) => (await tryGet(p)).ok;
  const career = async () => (await drive('career')).career;
  const state = async () => page.evaluate(() => window.fivestack.state());
  // Waits until check says so, asking it again on each frame of the page.
  const until = async (what, check) => {
    for (let k = 0; k < 600; ++k) {
      if (await check()) return;
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    }
    assert.fail('timed out waiting for ' + what);
  };
  // The stage's letterbox on the canvas, as the game computes it from device pixels.
  const toPage = async (x, y) => page.evaluate(([sx, sy]) => {
    const r = window.devicePixelRatio || 1;
    const w = Math.round(window.innerWidth * r);
    const h = Math.round(window.innerHeight * r);
    const s = Math.min(w / 960, h / 540);
    const ox = Math.floor((w - 960 * s) / 2);
    const oy = Math.floor((h - 540 * s) / 2);
    return [(ox + sx * s) / r, (oy + sy * s) / r];
  }, [x, y]);
  // A real touch on the middle of a stage rect; waits until the page has taken the lift.
  const touch = async ([bx, by, bw, bh]) => {
    const [x, y] = await toPage(bx + bw / 2, by + bh / 2);
    const before = (await state()).releases;
    await page.touchscreen.tap(x, y);
    await until('the tap to land', async () => (await state()).releases > before);
  };
  // Taps a node once it takes taps and has come to rest on the stage.
  const tap = async (p) => {
    let last = null;
    await until(p + ' to take taps at rest', async () => {
      const a = await tryGet(p);
      if (!a.ok || !a.node.visible || !a.node.taps) return false;
      const [x, y, w, h] = a.node.bounds;
      const still = last !== null && last.every((v, i) => v === a.node.bounds[i]);
      last = a.node.bounds;
      return still && x + w / 2 >= 0 && x + w / 2 < 960 && y + h / 2 >= 0 && y + h / 2 < 540;
    });
    await touch(last);
  };
  // The topmost shown button with this label, as the driver's press finds it.
  const buttonPath = async (label) => {
    const { tree } = await drive('tree');
    const find = (n, at) => {
      const kids = n.children || [];
      for (let i = kids.length - 1; i >= 0; --i) {
        const hit = find(kids[i], at ? at + '/' + kids[i].name : kids[i].name);
        if (hit) return hit;
      }
      return n.kind === 'ANN' && n.label === label && n.visible ? at : null;
    };
    return find(tree, '');
  };
  const press = async (label) => {
    let p = null;
    await until('a button "' + label + '"', async () => (p = await buttonPath(label)) !== null);
    await tap(p);
  };
  return { page, drive, tryGet, node, exists, career, state, until, touch, tap, press };
}

// A new career by touch: the team name typed on the keyboard and five
// players bought from the draft's first three pages, up to the hub.
async function foundCareer(p, name) {
  await p.tap('index/newa');
  await p.drive('wait 200');
  await p.tap('index/BEGIN/zdmc');
  await p.until('the name input to open', () => p.page.evaluate(() =>
    document.activeElement && document.activeElement.id === 'name'));
  await p.page.keyboard.type(name);
  await p.until('the typed name', async () => (await p.node('index/BEGIN/zdmc')).text === name);
  await p.drive('tick');
  await p.press('确定');
  await p.press('Ok');
  await p.press('Ok');  // the draft's intro notice builds the grid
  let pageShown = 1;
  const ids = [3, 8, 13, 18, 23];
  for (const id of ids) {
    for (const want = Math.floor((id - 1) / 10) + 1; pageShown < want; ++pageShown) {
      await p.press('Next');
    }
    await p.drive('tick 31');  // past the last tap's flash
    await p.tap('index/BEGIN/CRD/card' + (((id - 1) % 10) + 1));
    await p.until('the record panel', async () => (await p.node('index/BEGIN/CRD/nxuan')).visible);
    await p.press('Buy');
    // The fifth purchase completes the draft, which hands over to the hub by itself.
    if (id !== ids[ids.length - 1]) await p.press('Ok');
  }
  await p.drive('tick 3');
  await p.until('the hub', () => p.exists('index/GAME'));
}

// A new career's first look at the hub: the welcome notice and the five join
// messages read, so week 1 waits.
async function readArrivals(p) {
  await p.press('Ok');
  await p.drive('wait 600');
  await p.press('new message');
  await p.drive('wait 250');
  for (let left = 5; left > 0; --left) {
    await p.tap('index/GAME/nxiao');
    await p.drive('wait 1100');
  }
  await p.tap('index/GAME/nxiao');
  await p.drive('wait 600');
}

// Continue on the start menu, up to the hub.
async function continueCareer(p) {
  await p.tap('index/dq');
  await p.drive('wait 1200');
  await p.until('the hub', () => p.exists('index/GAME'));
}

// A training week from the hub: one card won, one lost, and the week ends.
async function playTrainingWeek(p) {
  const week = (await p.career()).dqz;
  await p.press('Training');
  await p.drive('wait 250');
  await p.tap('index/GAME/nxiao');
  assert.ok(await p.exists('index/GAME/XLZR'), 'training opens');
  await p.drive('wait 500');
  // Each attempt takes 2 s, then its notice slides in for half a second: the
  // wait goes past both, so the notice is tapped where it stops.
  await p.press('Upgrade');
  await p.drive('wait 2600');
  await p.tap('index/GAME/XLZR/ggb/box/a2');
  await p.drive('tick');
  await p.drive('rng 0.9999');
  await p.press('Upgrade');
  await p.drive('wait 2600');
  await p.tap('index/GAME/XLZR/ggb/box/a2');
  await p.drive('wait 1000');
  await p.until('the training week to end', async () => !(await p.exists('index/GAME/XLZR')));
  assert.strictEqual((await p.career()).dqz, week + 1);
}

module.exports = {
  openGame, waitForGame, player, foundCareer, readArrivals, continueCareer, playTrainingWeek,
};
