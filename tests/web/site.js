// What the browser test and the browser bench share: the built page served on
// a free port of the loopback address, and the Chromium to open it in.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const http = require('node:http');
const { execFileSync } = require('node:child_process');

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

// Serves the files of the folder; anything outside it, or not a file, is 404.
// The server's `folder` may be set to another site (a new build served at the
// same address), and while its `down` is set every request fails as with no
// network at all (counted in `refused`).
function serve(folder) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.ttf': 'font/ttf', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
  const server = http.createServer((req, res) => {
    if (server.down) {
      ++server.refused;
      req.socket.destroy();
      return;
    }
    const root = server.folder;
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  server.folder = folder;
  server.down = false;
  server.refused = 0;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { findChromium, serve };
