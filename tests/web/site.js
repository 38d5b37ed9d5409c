// What the browser test and the browser bench share: the built page served on
// a free port of the loopback address, and the Chromium to open it in.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawn } = require('node:child_process');

// Chromium from the CHROMIUM setting or the PATH; null when there is none.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch (e) {
      // not on PATH under this name
    }
  }
  return null;
}

// Serves the folder on a free port of the loopback address with the site's
// own server (platform/web/serve.py, as scripts/web.sh --serve does), or with
// `plain` with Python's plain file server, as the page was served before it
// was compressed. Resolves to { port, close() }; the site's own server also
// has `folder`, which may be set to another built site (a new build served at
// the same address), `down`, which while set refuses every request as with no
// network at all, and `refused`, the count of requests refused so (serve.py
// is told through its control file).
function serve(folder, { plain = false } = {}) {
  const python = fs.existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
  const server = path.join(__dirname, '..', '..', 'platform', 'web', 'serve.py');
  const controls = plain ? null : fs.mkdtempSync(path.join(os.tmpdir(), 'fivestack-serve-'));
  const control = controls && path.join(controls, 'control');
  const state = { folder: path.resolve(folder), down: false };
  const tell = () => {  // written whole, so serve.py never reads half of it
    fs.writeFileSync(control + '.part', state.down ? 'down\n' : state.folder + '\n');
    fs.renameSync(control + '.part', control);
  };
  if (control) tell();
  return new Promise((resolve, reject) => {
    const args = plain
      ? ['-u', '-c', 'import functools, http.server, sys\n' +
         'class Quiet(http.server.SimpleHTTPRequestHandler):\n' +
         '    def log_message(self, *a): pass\n' +
         'h = functools.partial(Quiet, directory=sys.argv[1])\n' +
         's = http.server.ThreadingHTTPServer(("127.0.0.1", 0), h)\n' +
         'print("serving on port", s.server_address[1], flush=True)\n' +
         's.serve_forever()', folder]
      : [server, '--bind', '127.0.0.1', '--port', '0', '--quiet', '--control', control, folder];
    const child = spawn(python, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    let served = null;
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', (chunk) => {
      out += chunk;
      if (!served) {
        const m = /port (\d+)/.exec(out);
        if (!m) return;
        served = {
          port: Number(m[1]),
          refused: 0,
          get folder() { return state.folder; },
          set folder(f) { state.folder = path.resolve(f); tell(); },
          get down() { return state.down; },
          set down(d) { state.down = Boolean(d); tell(); },
          close: () => {
            child.kill();
            if (controls) fs.rmSync(controls, { recursive: true, force: true });
          },
        };
        out = out.slice(out.indexOf('\n', m.index) + 1);
        resolve(served);
      }
      // One line for each request serve.py refused.
      const lines = out.split('\n');
      out = lines.pop();
      served.refused += lines.filter((l) => l.startsWith('refused ')).length;
    });
    child.on('exit', (code) => {
      if (!served) reject(new Error('the server ended (' + code + ') before serving'));
    });
  });
}

module.exports = { findChromium, serve };
