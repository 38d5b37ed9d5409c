#!/usr/bin/env python3
"""Writes the part of a font the game draws with: the glyphs of the
characters in CHARS (a UTF-8 text file, game_texts.py writes it) and nothing
else, as WOFF2 when OUT ends in .woff2 (Brotli inside; Debian's
python3-brotli) and as a plain TrueType font otherwise. The first font of a
collection (.ttc) is taken. A character the font has no glyph for is named on
the way; the font check (game_texts.py check) fails on it.

usage: subset_font.py FONT CHARS OUT
"""
import sys

from fontTools import subset  # Debian's python3-fonttools
from fontTools.ttLib import TTFont


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    source, chars_file, out = sys.argv[1:]
    with open(chars_file, encoding="utf-8") as f:
        chars = {ch for ch in f.read() if ch >= " "}
    # The source font's own time stamp is kept, so the same glyphs make the same file.
    font = TTFont(source, fontNumber=0, recalcTimestamp=False)
    have = {chr(c) for c in font.getBestCmap()}
    for ch in sorted(chars - have):
        print(f"subset_font: {source} has no glyph for U+{ord(ch):04X} {ch!r}", file=sys.stderr)

    options = subset.Options()
    options.flavor = "woff2" if out.endswith(".woff2") else None
    options.hinting = False  # the page draws at the phone's pixel density, unhinted
    options.name_IDs = ["*"]  # the font's names, copyright and licence stay with it
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # the font editor's time stamps
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(ch) for ch in chars))
    subsetter.subset(font)
    subset.save_font(font, out, options)
    return 0


if __name__ == "__main__":
    sys.exit(main())
