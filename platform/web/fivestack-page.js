'use strict';
// The page of the browser build. It loads the game and its font, takes the
// store's lock, sizes the canvas to the screen, turns pointer, key and text input
// events into the game's input, draws what the game asks for on the canvas,
// keeps the pictures the game drew into pixels, plays the click, shows the
// page's dialog and runs the game's loop: a pass whenever the game has work,
// at the time the game said it next has some, and none while it rests.
// window.fivestack.drive(line) answers the driver's commands (docs/web.md).
const FivestackPage = (() => {
  const FONT = 'Fivestack Hei';
  const LOCK = 'fivestack-zanbrel';  // held by the one tab that saves
  let Module = null;
  let canvas = null;
  let ctx = null;
  let measureCtx = null;  // measures texts
  let maskCtx = null;     // draws texts that land in pictures
  let input = null;
  let composing = false;
  let ended = false;
  const images = new Map();
  let nextImage = 1;
  const metrics = new Map();
  let timer = 0;
  let raf = 0;
  let firstFrameAt = null;
  let stage = [0, 0, 0, 0];  // the stage on the canvas this frame: x, y, w, h

  // The game's font holds the glyphs of the game's own texts only; a
  // character it lacks (a team name typed in other characters) is written in
  // the phone's own font, the next in the list.
  const fontOf = (px, bold) => (bold ? 'bold ' : '') + px + 'px "' + FONT + '", sans-serif';
  const cssColor = (rgba) =>
    'rgba(' + (rgba >>> 24) + ',' + ((rgba >>> 16) & 255) + ',' + ((rgba >>> 8) & 255) + ',' +
    (rgba & 255) / 255 + ')';

  function roundRect(c, x, y, w, h, r) {
    r = Math.max(0, Math.min(r, w / 2, h / 2));
    c.moveTo(x + r, y);
    c.arcTo(x + w, y, x + w, y + h, r);
    c.arcTo(x + w, y + h, x, y + h, r);
    c.arcTo(x, y + h, x, y, r);
    c.arcTo(x, y, x + w, y, r);
    c.closePath();
  }

  // The game's loop: fs_frame runs the clock, draws when the stage moved and
  // tells how long until the game next has work (-1: none until input).
  function pass() {
    raf = 0;
    if (ended) return;
    const ms = Module._fs_frame();
    if (firstFrameAt === null && JSON.parse(Module.ccall('fs_state', 'string', [], [])).frames > 0) {
      firstFrameAt = performance.now();
    }
    if (ms >= 0) later(ms);
  }
  function later(ms) {
    if (raf || ended) return;
    clearTimeout(timer);
    timer = 0;
    if (ms <= 20) {
      raf = requestAnimationFrame(pass);
    } else {
      timer = setTimeout(() => {
        timer = 0;
        raf = requestAnimationFrame(pass);
      }, ms - 10);
    }
  }
  const poke = () => later(0);

  function size() {
    const w = window.innerWidth;
    const h = window.innerHeight;
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.width = Math.round(w * ratio);
    canvas.height = Math.round(h * ratio);
    return [w, h, ratio];
  }

  // The store belongs to one tab: the first to take the lock. A tab that
  // cannot have it within a moment (another tab plays) plays without saving.
  // Where the browser has no lock manager (a page not served from a secure
  // origin), tabs ask each other over a broadcast channel instead.
  function takeLock() {
    if (navigator.locks && navigator.locks.request) {
      return new Promise((resolve) => {
        const abort = new AbortController();
        const wait = setTimeout(() => abort.abort(), 1500);  // a reloaded tab lets go first
        navigator.locks
          .request(LOCK, { signal: abort.signal }, () => {
            clearTimeout(wait);
            resolve(true);
            return new Promise(() => {});  // held until the page goes
          })
          .catch(() => resolve(false));
      });
    }
    if (typeof BroadcastChannel !== 'function') return Promise.resolve(true);
    return new Promise((resolve) => {
      const channel = new BroadcastChannel(LOCK);
      let taken = false;
      channel.onmessage = (e) => {
        if (e.data === 'who') {
          if (holder) channel.postMessage('me');
        } else if (e.data === 'me') {
          taken = true;
        }
      };
      let holder = false;
      channel.postMessage('who');
      setTimeout(() => {
        holder = !taken;
        resolve(holder);
      }, 400);
    });
  }

  function storage() {
    try {
      return window.localStorage;
    } catch (e) {
      return null;
    }
  }

  const page = {
    measureText(text, px, bold) {
      measureCtx.font = fontOf(px, bold);
      return measureCtx.measureText(text).width;
    },
    fontMetrics(px, bold) {
      const key = px + (bold ? 'b' : 'r');
      let m = metrics.get(key);
      if (!m) {
        measureCtx.font = fontOf(px, bold);
        const t = measureCtx.measureText('中Hg');
        const ascent = t.fontBoundingBoxAscent !== undefined ? t.fontBoundingBoxAscent : px * 0.94;
        const descent = t.fontBoundingBoxDescent !== undefined ? t.fontBoundingBoxDescent : px * 0.24;
        m = [ascent, ascent + descent];
        metrics.set(key, m);
      }
      return m;
    },
    fillText(text, x, baseline, px, bold, rgba) {
      ctx.font = fontOf(px, bold);
      ctx.fillStyle = cssColor(rgba);
      ctx.fillText(text, x, baseline);
    },
    textMask(text, px, bold, w, h, pad, ascent) {
      const c = maskCtx.canvas;
      if (c.width < w) c.width = w;
      if (c.height < h) c.height = h;
      maskCtx.clearRect(0, 0, w, h);
      maskCtx.font = fontOf(px, bold);
      maskCtx.fillStyle = '#FFFFFF';
      maskCtx.fillText(text, pad, ascent);
      const data = maskCtx.getImageData(0, 0, w, h).data;
      const out = new Uint8Array(w * h);
      for (let i = 0; i < out.length; ++i) out[i] = data[i * 4 + 3];
      return out;
    },
    beginFrame(x, y, w, h, bars, background) {
      stage = [x, y, w, h];
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = cssColor(bars);
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      ctx.fillStyle = cssColor(background);
      ctx.fillRect(x, y, w, h);
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();  // nothing drawn past the stage's edge spills into the bars
      ctx.textBaseline = 'alphabetic';
    },
    endFrame() {
      ctx.restore();
    },
    drawImageOverBars(id, alpha) {
      const c = images.get(id);
      if (!c) return;
      const [x, y, w, h] = stage;
      const W = canvas.width;
      const H = canvas.height;
      ctx.restore();  // out of the stage's clip for the bars
      ctx.globalAlpha = alpha;
      const sx = Math.floor(c.width / 2);
      const sy = Math.floor(c.height / 2);
      for (const [bx, by, bw, bh] of [[0, 0, x, H], [x + w, 0, W - x - w, H], [x, 0, w, y],
        [x, y + h, w, H - y - h]]) {
        if (bw > 0 && bh > 0) ctx.drawImage(c, sx, sy, 1, 1, bx, by, bw, bh);
      }
      ctx.globalAlpha = 1;
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      ctx.textBaseline = 'alphabetic';
    },
    panel(x, y, w, h, r, fill, borderWidth, border) {
      if (w <= 0 || h <= 0) return;
      if (borderWidth > 0) {
        const b = Math.min(borderWidth, w / 2, h / 2);
        if ((fill & 255) > 0) {
          ctx.beginPath();
          roundRect(ctx, x + b, y + b, w - 2 * b, h - 2 * b, r - b);
          ctx.fillStyle = cssColor(fill);
          ctx.fill();
        }
        ctx.beginPath();
        roundRect(ctx, x, y, w, h, r);
        roundRect(ctx, x + b, y + b, w - 2 * b, h - 2 * b, Math.max(0, r - b));
        ctx.fillStyle = cssColor(border);
        ctx.fill('evenodd');
      } else if ((fill & 255) > 0) {
        ctx.beginPath();
        roundRect(ctx, x, y, w, h, r);
        ctx.fillStyle = cssColor(fill);
        ctx.fill();
      }
    },
    fillRect(x, y, w, h, rgba) {
      ctx.fillStyle = cssColor(rgba);
      ctx.fillRect(x, y, w, h);
    },
    makeImage(bytes, w, h) {
      const c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      const pixels = new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, w * h * 4), w, h);
      c.getContext('2d').putImageData(pixels, 0, 0);
      const id = nextImage++;
      images.set(id, c);
      return id;
    },
    dropImage(id) {
      images.delete(id);
    },
    drawImage(id, x, y, w, h, alpha) {
      const c = images.get(id);
      if (!c) return;
      ctx.globalAlpha = alpha;
      ctx.drawImage(c, x, y, w, h);
      ctx.globalAlpha = 1;
    },
    showInput(x, y, w, h, text) {
      input.style.left = x + 'px';
      input.style.top = y + 'px';
      input.style.width = w + 'px';
      input.style.height = h + 'px';
      input.style.fontSize = Math.max(16, Math.round(h * 0.62)) + 'px';
      if (!composing && input.value !== text) input.value = text;
      input.style.display = 'block';
      if (document.activeElement !== input) input.focus({ preventScroll: true });
    },
    hideInput() {
      input.style.display = 'none';
      input.classList.remove('composing');
      composing = false;
      if (document.activeElement === input) input.blur();
    },
    playSamples(samples, rate) {
      try {
        if (!page.audio) {
          const Context = window.AudioContext || window.webkitAudioContext;
          if (!Context) return;
          page.audio = { context: new Context(), buffer: null, playing: 0 };
        }
        const a = page.audio;
        if (a.context.state === 'suspended') a.context.resume();
        if (!a.buffer) {
          a.buffer = a.context.createBuffer(1, samples.length, rate);
          a.buffer.getChannelData(0).set(samples);
        }
        if (a.playing >= 2) return;  // a burst of taps does not pile up clicks
        const source = a.context.createBufferSource();
        source.buffer = a.buffer;
        source.connect(a.context.destination);
        a.playing++;
        source.onended = () => a.playing--;
        source.start();
      } catch (e) {
        // No sound on this page: the game stays silent.
      }
    },
    showDialog(title, message, buttons) {
      document.getElementById('dialog-title').textContent = title;
      document.getElementById('dialog-message').textContent = message;
      const row = document.getElementById('dialog-buttons');
      row.textContent = '';
      buttons.forEach((label, i) => {
        const b = document.createElement('button');
        b.textContent = label;
        b.addEventListener('click', () => {
          Module._fs_dialog_answer(i);
          poke();
        });
        row.appendChild(b);
      });
      document.getElementById('dialog').classList.add('shown');
    },
    closeDialog() {
      document.getElementById('dialog').classList.remove('shown');
    },
    ended(code) {
      ended = true;
      page.hideInput();
      document.getElementById('ended').classList.add('shown');
      window.fivestack.exitCode = code;
    },
    // Career files: Export downloads one, Import reads the one the player
    // chooses and hands it to the game (fs_file_chosen takes `chosen`).
    files: {
      chosen: null,
      download(name, bytes) {
        try {
          const url = URL.createObjectURL(new Blob([bytes], { type: 'application/json' }));
          const a = document.createElement('a');
          a.href = url;
          a.download = name;
          a.style.display = 'none';
          document.body.appendChild(a);
          a.click();
          a.remove();
          setTimeout(() => URL.revokeObjectURL(url), 60000);
          return true;
        } catch (e) {
          return false;
        }
      },
      choose(largest) {
        const hand = (chosen) => {
          page.files.chosen = chosen;
          Module._fs_file_chosen();
          poke();
        };
        const picker = document.createElement('input');
        picker.type = 'file';
        picker.accept = '.json,application/json';
        picker.addEventListener('cancel', () => hand({}));
        picker.addEventListener('change', async () => {
          const file = picker.files && picker.files[0];
          if (!file) return hand({});
          if (file.size > largest) {
            return hand({ problem: file.name + ' is far bigger than any career file' });
          }
          try {
            hand({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) });
          } catch (e) {
            hand({ problem: file.name + ' could not be read' });
          }
        });
        picker.click();
      },
    },
    storage: {
      available() {
        const s = storage();
        if (!s) return false;
        try {
          s.getItem('zanbrel');
          return true;
        } catch (e) {
          return false;
        }
      },
      get(name) {
        try {
          return storage().getItem(name);
        } catch (e) {
          return null;
        }
      },
      set(name, text) {
        try {
          storage().setItem(name, text);
          return true;
        } catch (e) {
          return false;  // full, or switched off
        }
      },
      remove(name) {
        try {
          storage().removeItem(name);
        } catch (e) {
          // Nothing to remove where the storage cannot be used.
        }
      },
      usedUnits() {
        let n = 0;
        try {
          const s = storage();
          for (let i = 0; i < s.length; ++i) {
            const k = s.key(i);
            n += k.length + (s.getItem(k) || '').length;
          }
        } catch (e) {
          return 0;
        }
        return n;
      },
    },

    async boot(createFivestack) {
      canvas = document.getElementById('game');
      ctx = canvas.getContext('2d', { alpha: false });
      measureCtx = document.createElement('canvas').getContext('2d');
      maskCtx = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
      input = document.getElementById('name');
      window.fivestack = { ready: false };
      // The game, its font and the store's lock come at once: the font and
      // the game were asked for by the page's preload links already, under
      // the names the build gave them.
      const linked = (as, name) => {
        const link = document.querySelector('link[rel="preload"][as="' + as + '"]');
        return link ? link.href : name;
      };
      const fontLoaded = (async () => {
        try {
          const font = new FontFace(FONT, 'url(' + linked('font', 'fivestack-text.woff2') + ')');
          await font.load();
          document.fonts.add(font);
        } catch (e) {
          console.error('fivestack: the game font did not load; writing with the system font', e);
        }
      })();
      const wasm = linked('fetch', 'fivestack.wasm');
      const game = createFivestack({
        locateFile: (name, folder) => (name.endsWith('.wasm') ? wasm : folder + name),
      });
      const lockHeld = await takeLock();
      Module = await game;
      await fontLoaded;  // the game measures its texts in it from its first frame
      const params = new URLSearchParams(location.search);
      const seed = params.has('seed') ? Number(params.get('seed')) : Math.floor(Math.random() * 2 ** 32);
      const [w, h, ratio] = size();
      Module._fs_start(lockHeld ? 1 : 0, seed, w, h, ratio);

      const resized = () => {
        const [nw, nh, nr] = size();
        Module._fs_view(nw, nh, nr);
        poke();
      };
      window.addEventListener('resize', resized);
      if (window.visualViewport) window.visualViewport.addEventListener('resize', resized);

      // Pointers: touch, pen and the mouse's main button, captured on press.
      const at = (e) => {
        const r = canvas.getBoundingClientRect();
        return [e.clientX - r.left, e.clientY - r.top];
      };
      canvas.addEventListener('pointerdown', (e) => {
        if (e.pointerType === 'mouse' && e.button !== 0) return;
        e.preventDefault();
        try {
          canvas.setPointerCapture(e.pointerId);
        } catch (err) {
          // A pointer that cannot be captured still ends on the canvas.
        }
        const [x, y] = at(e);
        Module._fs_pointer(0, e.pointerId, x, y);
        poke();
      });
      canvas.addEventListener('pointerup', (e) => {
        e.preventDefault();
        const [x, y] = at(e);
        Module._fs_pointer(1, e.pointerId, x, y);
        poke();
      });
      canvas.addEventListener('pointercancel', (e) => {
        Module._fs_pointer(2, e.pointerId, 0, 0);
        poke();
      });
      for (const type of ['contextmenu', 'dblclick', 'selectstart', 'gesturestart']) {
        document.addEventListener(type, (e) => e.preventDefault());
      }
      document.addEventListener('touchmove', (e) => {
        if (e.target !== input) e.preventDefault();
      }, { passive: false });

      // The back key: Escape, and the phone's back gesture or button, which
      // walk back through the page's history: one entry is kept in hand.
      window.addEventListener('keydown', (e) => {
        if (e.key === 'Escape' && !e.repeat) {
          e.preventDefault();
          Module._fs_back();
          poke();
        }
      });
      history.pushState({ fivestack: true }, '');
      window.addEventListener('popstate', () => {
        history.pushState({ fivestack: true }, '');
        Module._fs_back();
        poke();
      });

      // The team name through the real input element and the phone's keyboard.
      const typed = () => {
        Module.ccall('fs_input', null, ['string'], [input.value]);
        poke();
      };
      input.addEventListener('compositionstart', () => {
        composing = true;
        input.classList.add('composing');
      });
      input.addEventListener('compositionend', () => {
        composing = false;
        input.classList.remove('composing');
        typed();
      });
      input.addEventListener('input', (e) => {
        if (!composing && !e.isComposing) typed();
      });
      input.addEventListener('keydown', (e) => {
        if (e.key === 'Enter' && !composing) input.blur();  // the keyboard's Done closes it
      });
      document.getElementById('again').addEventListener('click', () => location.reload());

      window.fivestack = {
        ready: true,
        exitCode: null,
        // One driver command line in, its answer out (docs/driver.md).
        drive(line) {
          const answer = JSON.parse(Module.ccall('fs_drive', 'string', ['string'], [line]));
          poke();
          return answer;
        },
        // What the loop did: frames drawn, the last frame's milliseconds, the
        // pictures made, how the store came up and the exit code.
        state() {
          const s = JSON.parse(Module.ccall('fs_state', 'string', [], []));
          s.firstFrameAt = firstFrameAt;
          return s;
        },
        // Draws the stage n more times and gives the milliseconds a frame took
        // (the bench); reading a pixel back makes the canvas finish each frame.
        drawAgain(n) {
          const t0 = performance.now();
          for (let k = 0; k < n; ++k) {
            Module._fs_draw_again(1);
            ctx.getImageData(0, 0, 1, 1);
          }
          return (performance.now() - t0) / Math.max(1, n);
        },
      };
      document.getElementById('loading').classList.remove('shown');
      poke();
    },
  };
  return page;
})();
