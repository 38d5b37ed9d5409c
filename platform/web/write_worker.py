#!/usr/bin/env python3
"""Writes the page's service worker into a published site folder: the worker
(platform/web/service-worker.js) with the build's id and every file of the
build, each with its SHA-256 as a subresource-integrity hash, written in,
and beside it its compressed forms.

The files of the build are those PUBLISHED lists (the list publish_site.py
writes), not whatever the folder holds: a file an older build left there is
not kept. Compressed twins of files (name.gz, name.br), which a server sends
in place of the plain file, are not files of their own to the page, and are
left out. The build id is the hash of those files and of the worker itself,
so any change to the site makes a new worker, which the browser installs and
takes on the next launch. Run it last, over the site as it will be served.

usage: write_worker.py WORKER_TEMPLATE SITE PUBLISHED
"""
import base64
import hashlib
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import publish_site  # noqa: E402  the compressed forms, and whole writes

WORKER = "service-worker.js"
TWINS = (".gz", ".br")


def site_files(site: str, published: str) -> list:
    """The build's files by the list of what was published, each one there."""
    with open(published, encoding="utf-8") as f:
        listed = json.load(f)
    if not isinstance(listed, list) or not all(isinstance(n, str) for n in listed):
        raise SystemExit(f"{published} is not a list of the site's files")
    names = sorted({n for n in listed if n != WORKER and not n.endswith(TWINS)})
    for name in names:
        if not os.path.isfile(os.path.join(site, name)):
            raise SystemExit(f"{site} lacks {name}, which {published} lists")
    return names


def integrity(path: str) -> str:
    with open(path, "rb") as f:
        digest = hashlib.sha256(f.read()).digest()
    return "sha256-" + base64.b64encode(digest).decode("ascii")


def main() -> None:
    if len(sys.argv) != 4:
        raise SystemExit(__doc__.split("usage: ")[1])
    template_path, site, published = sys.argv[1:4]
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    files = [[name, integrity(os.path.join(site, name))] for name in site_files(site, published)]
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
    data = worker.encode("utf-8")
    publish_site.write(out, data)
    forms = dict(publish_site.compressed_forms(data))
    for ext in TWINS:  # a form no longer smaller goes
        if ext in forms:
            publish_site.write(out + ext, forms[ext])
        elif os.path.exists(out + ext):
            os.remove(out + ext)
    print(f"service worker of build {build}: {len(files)} files")


if __name__ == "__main__":
    main()
