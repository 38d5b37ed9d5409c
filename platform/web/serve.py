#!/usr/bin/env python3
"""Serves the built site (scripts/web.sh --serve) to browsers on this machine
and on the network: each file in the smallest form the browser takes (the
Brotli or gzip file publish_site.py wrote beside it, with its
Content-Encoding), files whose names carry a hash of their content kept by
the browser for a year, everything else asked again on every load (the page
and the service worker always: they name the build's files).

With --control FILE, the file says at every request what to serve: the path
of another built site serves that one at the same address (a new build), the
word `down` refuses every request as with no network at all (the connection
closed unanswered, and a line `refused PATH` on the output), nothing (or no
file) serves SITE. The browser test serves its builds so.

usage: serve.py [--port N] [--bind ADDRESS] [--quiet] [--control FILE] SITE
"""
import argparse
import email.utils
import hashlib
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".woff2": "font/woff2",
    ".ttf": "font/ttf",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}
# The forms a file may have beside it, the best first.
ENCODINGS = ((".br", "br"), (".gz", "gzip"))
# A name with the build's hash of the file's content: fivestack.0123456789ab.wasm.
HASHED = re.compile(r"\.[0-9a-f]{12}\.[^/]+$")
FOR_GOOD = "public, max-age=31536000, immutable"
ASK_AGAIN = "no-cache"
# Asked again whatever their names: they name the files of the build.
NEVER_KEPT = {"index.html", "service-worker.js"}
DOWN = "down"


def accepted(header: str) -> set:
    """The codings an Accept-Encoding header takes (a q of 0 refuses one)."""
    taken = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        for p in params.split(";"):
            key, _, value = p.strip().partition("=")
            if key == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            taken.add(name.strip().lower())
    if "*" in taken:
        taken.update(coding for _, coding in ENCODINGS)
    return taken


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open between requests: a phone on a slow network pays
    # its latency once, not once a file. Every answer says its length.
    protocol_version = "HTTP/1.1"

    def __init__(self, *args, directory, control=None, **kwargs):
        self.site = directory
        self.control = control
        super().__init__(*args, directory=directory, **kwargs)

    def controlled(self) -> bool:
        """Reads the control file: False when requests are refused, else
        True with the folder to serve set."""
        try:
            with open(self.control, encoding="utf-8") as f:
                said = f.read().strip()
        except OSError:
            said = ""
        if said == DOWN:
            return False
        self.directory = said or self.site
        return True

    def send_head(self):
        if self.control and not self.controlled():
            print(f"refused {self.path}", flush=True)
            self.close_connection = True
            return None
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                self.send_response(301)
                self.send_header("Location", self.path.split("?", 1)[0] + "/")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "Not found")
            return None

        taken = accepted(self.headers.get("Accept-Encoding", ""))
        chosen, coding = path, None
        for ext, name in ENCODINGS:
            if name in taken and os.path.isfile(path + ext):
                chosen, coding = path + ext, name
                break
        try:
            f = open(chosen, "rb")
        except OSError:
            self.send_error(404, "Not found")
            return None
        stat = os.fstat(f.fileno())
        tag = '"' + hashlib.sha1(
            f"{chosen}|{stat.st_size}|{stat.st_mtime_ns}".encode()).hexdigest()[:20] + '"'
        kept = HASHED.search(path) and os.path.basename(path) not in NEVER_KEPT
        cache = FOR_GOOD if kept else ASK_AGAIN
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            f.close()
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", cache)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None

        self.send_response(200)
        ext = os.path.splitext(path)[1].lower()
        self.send_header("Content-Type", TYPES.get(ext) or self.guess_type(path))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", cache)
        self.end_headers()
        return f

    def list_directory(self, path):  # the site's folders are not listed
        self.send_error(404, "Not found")
        return None


def main() -> int:
    parser = argparse.ArgumentParser(description="Serves the built site, compressed.")
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="", help="the address to listen on (all by default)")
    parser.add_argument("--quiet", action="store_true", help="no line for each request")
    parser.add_argument("--control", help="a file saying what to serve at each request: "
                        "another site's folder, `down`, or nothing for SITE")
    args = parser.parse_args()
    site = os.path.abspath(args.site)
    control = os.path.abspath(args.control) if args.control else None
    if not os.path.isfile(os.path.join(site, "index.html")):
        print(f"serve.py: {site} holds no index.html (scripts/web.sh builds it)", file=sys.stderr)
        return 1

    if args.quiet:
        SiteHandler.log_message = lambda *a: None

    def handler(*a, **k):
        return SiteHandler(*a, directory=site, control=control, **k)

    server = http.server.ThreadingHTTPServer((args.bind, args.port), handler)
    # The port as its own line, first, for a program that started this one with --port 0.
    print(f"serving {site} on port {server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
