#!/usr/bin/env python3
"""The browser build's site as the build publishes it and serve.py serves it
(platform/web/publish_site.py, platform/web/serve.py): files under the hashes
of their contents with the page pointing at them, their compressed forms, an
earlier build's files gone, files under their own names beside them; the
service worker written over what was published; each file sent in the form
the browser takes, hashed names kept for good and the page and the worker
asked again; the server switched to another build, or refusing every request.
"""
import gzip
import base64
import hashlib
import http.client
import json
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "platform", "web"))
import publish_site  # noqa: E402
import serve  # noqa: E402

WEB = os.path.join(HERE, "..", "platform", "web")

# Bytes that do not compress, as a WOFF2 font's.
PACKED = b"".join(hashlib.sha256(bytes([i])).digest() for i in range(64))
PAGE = """<!doctype html>
<link rel="preload" href="game.wasm" as="fetch" crossorigin>
<link rel="preload" href="text.woff2" as="font" crossorigin>
<script src="game.js"></script>
"""


class Site(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.site = os.path.join(self.root, "site")
        self.page = self.source("index.html", PAGE.encode())

    def tearDown(self):
        self.folder.cleanup()

    def source(self, name, data):
        path = os.path.join(self.root, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def publish(self, wasm, script=b"var game = 1;\n" * 400):
        files = [self.source("game.wasm", wasm), self.source("game.js", script),
                 self.source("text.ttf", PACKED) + "=text.woff2"]
        return publish_site.publish(self.site, self.page, files)

    def read(self, name):
        with open(os.path.join(self.site, name), "rb") as f:
            return f.read()

    def test_published_names_point_and_compress(self):
        wasm = b"\0asm" + b"\1\2\3\4" * 4000
        names = self.publish(wasm)
        page = self.read("index.html").decode()
        hashed = [n for n in names if n.startswith("game.") and n.endswith(".wasm")]
        self.assertEqual(len(hashed), 1, names)
        self.assertRegex(hashed[0], r"^game\.[0-9a-f]{12}\.wasm$")
        self.assertIn(f'"{hashed[0]}"', page)
        self.assertNotIn('"game.wasm"', page)
        self.assertRegex(page, r'"text\.[0-9a-f]{12}\.ttf"')  # the font under its real kind
        self.assertEqual(gzip.decompress(self.read(hashed[0] + ".gz")), wasm)
        if publish_site.brotli is not None:
            self.assertEqual(publish_site.brotli.decompress(self.read(hashed[0] + ".br")), wasm)
        # Bytes that do not compress keep no compressed form.
        font = [n for n in names if n.startswith("text.")]
        self.assertEqual(len(font), 1, names)

        # The same content, the same names; a new build's content, new names,
        # and the earlier build's files (and a file under a plain name) gone.
        self.assertEqual(self.publish(wasm), names)
        with open(os.path.join(self.site, "game.wasm"), "wb") as f:
            f.write(b"an older build's")
        again = self.publish(wasm + b"\5")
        self.assertNotEqual([n for n in again if n.endswith(".wasm")], hashed)
        left = sorted(os.listdir(self.site))
        self.assertEqual(left, sorted(again))

    def test_fixed_names_and_the_worker_of_what_was_published(self):
        manifest = self.source("manifest.webmanifest", b'{"name": "Fivestack"}' * 20)
        names = publish_site.publish(
            self.site, self.page,
            [self.source("game.wasm", b"\0asm" * 900), self.source("game.js", b"x;" * 900),
             self.source("text.ttf", PACKED) + "=text.woff2"], fixed=[manifest])
        self.assertIn("manifest.webmanifest", names)
        self.assertIn("manifest.webmanifest.gz", names)
        with open(os.path.join(self.site, "stale.js"), "w") as f:  # an older build's leftover
            f.write("old")
        listed = os.path.join(self.root, "site.published.json")
        with open(listed) as f:
            self.assertEqual(json.load(f), sorted(names))

        worker = os.path.join(WEB, "service-worker.js")
        run = subprocess.run([sys.executable, os.path.join(WEB, "write_worker.py"), worker,
                              self.site, listed], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        text = self.read("service-worker.js").decode()
        files = json.loads(text[text.index("const FILES = ") + 14:text.index("];") + 1]
                           .replace(",\n]", "]"))
        want = sorted(n for n in names if not n.endswith((".br", ".gz")))
        self.assertEqual([name for name, _ in files], want)  # no twins, no stale file
        for name, integrity in files:
            digest = base64.b64encode(hashlib.sha256(self.read(name)).digest()).decode()
            self.assertEqual(integrity, "sha256-" + digest, name)
        self.assertRegex(text, r"const BUILD = '[0-9a-f]{16}';")
        self.assertEqual(gzip.decompress(self.read("service-worker.js.gz")).decode(), text)

        # A list naming a file the folder does not hold writes no worker.
        os.remove(os.path.join(self.site, "manifest.webmanifest"))
        run = subprocess.run([sys.executable, os.path.join(WEB, "write_worker.py"), worker,
                              self.site, listed], capture_output=True, text=True)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("manifest.webmanifest", run.stderr)

    def test_a_page_without_the_file_fails(self):
        self.page = self.source("index.html", b"<!doctype html>\n")
        with self.assertRaises(SystemExit):
            self.publish(b"\0asm")


class Serving(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = cls.folder.name
        site = os.path.join(root, "site")
        page = os.path.join(root, "index.html")
        with open(page, "w") as f:
            f.write(PAGE)
        files = []
        for name, data in (("game.wasm", b"\0asm" + b"\7" * 5000), ("game.js", b"x;" * 900),
                           ("text.woff2", PACKED)):
            path = os.path.join(root, name)
            with open(path, "wb") as f:
                f.write(data)
            files.append(path)
        cls.names = publish_site.publish(site, page, files)
        cls.wasm = next(n for n in cls.names if n.endswith(".wasm"))
        with open(os.path.join(site, "service-worker.js"), "w") as f:
            f.write("// the worker\n")
        # Another build, which the control file may switch to.
        cls.other = os.path.join(root, "other")
        os.makedirs(cls.other)
        with open(os.path.join(cls.other, "index.html"), "w") as f:
            f.write("<!doctype html>\nthe other build\n")
        cls.control = os.path.join(root, "control")
        serve.SiteHandler.log_message = lambda *a: None

        def handler(*a, **k):
            return serve.SiteHandler(*a, directory=site, control=cls.control, **k)

        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.folder.cleanup()

    def get(self, path, **headers):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1])
        try:
            connection.request("GET", path, headers=headers)
            r = connection.getresponse()
            return r.status, {k.lower(): v for k, v in r.getheaders()}, r.read()
        finally:
            connection.close()

    def test_forms_by_what_the_browser_takes(self):
        cases = [
            ("br, gzip", "br" if publish_site.brotli is not None else "gzip"),
            ("gzip, deflate", "gzip"),
            ("br;q=0, gzip;q=0.5", "gzip"),
            ("identity", None),
            ("", None),
        ]
        for accept, want in cases:
            with self.subTest(accept=accept):
                status, h, body = self.get("/" + self.wasm, **{"Accept-Encoding": accept})
                self.assertEqual(status, 200)
                self.assertEqual(h.get("content-encoding"), want)
                self.assertEqual(h["content-type"], "application/wasm")
                self.assertEqual(int(h["content-length"]), len(body))
                self.assertIn("Accept-Encoding", h["vary"])
                if want == "gzip":
                    body = gzip.decompress(body)
                elif want == "br":
                    body = publish_site.brotli.decompress(body)
                self.assertEqual(body, b"\0asm" + b"\7" * 5000)

    def test_cache_lifetimes_and_answers(self):
        status, h, _ = self.get("/" + self.wasm)
        self.assertEqual(h["cache-control"], serve.FOR_GOOD)
        status, h, body = self.get("/")
        self.assertEqual((status, h["cache-control"]), (200, serve.ASK_AGAIN))
        self.assertIn(b"<!doctype html>", body)
        status, again, _ = self.get("/", **{"If-None-Match": h["etag"]})
        self.assertEqual(status, 304)
        status, h, _ = self.get("/service-worker.js")
        self.assertEqual((status, h["cache-control"]), (200, serve.ASK_AGAIN))
        for missing in ("/nothing.js", "/%2e%2e/%2e%2e/etc/passwd", "/sub/"):
            with self.subTest(path=missing):
                self.assertEqual(self.get(missing)[0], 404)

    def tell(self, said):
        with open(self.control, "w") as f:
            f.write(said)

    def test_the_control_file_switches_the_build_and_takes_the_site_down(self):
        try:
            self.tell(self.other + "\n")
            status, _, body = self.get("/")
            self.assertEqual((status, body), (200, b"<!doctype html>\nthe other build\n"))
            self.assertEqual(self.get("/" + self.wasm)[0], 404)  # not the other build's

            self.tell("down\n")
            with self.assertRaises((http.client.HTTPException, ConnectionError)):
                self.get("/")

            self.tell("")
            status, _, body = self.get("/")
            self.assertEqual(status, 200)
            self.assertIn(b"game.", body)
        finally:
            os.remove(self.control)
        self.assertEqual(self.get("/" + self.wasm)[0], 200)  # no file: the site itself


if __name__ == "__main__":
    unittest.main()
