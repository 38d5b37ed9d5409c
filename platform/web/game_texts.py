#!/usr/bin/env python3
"""The texts the game can show, found in its sources: every string literal of
the C++ sources (the content tables, the rules, the screens, the pictures that
write a text) and of the page's script, and the page's own texts in
index.html. The browser build writes the characters of these texts (with every
printable ASCII character, which numbers and typed Latin names need) for the
font subset it ships; the check lists every text that has a character the
subset has no glyph for.

usage:
  game_texts.py chars OUT SOURCE...    the characters, in one UTF-8 line
  game_texts.py check FONT SOURCE...   every text with a glyph missing from FONT
A SOURCE is a file or a folder (its .cpp, .h, .js and .html files, at any depth).
"""
import html
import os
import re
import sys

EXTENSIONS = (".cpp", ".h", ".js", ".html")
# Numbers, money, percentages and team names typed with Latin keys.
ASCII = "".join(chr(c) for c in range(0x20, 0x7F))


def _unescape_cpp(body: str) -> str:
    """The characters a C++ literal's body stands for (its escapes resolved;
    \\x and octal escapes are bytes of the UTF-8 text)."""
    out = bytearray()
    i = 0
    simple = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "a": "\a", "b": "\b", "f": "\f",
              "v": "\v", "\\": "\\", "'": "'", '"': '"', "?": "?"}
    while i < len(body):
        c = body[i]
        if c != "\\" or i + 1 == len(body):
            out += c.encode("utf-8")
            i += 1
            continue
        e = body[i + 1]
        if e in "uU":
            n = 4 if e == "u" else 8
            out += chr(int(body[i + 2:i + 2 + n], 16)).encode("utf-8")
            i += 2 + n
        elif e == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(int(m.group(0), 16) & 0xFF)
            i += 2 + len(m.group(0))
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(int(m.group(0), 8) & 0xFF)
            i += 1 + len(m.group(0))
        else:
            out += simple.get(e, e).encode("utf-8")
            i += 2
    return out.decode("utf-8", errors="replace")


def cpp_literals(source: str):
    """(text, line) of every string literal of a C++ source, leaving out
    comments, character literals and the file names of #include lines."""
    i, line, n = 0, 1, len(source)
    at_line_start = True
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r":
            i += 1
            continue
        if at_line_start and re.match(r"#\s*include\b", source[i:i + 32]):
            end = source.find("\n", i)
            i = n if end < 0 else end
            continue
        at_line_start = False
        if source.startswith("//", i):
            end = source.find("\n", i)
            i = n if end < 0 else end
            continue
        if source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(', source[i:i + 24])
        if raw and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            start = i + raw.end()
            end = source.find(close, start)
            end = n if end < 0 else end
            yield source[start:end], line
            line += source.count("\n", i, end)
            i = end + len(close)
            continue
        if c == '"':
            j = i + 1
            while j < n and source[j] != '"' and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            yield _unescape_cpp(source[i + 1:j]), line
            i = j + 1
            continue
        if c == "'":
            # A character literal, or a digit separator (1'000) inside a number.
            if i > 0 and source[i - 1].isalnum() and not re.match(r"(u8|u|U|L)$", source[i - 2:i]):
                i += 1
                continue
            j = i + 1
            while j < n and source[j] != "'" and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
            continue
        i += 1


def js_literals(source: str):
    """(text, line) of every string literal of a script ('...', "..." and the
    fixed parts of `...`), leaving out comments."""
    i, line, n = 0, 1, len(source)
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if source.startswith("//", i):
            end = source.find("\n", i)
            i = n if end < 0 else end
            continue
        if source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
            continue
        if c in "'\"`":
            j = i + 1
            parts = []
            start = j
            while j < n and source[j] != c and (c == "`" or source[j] != "\n"):
                if source[j] == "\\":
                    j += 2
                elif c == "`" and source.startswith("${", j):
                    parts.append(source[start:j])
                    depth = 1
                    j += 2
                    while j < n and depth:
                        depth += {"{": 1, "}": -1}.get(source[j], 0)
                        j += 1
                    start = j
                else:
                    j += 1
            parts.append(source[start:j])
            for p in parts:
                yield _unescape_cpp(p), line
            line += source.count("\n", i, j)
            i = j + 1
            continue
        i += 1


def html_texts(source: str):
    """(text, line) of every text a page shows: what stands between its tags,
    leaving out its styles and scripts."""
    for m in re.finditer(r"<(style|script)\b.*?</\1\s*>|<!--.*?-->|<[^>]*>|([^<]+)", source,
                         re.S | re.I):
        if m.group(2) and m.group(2).strip():
            yield html.unescape(m.group(2)).strip(), source.count("\n", 0, m.start()) + 1


def source_files(sources):
    for s in sources:
        if os.path.isdir(s):
            for folder, _, names in sorted(os.walk(s)):
                for name in sorted(names):
                    if name.endswith(EXTENSIONS):
                        yield os.path.join(folder, name)
        else:
            yield s


def texts(sources):
    """(text, where) of every text the game can show."""
    for path in source_files(sources):
        with open(path, encoding="utf-8") as f:
            source = f.read()
        if path.endswith(".html"):
            found = html_texts(source)
        elif path.endswith(".js"):
            found = js_literals(source)
        else:
            found = cpp_literals(source)
        for text, line in found:
            if text:
                yield text, f"{path}:{line}"


def shown(ch: str) -> bool:
    """Whether a character is drawn with a glyph (line breaks and other
    controls are not)."""
    return ch >= " " and not (0x7F <= ord(ch) < 0xA0) and ch not in "\u200b\ufeff"


def characters(sources) -> str:
    found = set(ASCII)
    for text, _ in texts(sources):
        found.update(ch for ch in text if shown(ch))
    return "".join(sorted(found))


def font_characters(path: str) -> set:
    from fontTools.ttLib import TTFont  # Debian's python3-fonttools

    font = TTFont(path, fontNumber=0, lazy=True)
    return {chr(c) for c in font.getBestCmap()}


def check(font: str, sources) -> list:
    """One line for every text with a character the font has no glyph for."""
    have = font_characters(font)
    faults = []
    for ch in ASCII:
        if ch not in have:
            faults.append(f"{font}: no glyph for U+{ord(ch):04X} {ch!r}, "
                          "which numbers and names need")
    for text, where in texts(sources):
        missing = sorted({ch for ch in text if shown(ch) and ch not in have})
        if missing:
            glyphs = ", ".join(f"U+{ord(ch):04X} {ch!r}" for ch in missing)
            faults.append(f"{where}: {text!r} has no glyph for {glyphs}")
    return faults


def main() -> int:
    if len(sys.argv) < 4 or sys.argv[1] not in ("chars", "check"):
        print(__doc__, file=sys.stderr)
        return 2
    command, target, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    if command == "chars":
        text = characters(sources)
        os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            f.write(text + "\n")
        return 0
    faults = check(target, sources)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} texts the game can show have glyphs missing from {target}")
        return 1
    print(f"every text the game can show has its glyphs in {target}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
