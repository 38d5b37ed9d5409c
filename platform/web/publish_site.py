#!/usr/bin/env python3
"""Publishes the page into SITE: every FILE under a name that carries a hash
of its content (fivestack.wasm as fivestack.<hash>.wasm), so that a browser
may keep it for good and a new build never mixes with an old one; the page
(PAGE, index.html) with its references to those files renamed, under its own
name; and beside each of them its gzip form (.gz) and, with Debian's
python3-brotli, its Brotli form (.br), where they are smaller. serve.py sends
a browser the smallest form it takes; any other server sends the files as
they are. A FIXED file (the web app manifest, its icons) is published under
its own name, as something outside the page names it. What an earlier run
published and this one did not is removed, and so is a file under the plain
name of one published here (an older build's). Every name published, with
the compressed forms, is listed in SITE.published.json beside SITE (what the
service worker keeps, and what the next run cleans up after).

usage: publish_site.py SITE PAGE FILE[=NAME]... [--fixed FIXED...]
NAME is how the page refers to FILE (its own name when left out).
"""
import argparse
import gzip
import hashlib
import json
import os
import sys

try:
    import brotli  # Debian's python3-brotli
except ImportError:
    brotli = None

HASH_DIGITS = 12
# A compressed form is kept only when it saves at least this share of the file
# (a WOFF2 font is compressed already).
LEAST_SAVING = 0.05
LIST = ".published.json"  # what the last run published, for the next to clean up


def hashed_name(name: str, data: bytes) -> str:
    stem, dot, ext = name.partition(".")
    digest = hashlib.sha256(data).hexdigest()[:HASH_DIGITS]
    return f"{stem}.{digest}{dot}{ext}"


def write(path: str, data: bytes) -> None:
    """Writes the file whole or not at all, and leaves an unchanged file alone."""
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    temp = path + ".part"
    with open(temp, "wb") as f:
        f.write(data)
    os.replace(temp, path)


def compressed_forms(data: bytes):
    forms = {".gz": gzip.compress(data, compresslevel=9, mtime=0)}
    if brotli is not None:
        forms[".br"] = brotli.compress(data, quality=11)
    for ext, packed in forms.items():
        if len(packed) <= len(data) * (1 - LEAST_SAVING):
            yield ext, packed


def publish(site: str, page: str, files, fixed=()) -> list:
    os.makedirs(site, exist_ok=True)
    with open(page, encoding="utf-8") as f:
        html = f.read()
    out = {}  # name in the site -> content
    for entry in files:
        path, _, name = entry.partition("=")
        name = name or os.path.basename(path)
        with open(path, "rb") as f:
            data = f.read()
        published = hashed_name(os.path.basename(path), data)
        quoted = f'"{name}"'
        if quoted not in html:
            raise SystemExit(f"publish_site: {page} does not refer to {quoted}")
        html = html.replace(quoted, f'"{published}"')
        out[published] = data
    for path in fixed:
        with open(path, "rb") as f:
            out[os.path.basename(path)] = f.read()
    out[os.path.basename(page)] = html.encode("utf-8")

    names = []
    for name, data in out.items():
        write(os.path.join(site, name), data)
        names.append(name)
        for ext, packed in compressed_forms(data):
            write(os.path.join(site, name + ext), packed)
            names.append(name + ext)
        for ext in (".gz", ".br"):  # a form no longer smaller goes
            if name + ext not in names and os.path.exists(os.path.join(site, name + ext)):
                os.remove(os.path.join(site, name + ext))

    listed = os.path.join(site, "..", os.path.basename(site) + LIST)
    try:
        with open(listed, encoding="utf-8") as f:
            before = json.load(f)
    except (OSError, ValueError):
        before = []
    # A file under the plain name of one published here is an older build's.
    before += [os.path.basename(entry.partition("=")[0]) for entry in files]
    for name in before:
        if isinstance(name, str) and name not in names and os.sep not in name:
            try:
                os.remove(os.path.join(site, name))
            except FileNotFoundError:
                pass
    with open(listed, "w", encoding="utf-8") as f:
        json.dump(sorted(names), f)
    return names


def main() -> int:
    parser = argparse.ArgumentParser(description="Publishes the page's site.")
    parser.add_argument("site")
    parser.add_argument("page")
    parser.add_argument("files", nargs="+", metavar="FILE[=NAME]")
    parser.add_argument("--fixed", nargs="+", default=[], metavar="FIXED",
                        help="files published under their own names")
    args = parser.parse_intermixed_args()
    publish(args.site, args.page, args.files, args.fixed)
    return 0


if __name__ == "__main__":
    sys.exit(main())
