#!/usr/bin/env python3
"""Writes the page's service worker into a built site folder: the worker
(platform/web/service-worker.js) with the build's id and every file of the
site, each with its SHA-256 as a subresource-integrity hash, written in.

The build id is the hash of those files and of the worker itself, so any
change to the site makes a new worker, which the browser installs and takes
on the next launch. Run it last, on the folder as it will be served: files
added after it are not kept for playing offline. Compressed twins of files
(name.gz, name.br), which a server sends in place of the plain file, are not
files of their own to the page, and are left out.

usage: write_worker.py WORKER_TEMPLATE SITE
"""
import base64
import hashlib
import json
import os
import sys

WORKER = "service-worker.js"
TWINS = (".gz", ".br")


def site_files(site: str) -> list:
    names = []
    for folder, _, files in os.walk(site):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if rel == WORKER or rel.endswith(TWINS) or rel.endswith(".tmp"):
                continue
            names.append(rel)
    return sorted(names)


def integrity(path: str) -> str:
    with open(path, "rb") as f:
        digest = hashlib.sha256(f.read()).digest()
    return "sha256-" + base64.b64encode(digest).decode("ascii")


def main() -> None:
    if len(sys.argv) != 3:
        raise SystemExit(__doc__.split("usage: ")[1])
    template_path, site = sys.argv[1], sys.argv[2]
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    files = [[name, integrity(os.path.join(site, name))] for name in site_files(site)]
    if not any(name == "index.html" for name, _ in files):
        raise SystemExit(f"{site} holds no index.html: not a built site")
    build = hashlib.sha256(json.dumps([template, files]).encode("utf-8")).hexdigest()[:16]

    worker = template
    for placeholder, value in (("const BUILD = 'unbuilt';", f"const BUILD = '{build}';"),
                               ("const FILES = [];", "const FILES = [\n" +
                                ",\n".join("  " + json.dumps(f) for f in files) + ",\n];")):
        if placeholder not in worker:
            raise SystemExit(f"{template_path} lacks `{placeholder}`")
        worker = worker.replace(placeholder, value, 1)
    out = os.path.join(site, WORKER)
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write(worker)
    os.replace(out + ".tmp", out)
    print(f"service worker of build {build}: {len(files)} files")


if __name__ == "__main__":
    main()
