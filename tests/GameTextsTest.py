#!/usr/bin/env python3
"""The finding of the texts the game can show (platform/web/game_texts.py):
string literals of C++ and of scripts, and a page's texts, with comments,
character literals and include lines left out; and the font check naming the
text and the character whose glyph is missing.

usage: GameTextsTest.py FONT   (the game's font, which the check's fonts are cut from)
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
WEB = os.path.join(HERE, "..", "platform", "web")
sys.path.insert(0, WEB)
import game_texts  # noqa: E402

FONT = sys.argv.pop(1) if len(sys.argv) > 1 else "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def cpp(source):
    return [t for t, _ in game_texts.cpp_literals(source)]


class Literals(unittest.TestCase):
    def test_cpp(self):
        cases = [
            ('x = "a"; // "in a comment"', ["a"]),
            ('/* "in a block\n comment" */ y = "b";', ["b"]),
            ('#include "platform/runtime/Node.h"\nz = "c";', ["c"]),
            ('s = "line\\n\\"quoted\\"\\t";', ['line\n"quoted"\t']),
            ('r = R"(raw "quoted" \\n)";', ['raw "quoted" \\n']),
            ('r = R"x(a )" b)x";', ['a )" b']),
            ('u = u8"确定";', ["确定"]),
            ('b = "\\xE7\\xA1\\xAE\\u5B9A";', ["确定"]),
            ("q = '\"'; after = \"d\";", ["d"]),
            ("n = 1'000'000; t = \"e\";", ["e"]),
            ('joined = "f" "g";', ["f", "g"]),
            ('m = "  K";', ["  K"]),
        ]
        for source, want in cases:
            with self.subTest(source=source):
                self.assertEqual(cpp(source), want)

    def test_cpp_lines(self):
        source = '// one\n/* two\nthree */\nx = "four";\n'
        self.assertEqual(list(game_texts.cpp_literals(source)), [("four", 4)])

    def test_js(self):
        source = "// 'not this'\nconst a = 'one' + \"two\" + `three${x + 1}four`; /* 'no' */"
        self.assertEqual([t for t, _ in game_texts.js_literals(source)],
                         ["one", "two", "three", "four"])

    def test_html(self):
        source = ("<style>p { content: \"styled\" }</style>\n<div class=\"box\"><h2>Play "
                  "&amp; win</h2>\n<!-- a note --><p>Come back…</p></div>"
                  "<script>const s = 'scripted';</script>"
                  '\n<div id="kept" role="status">This browser may clear\nyour career.</div>')
        self.assertEqual([t for t, _ in game_texts.html_texts(source)],
                         ["Play & win", "Come back…", "This browser may clear\nyour career."])

    def test_characters_hold_ascii_and_no_controls(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "Texts.cpp")
            with open(path, "w", encoding="utf-8") as f:
                f.write('const char* t = "胜\\n败";\n')
            chars = game_texts.characters([folder])
        self.assertIn("胜", chars)
        self.assertIn("败", chars)
        self.assertNotIn("\n", chars)
        for ch in "09 .K%":
            self.assertIn(ch, chars)


class Check(unittest.TestCase):
    def cut(self, folder, chars):
        """A font with the glyphs of `chars` only, cut from the game's font."""
        chars_file = os.path.join(folder, "chars.txt")
        with open(chars_file, "w", encoding="utf-8") as f:
            f.write(chars)
        out = os.path.join(folder, "cut.ttf")
        subprocess.run([sys.executable, os.path.join(WEB, "subset_font.py"), FONT, chars_file, out],
                       check=True, capture_output=True)
        return out

    def test_missing_glyph_named_with_its_text_and_place(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "Texts.cpp")
            with open(source, "w", encoding="utf-8") as f:
                f.write('// "确" in a comment is not shown\nconst char* ok = "确定";\n')
            cut = self.cut(folder, game_texts.ASCII + "确")
            faults = game_texts.check(cut, [source])
            self.assertEqual(len(faults), 1, faults)
            self.assertIn(f"{source}:2", faults[0])
            self.assertIn("U+5B9A", faults[0])
            self.assertNotIn("U+786E", faults[0])

            whole = self.cut(folder, game_texts.characters([source]))
            self.assertEqual(game_texts.check(whole, [source]), [])

    def test_a_font_without_ascii_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            cut = self.cut(folder, "确定")
            faults = game_texts.check(cut, [])
            self.assertTrue(any("U+0030" in f for f in faults), faults)


if __name__ == "__main__":
    unittest.main()
