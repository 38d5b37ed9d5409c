// What the browser test and the browser bench share: the built page served on
// a free port of the loopback address, and the Chromium to open it in.
'use strict';

const fs = require('node:fs');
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
// was compressed. Resolves to { port, close() }.
function serve(folder, { plain = false } = {}) {
  const python = fs.existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
  const server = path.join(__dirname, '..', '..', 'platform', 'web', 'serve.py');
  return new Promise((resolve, reject) => {
    const args = plain
      ? ['-u', '-c', 'import functools, http.server, sys\n' +
         'class Quiet(http.server.SimpleHTTPRequestHandler):\n' +
         '    def log_message(self, *a): pass\n' +
         'h = functools.partial(Quiet, directory=sys.argv[1])\n' +
         's = http.server.ThreadingHTTPServer(("127.0.0.1", 0), h)\n' +
         'print("serving on port", s.server_address[1], flush=True)\n' +
         's.serve_forever()', folder]
      : [server, '--bind', '127.0.0.1', '--port', '0', '--quiet', folder];
    const child = spawn(python, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /port (\d+)/.exec(out);
      if (m) {
        child.stdout.removeAllListeners('data');
        resolve({ port: Number(m[1]), close: () => child.kill() });
      }
    });
    child.on('exit', (code) => reject(new Error('the server ended (' + code + ') before serving')));
  });
}

module.exports = { findChromium, serve };
