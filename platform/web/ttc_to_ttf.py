#!/usr/bin/env python3
"""Writes one font of a TrueType collection (.ttc) as a font file of its own
(.ttf). Browsers load single fonts only, and the game's font ships as a
collection, so the browser build copies its first font beside the page.

usage: ttc_to_ttf.py COLLECTION OUT [INDEX]
"""
import struct
import sys


def extract(data: bytes, index: int) -> bytes:
    if data[:4] != b"ttcf":
        return data  # already a single font
    count = struct.unpack(">I", data[8:12])[0]
    if not 0 <= index < count:
        raise SystemExit(f"the collection holds {count} fonts, not {index + 1}")
    start = struct.unpack(">I", data[12 + 4 * index:16 + 4 * index])[0]
    version, tables = struct.unpack(">IH", data[start:start + 6])
    records = []
    for k in range(tables):
        at = start + 12 + 16 * k
        tag, checksum, offset, length = struct.unpack(">4sIII", data[at:at + 16])
        records.append((tag, checksum, offset, length))
    records.sort(key=lambda r: r[0])
    power = 1
    while power * 2 <= tables:
        power *= 2
    head = struct.pack(">IHHHH", version, tables, power * 16, power.bit_length() - 1,
                       tables * 16 - power * 16)
    body = bytearray()
    directory = bytearray()
    offset = 12 + 16 * tables
    for tag, checksum, old, length in records:
        directory += struct.pack(">4sIII", tag, checksum, offset + len(body), length)
        body += data[old:old + length]
        body += b"\0" * (-len(body) % 4)  # tables start on four-byte boundaries
    return head + bytes(directory) + bytes(body)


def main() -> None:
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    index = int(sys.argv[3]) if len(sys.argv) == 4 else 0
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    out = extract(data, index)
    with open(sys.argv[2], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
