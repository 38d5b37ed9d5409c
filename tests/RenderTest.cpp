/*
 * Checks the painter by the pixels it leaves, the wrapping, fitting and caching of text, and the
 * way the SDL window turns queued events into taps, keys and typed text. The picture checks take
 * one path: a draw list, built by hand or taken from a Runtime, goes into a Shot, which renders it
 * to a PNG, reads that back and lets single pixels be compared or inked ones be counted. The
 * wrapping and fitting tables call the layout functions with made-up character widths, so their
 * results depend on no font. The tests that paint text directly keep a strict order: the painter
 * goes before its renderer, and the renderer before its surface.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Cat.h"
#include "platform/render/Painter.h"
#include "platform/render/Palette.h"
#include "platform/render/Pictures.h"
#include "platform/render/Png.h"
#include "platform/render/SdlWindow.h"
#include "platform/render/Text.h"
#include "platform/runtime/Runtime.h"

namespace fs::render {
namespace {

namespace pal = palette;
using rt::Color;

// A PNG written by renderToPng and read back, for looking at its pixels.
class Shot {
 public:
  // The list is drawn at once, so later changes to it or to its runtime do not show in this shot.
  // A failed write, load or conversion leaves surface_ null and is reported by ok() alone.
  Shot(const rt::DrawList& list, float scale = 1) {
    // Shared by all shots of the process: each gets its own file name, even when two are alive
    // together. The process id in the name keeps test processes running side by side apart.
    static int counter = 0;
    path_ = (std::filesystem::temp_directory_path() /
             (fs::cat("fivestack-render-", ::getpid(), "-", counter++, ".png")))
                .string();
    written_ = renderToPng(list, path_, scale);
    if (written_) {
      SDL_Surface* loaded = IMG_Load(path_.c_str());
      if (loaded != nullptr) {
        // RGBA32 means the bytes R, G, B, A in memory order on either endianness, which is what
        // at() relies on when it reads p[0] to p[3].
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
      }
    }
  }
  ~Shot() {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    // The error code overload keeps the destructor from throwing when the file was not written.
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  // Must be true before width(), height(), at() or inked() is called, as these use surface_
  // without a check.
  bool ok() const { return written_ && surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Color at(int x, int y) const {
    // Rows are pitch bytes apart, which may be more than width * 4, so the row is found by pitch
    // and only the column by 4 bytes a pixel. The point must lie inside the picture.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return Color{p[0], p[1], p[2], p[3]};
  }
  // Counts pixels in a stage rect that differ from the background.
  int inked(const rt::Rect& r) const {
    // The rect is in pixels of the picture, the same as stage units only at scale 1; callers at
    // scale 2 double it first. Right and bottom edges are left out: x 200 and w 200 cover the
    // columns 200 to 399. The match with the background is exact, so a faint antialiased edge
    // counts as ink.
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
        if (!(at(x, y) == pal::kBackground)) ++n;
      }
    }
    return n;
  }

 private:
  std::string path_;
  bool written_ = false;
  SDL_Surface* surface_ = nullptr;
};

// Compares channel by channel and leaves alpha out. The default of 2 absorbs rounding in blending
// and scaling; the placeholder and portrait checks pass wider values.
bool near(Color a, Color b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult colourIs(Color got, Color want) {
  if (near(got, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want ("
         << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
}

// The channels are 224, 128 and 32, far enough apart for a swapped red and blue to fail colourIs.
constexpr Color kOrange{0xE0, 0x80, 0x20};

// A panel of 100 x 60 with a corner radius of 10 and a border of 2; its centre, at x + 50 and y +
// 30, is where the tests sample the fill.
rt::Node& addPanel(rt::Runtime& runtime, float x, float y, Color fill) {
  auto& n = runtime.root().make<rt::Node>("p");
  n.x = x;
  n.y = y;
  n.w = 100;
  n.h = 60;
  n.panel = rt::PanelLook{fill, pal::kBorder, 10, 2};
  return n;
}

TEST(RenderShot, SceneOfPanelTextAndPicture) {
  rt::NullPlatform platform;
  rt::Runtime runtime(platform);
  addPanel(runtime, 20, 20, kOrange);
  auto& text = runtime.root().make<rt::TextField>("t", "战队名称 Team");
  text.x = 200;
  text.y = 20;
  text.w = 200;
  text.h = 30;
  text.fontSize = 20;
  auto& pic = runtime.root().make<rt::Node>("badge");
  pic.x = 450;
  pic.y = 20;
  pic.w = 60;
  pic.h = 60;
  pic.picture = "badge";
  pic.totalFrames = 5;
  pic.gotoAndStop(3);

  Shot shot(runtime.drawList());
  ASSERT_TRUE(shot.ok());
  EXPECT_EQ(shot.width(), rt::kStageWidth);
  EXPECT_EQ(shot.height(), rt::kStageHeight);
  // The panel's centre: 20 + 100 / 2 and 20 + 60 / 2.
  EXPECT_TRUE(colourIs(shot.at(70, 50), kOrange));
  EXPECT_TRUE(colourIs(shot.at(21, 50), pal::kBorder));  // inside the 2-unit border
  // The rounded corner leaves the very corner pixel to the background.
  EXPECT_TRUE(colourIs(shot.at(20, 20), pal::kBackground));
  EXPECT_TRUE(colourIs(shot.at(600, 300), pal::kBackground));
  // Glyph shapes depend on the font, so text and picture are held to a least amount of ink and not
  // to exact pixels.
  EXPECT_GT(shot.inked(rt::Rect{200, 20, 200, 30}), 100);
  EXPECT_GT(shot.inked(rt::Rect{450, 20, 60, 60}), 1000);
}

TEST(RenderShot, FilterPressAndAlphaChangeEveryColour) {
  rt::NullPlatform platform;
  rt::Runtime runtime(platform);
  // The panels stand 120 units apart and are 100 wide, so the sample at each centre sees one
  // effect alone.
  addPanel(runtime, 20, 20, kOrange).filter = rt::ColorFilter{1.0, -40};
  addPanel(runtime, 140, 20, kOrange).pressed = true;
  addPanel(runtime, 260, 20, kOrange).alpha = 0;
  addPanel(runtime, 380, 20, kOrange).alpha = 0.5f;
  auto& grey = addPanel(runtime, 500, 20, kOrange);
  grey.filter = rt::ColorFilter{0.0, 0};
  // A child inherits the filter of its parent.
  auto& child = grey.make<rt::Node>("c");
  // The child spans (540, 90) to (560, 110) on the stage, below its parent's lower edge at 80. The
  // sample at (550, 100) therefore shows the child's own fill and not the grey panel behind it.
  child.w = 20;
  child.h = 20;
  child.x = 40;
  child.y = 70;
  child.panel = rt::PanelLook{pal::kAccent, {}, 0, 0};

  Shot shot(runtime.drawList());
  ASSERT_TRUE(shot.ok());
  EXPECT_TRUE(colourIs(shot.at(70, 50), rt::ColorFilter{1.0, -40}.apply(kOrange)));
  // 224, 128 and 32 times 0.85 are 190.4, 108.8 and 27.2, rounded to 190, 109 and 27.
  EXPECT_TRUE(colourIs(shot.at(190, 50), Color{0xBE, 0x6D, 0x1B}));  // 85% of each channel
  EXPECT_TRUE(colourIs(shot.at(310, 50), pal::kBackground));
  EXPECT_TRUE(colourIs(shot.at(430, 50), Color{0x77, 0x4A, 0x20}));  // halfway to the background
  const Color g = shot.at(550, 50);
  // With the first filter value at 0 the three channels must come out exactly equal, with no
  // tolerance; which grey it is stays open.
  EXPECT_TRUE(g.r == g.g && g.g == g.b) << int(g.r) << " " << int(g.g) << " " << int(g.b);
  const Color c = shot.at(550, 100);
  EXPECT_TRUE(c.r == c.g && c.g == c.b);
}

TEST(RenderShot, PicturesFadeAndUnknownNamesShowThePlaceholder) {
  rt::DrawList list;
  // One command is changed and pushed three times. The list holds copies, so each entry keeps the
  // values it had when pushed, and what is not set again carries over to the next.
  rt::DrawCmd cmd;
  cmd.kind = rt::DrawKind::Picture;
  cmd.rect = rt::Rect{10, 10, 60, 60};
  cmd.picture = "no-such-thing";
  list.push_back(cmd);
  cmd.rect = rt::Rect{100, 10, 60, 60};
  cmd.picture = "badge";
  cmd.frame = 9;  // past the last frame
  list.push_back(cmd);
  cmd.rect = rt::Rect{200, 10, 60, 60};
  cmd.frame = 1;
  cmd.alpha = 0;
  list.push_back(cmd);

  Shot shot(list);
  ASSERT_TRUE(shot.ok());
  // Magenta is the placeholder: an unknown name and a frame past the end both show it, so a
  // missing picture is noticed and not left blank.
  EXPECT_TRUE(colourIs(shot.at(20, 40), Color{255, 0, 255}));
  EXPECT_TRUE(colourIs(shot.at(110, 40), Color{255, 0, 255}));
  // The rect reaches 5 units past the picture on every side, so an outline or shadow that ignored
  // the alpha would be caught as well.
  EXPECT_EQ(shot.inked(rt::Rect{195, 5, 70, 70}), 0);
}

TEST(RenderShot, EveryPictureFrameDrawsSomethingOfItsOwn) {
  // Each frame of each picture, one per cell of a grid, must put ink down and
  // not show the placeholder.
  rt::DrawList list;
  std::vector<std::string> names;
  for (const PictureInfo& info : pictureCatalog()) {
    for (int f = 1; f <= info.frames; ++f) {
      // The size before the push is the index of the new cell: column k % 8, row k / 8. For k = 10
      // that is column 2, row 1, at (246, 98).
      const int k = static_cast<int>(list.size());
      rt::DrawCmd cmd;
      cmd.kind = rt::DrawKind::Picture;
      cmd.rect = rt::Rect{10.0f + (k % 8) * 118, 10.0f + (k / 8) * 88, 100, 70};
      cmd.picture = info.name;
      cmd.frame = f;
      list.push_back(cmd);
      names.push_back(fs::cat(info.name, " ", f));
    }
  }
  // The last cell, k = 47, ends at (936, 520), still on the 960 x 540 stage. A 49th would start at
  // y 538 and run off it, and inked() would read outside the picture. More frames than this need
  // smaller cells or a second shot.
  ASSERT_LE(list.size(), 48u);  // the grid holds 8 x 6
  Shot shot(list);
  ASSERT_TRUE(shot.ok());
  for (std::size_t k = 0; k < list.size(); ++k) {
    const rt::Rect& r = list[k].rect;
    // Cells are 18 units apart, so the margin of 4 takes in a frame's overhang without counting
    // ink inside the next cell's box.
    EXPECT_GT(shot.inked(rt::Rect{r.x - 4, r.y - 4, r.w + 8, r.h + 8}), 200) << names[k];
    EXPECT_FALSE(near(shot.at(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2)),
                      Color{255, 0, 255}, 10))
        << names[k];
  }
  EXPECT_EQ(pictureFrames("portrait"), 13);
  // An unknown name has no frames, which tells it from a known picture without drawing.
  EXPECT_EQ(pictureFrames("nothing"), 0);
}

TEST(RenderShot, PortraitsAreTellApart) {
  // The centre-top of each portrait (headwear) and its background differ pairwise somewhere.
  std::vector<std::vector<Color>> samples;
  for (int f = 1; f <= 13; ++f) {
    rt::DrawCmd cmd;
    cmd.kind = rt::DrawKind::Picture;
    cmd.rect = rt::Rect{0, 0, 100, 100};
    cmd.picture = "portrait";
    cmd.frame = f;
    Shot shot(rt::DrawList{cmd});
    ASSERT_TRUE(shot.ok());
    // The first two samples decide: (8, 30) for the background and (50, 20) for the headwear.
    samples.push_back({shot.at(8, 30), shot.at(50, 20), shot.at(50, 40), shot.at(30, 50)});
  }
  for (std::size_t a = 0; a < samples.size(); ++a) {
    for (std::size_t b = a + 1; b < samples.size(); ++b) {
      // Two portraits may share a background or headwear, but not both. All 78 pairs of the 13 are
      // compared; the tolerance of 12 asks for a difference that can be seen, not a mere shade.
      EXPECT_FALSE(near(samples[a][0], samples[b][0], 12) && near(samples[a][1], samples[b][1], 12))
          << "portraits " << a + 1 << " and " << b + 1;
    }
  }
}

TEST(RenderShot, TextSurvivesBadInputAndScales) {
  rt::DrawList list;
  // Stray and cut-off bytes, nothing at all, newlines alone, a line far wider than its box, and a
  // zero byte inside the text. The length of 3 is needed for the last one, since a plain literal
  // would end at the zero.
  for (const std::string& s :
       {std::string("\xff\xfe bad \xe4\xb8"), std::string(), std::string("\n\n"),
        std::string(1000, 'x'), std::string("a\0b", 3)}) {
    rt::DrawCmd cmd;
    cmd.kind = rt::DrawKind::Text;
    // The list's size gives the row: 10 for the first text, 50 for the second. At scale 2 these
    // are the pixel rows 20 and 100 used in the checks below.
    cmd.rect = rt::Rect{10, static_cast<float>(10 + 40 * list.size()), 200, 30};
    cmd.text = s;
    cmd.color = pal::kText;
    cmd.caret = true;
    list.push_back(cmd);
  }
  Shot shot(list, 2);
  ASSERT_TRUE(shot.ok());
  EXPECT_EQ(shot.width(), 1920);
  EXPECT_GT(shot.inked(rt::Rect{20, 20, 400, 60}), 50);  // the '?' stand-ins and "bad"
  // An empty focused field still shows its caret.
  EXPECT_GT(shot.inked(rt::Rect{20, 100, 20, 60}), 10);
  // A path that cannot be written and a scale of 0 are both answered with false, which is what
  // Shot::ok() builds on.
  EXPECT_FALSE(renderToPng(list, "/nonexistent-dir/x.png"));
  EXPECT_FALSE(renderToPng(list, "/tmp/x.png", 0));
}

TEST(RenderShot, AlignmentPlacesTextInItsRect) {
  rt::DrawList list;
  const rt::Align aligns[] = {rt::Align::Left, rt::Align::Center, rt::Align::Right};
  for (int k = 0; k < 3; ++k) {
    rt::DrawCmd cmd;
    cmd.kind = rt::DrawKind::Text;
    cmd.rect = rt::Rect{0, 40.0f * k, 300, 30};
    cmd.text = "中文";
    cmd.fontSize = 20;
    cmd.color = pal::kText;
    cmd.align = aligns[k];
    list.push_back(cmd);
  }
  Shot shot(list);
  ASSERT_TRUE(shot.ok());
  // Two characters of size 20 are about 40 wide: at the left they cover 0 to 40, centred 130 to
  // 170, at the right 260 to 300. Each row is checked for ink there and for none well away from
  // it.
  EXPECT_GT(shot.inked({0, 0, 50, 30}), 20);
  EXPECT_EQ(shot.inked({100, 0, 200, 30}), 0);
  EXPECT_EQ(shot.inked({0, 40, 100, 30}), 0);
  EXPECT_GT(shot.inked({130, 40, 40, 30}), 20);
  EXPECT_EQ(shot.inked({200, 40, 100, 30}), 0);
  EXPECT_EQ(shot.inked({0, 80, 240, 30}), 0);
  EXPECT_GT(shot.inked({250, 80, 50, 30}), 20);
}

TEST(RenderShot, AFittedFieldDrawsInsideItsBoxAtEveryScale) {
  // A long name in a narrow field: the field's fit reaches the painter
  // through the draw list, so nothing is inked right of the box.
  rt::NullPlatform platform;
  rt::Runtime runtime(platform);
  // The counterexample: the same text without a fit must spill past the box's right edge at 120.
  // Without it, a font narrow enough to fit would let the checks below pass for nothing.
  auto& runs = rt::addText(runtime.root(), "runs", "Name:  Xiaomanyao", 20, 20, 100, 22, 16);
  runs.wrap = false;
  auto& fits = rt::addText(runtime.root(), "fits", "Name:  Xiaomanyao", 20, 60, 100, 22, 16);
  fits.wrap = false;
  // The text is already at the smallest size of 16, so it can only be cut; the title below starts
  // at 28 and has room to shrink.
  rt::fitted(fits, 16);
  auto& title = rt::addText(runtime.root(), "title", "Xiaomanyao", 20, 100, 100, 36, 28);
  title.wrap = false;
  rt::fitted(title, 16);
  for (float scale : {1.0f, 2.0f}) {
    Shot shot(runtime.drawList(), scale);
    ASSERT_TRUE(shot.ok());
    // Shots are measured in pixels, so the stage rects grow with the scale.
    const auto s = [scale](rt::Rect r) {
      return rt::Rect{r.x * scale, r.y * scale, r.w * scale, r.h * scale};
    };
    EXPECT_GT(shot.inked(s({120, 20, 60, 22})), 0) << "a text that runs, at " << scale;
    // Starts at 121 and not at the edge, 120, leaving one unit for the soft edge of the last
    // glyph.
    EXPECT_EQ(shot.inked(s({121, 60, 60, 22})), 0) << "a fitted text, at " << scale;
    EXPECT_GT(shot.inked(s({20, 60, 100, 22})), 50) << "a fitted text, at " << scale;
    EXPECT_EQ(shot.inked(s({121, 100, 60, 36})), 0) << "a shrunk title, at " << scale;
    EXPECT_GT(shot.inked(s({20, 100, 100, 36})), 50) << "a shrunk title, at " << scale;
  }
}

// Every code point is one unit wide.
float units(std::string_view s) {
  float n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each code point counts at
  // its first byte: "中文" is six bytes and 2 units.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

TEST(TextWrap, BreaksLatinAtSpacesAndChineseAnywhere) {
  struct Case {
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
  };
  // "the quick" is 9 units and " brown" would make it 15, so the line breaks at width 10 and the
  // space there is dropped, while leading spaces stay. In "好的，我们走。" the second line could hold
  // "我们走", but "。" would then open the third, so "走" moves down with it. A final newline gives an
  // empty last line, and an empty text gives one empty line, not none.
  const Case cases[] = {
      {"the quick brown fox", 10, true, {"the quick", "brown fox"}},
      {"中文可以在任意两字之间断开", 5, true, {"中文可以在", "任意两字之", "间断开"}},
      {"好的，我们走。", 3, true, {"好的，", "我们", "走。"}},  // no line starts with "，"
      {"line one\nline two", 100, true, {"line one", "line two"}},
      {"a b c\n", 100, false, {"a b c", ""}},
      {"no wrap here at all", 4, false, {"no wrap here at all"}},
      {"supercalifragilistic", 8, true, {"supercal", "ifragili", "stic"}},
      {"  indented text", 10, true, {"  indented", "text"}},
      {"胜率 80% win", 6, true, {"胜率 80%", "win"}},
      {"", 10, true, {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wrapLines(c.text, c.width, units, c.wrap), c.lines) << c.text;
  }
}

TEST(TextWrap, SanitizeKeepsGoodTextAndReplacesBadBytes) {
  EXPECT_EQ(sanitizeUtf8("战队 A\n"), "战队 A\n");
  // The literal is split because "\xffa" would be read as one hex escape. Each bad byte gets its
  // own "?", so the cut-off character at the end gives two.
  EXPECT_EQ(sanitizeUtf8("\xff"
                         "a\xe4\xb8"),
            "?a??");
  // A tab becomes a space; the carriage return and the other control character are dropped. The
  // newline above is kept, as wrapping needs it.
  EXPECT_EQ(sanitizeUtf8("a\tb\rc\x01"), "a bc");
  EXPECT_EQ(sanitizeUtf8("\xed\xa0\x80"), "???");  // an encoded surrogate is not text
}

// A font whose every character is half its pixel size wide, with lines as
// high as the pixel size.
FontMeasure halfWidths() {
  FontMeasure m;
  // At 18 pixels a character is 9 units wide, at 16 it is 8; the expected sizes and cuts in the
  // table follow from this.
  m.width = [](std::string_view s, int px) { return units(s) * static_cast<float>(px) / 2; };
  m.lineSkip = [](int px) { return static_cast<float>(px); };
  m.lineHeight = [](int px) { return static_cast<float>(px); };
  return m;
}

TEST(TextFit, ShrinksThenCutsWithAnEllipsis) {
  using rt::Fit;
  struct Case {
    const char* text;
    int size, smallest, width, height;
    bool wrap;
    Fit fit;
    int wantSize;
    std::vector<std::string> lines;
  };
  // At 16 pixels "Name:  Kalamansi" needs 16 * 8 = 128 units. The box of 118 holds 14 characters,
  // so 13 stay and the "…" takes the last place. The wrapped text at height 4 makes two lines at
  // sizes 4 and 3, 8 and 6 high, and fits on one line only at 2. With Fit::Latest, one line stays
  // even where the height of 5 is less than a line of 10.
  const Case cases[] = {
      // A short name stands at its own size.
      {"Mantou", 20, 16, 100, 22, false, Fit::Shrink, 20, {"Mantou"}},
      // A longer one shrinks until it fits: ten characters of 9 units.
      {"Xiaomanyao", 20, 16, 90, 22, false, Fit::Shrink, 18, {"Xiaomanyao"}},
      // Too long even at the smallest size: cut to what fits with the "…".
      {"Name:  Kalamansi", 20, 16, 118, 22, false, Fit::Shrink, 16, {"Name:  Kalama…"}},
      {"中文名字很长的选手", 16, 16, 40, 22, false, Fit::Shrink, 16, {"中文名字…"}},
      // No space stands before the "…".
      {"ab cd", 2, 2, 4, 0, false, Fit::Shrink, 2, {"ab…"}},
      // Nothing but the "…" fits.
      {"Kalamansi", 2, 2, 1, 0, false, Fit::Shrink, 2, {"…"}},
      // A wrapped text shrinks until its lines fit the height.
      {"the quick brown fox", 4, 2, 20, 4, true, Fit::Shrink, 2, {"the quick brown fox"}},
      {"the quick brown fox", 4, 2, 20, 8, true, Fit::Shrink, 4, {"the quick", "brown fox"}},
      // At the smallest size the lines past the height go and the last kept is cut.
      {"the quick brown fox", 4, 4, 20, 4, true, Fit::Shrink, 4, {"the quick…"}},
      // Each line too wide is cut on its own.
      {"Kalamansi\nok", 2, 2, 6, 0, false, Fit::Shrink, 2, {"Kalam…", "ok"}},
      // The latest lines stay.
      {"one\ntwo\nthree", 10, 10, 100, 20, true, Fit::Latest, 10, {"two", "three"}},
      {"one\ntwo", 10, 10, 100, 5, true, Fit::Latest, 10, {"two"}},
      // A text that runs, and a box without width, are left as they are.
      {"Name:  Kalamansi", 20, 16, 118, 22, false, Fit::Run, 20, {"Name:  Kalamansi"}},
      {"Name:  Kalamansi", 20, 16, 0, 22, false, Fit::Shrink, 20, {"Name:  Kalamansi"}},
      {"", 20, 16, 100, 22, false, Fit::Shrink, 20, {""}},
  };
  for (const Case& c : cases) {
    BlockShape shape;
    shape.pixelSize = c.size;
    shape.minPixelSize = c.smallest;
    shape.width = c.width;
    shape.height = c.height;
    shape.wrap = c.wrap;
    shape.fit = c.fit;
    const FittedLines got = fitLines(c.text, shape, halfWidths());
    EXPECT_EQ(got.pixelSize, c.wantSize) << c.text;
    EXPECT_EQ(got.lines, c.lines) << c.text;
  }
}

TEST(TextFit, NamesOnACardFitWithTheGamesFont) {
  // A match card's name line: 148 x 22 on a card drawn at 0.8, at body size.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  // A software renderer draws into the surface's memory, so text can be laid out with the real
  // font without a window.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    TextPainter text(renderer);
    const rt::Rect box{0, 0, 148 * 0.8f, 22 * 0.8f};
    TextStyle style;
    // Equal sizes leave no room to shrink: a name either fits the 118.4 units whole or is cut.
    style.size = style.minSize = 16;
    style.wrap = false;
    style.fit = rt::Fit::Shrink;
    const struct {
      const char* name;
      bool whole;
    } names[] = {
        {"Mantou", true},      {"Canglan", true}, {"Qingzhou", false},   {"Kalamansi", false},
        {"Xiaomanyao", false}, {"逍遥子", true},  {"一二三四五", false}, {"", true}};
    for (const auto& n : names) {
      const std::string line = cat("Name:  ", n.name);
      const LaidOutText l = text.layout(line, box, style, 1);
      // Checked before lines[0] is read below; even the empty name must give one line.
      ASSERT_EQ(l.lines.size(), 1u) << line;
      EXPECT_LE(l.width(), box.w) << line;
      EXPECT_EQ(l.size, 16) << line;
      EXPECT_EQ(l.lines[0] == line, n.whole) << l.lines[0];
      if (!n.whole) {
        EXPECT_TRUE(l.lines[0].ends_with("…")) << l.lines[0];
      }
      // At twice the pixels the same name keeps the same form.
      EXPECT_EQ(text.layout(line, box, style, 2).lines, l.lines) << line;
    }
    // A record's name at title size shrinks before it is cut.
    TextStyle title;
    title.size = 28;
    title.minSize = 16;
    title.wrap = false;
    title.fit = rt::Fit::Shrink;
    // The opposite case: the sizes from 28 down to 16 are open, so the name must come out smaller
    // but whole, without a "…".
    const LaidOutText name = text.layout("Xiaomanyao", rt::Rect{0, 0, 120, 36}, title, 1);
    EXPECT_LT(name.size, 28);
    EXPECT_GE(name.size, 16);
    EXPECT_EQ(name.lines, std::vector<std::string>{"Xiaomanyao"});
    EXPECT_LE(name.width(), 120);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(TextCache, UnchangedTextsRenderOnce) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    SdlCanvas canvas(renderer);
    // The 4 is the most text blocks the cache may hold, which the last check of this test relies
    // on.
    TextPainter text(renderer, 4);
    TextStyle style;
    text.draw(canvas, "第一行\n第二行", rt::Rect{0, 0, 300, 50}, style);
    const std::size_t first = text.texturesMade();
    // One texture for each line of the text.
    EXPECT_EQ(first, 2u);
    style.color = pal::kAccent;  // a new colour tints the same texture
    text.draw(canvas, "第一行\n第二行", rt::Rect{10, 60, 300, 50}, style);
    EXPECT_EQ(text.texturesMade(), first);
    canvas.setTransform(Transform{2, 0, 0});  // a new pixel size renders afresh
    text.draw(canvas, "第一行\n第二行", rt::Rect{0, 0, 150, 50}, style);
    EXPECT_EQ(text.texturesMade(), first + 2);
    // Ten different texts go through a cache of four; older blocks must give way, or the cache
    // would grow with each changing number on the screen.
    for (int k = 0; k < 10; ++k) text.draw(canvas, std::to_string(k), {0, 0, 100, 20}, style);
    EXPECT_LE(text.cachedBlocks(), 4u);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(SdlWindowTest, LetterboxFitsTheStage) {
  // The smaller of width / 960 and height / 540 is the scale, and the space left over is split in
  // two. Here both are 4/3 and no bars remain; 960 x 1000 leaves 460 units of height, 230 above
  // and below; 2400 x 540 leaves 1440 of width, 720 on each side.
  const Transform wide = letterbox(1280, 720);
  EXPECT_FLOAT_EQ(wide.scale, 1280.0f / 960);
  EXPECT_EQ(wide.x, 0);
  EXPECT_EQ(wide.y, 0);
  const Transform tall = letterbox(960, 1000);
  EXPECT_FLOAT_EQ(tall.scale, 1);
  EXPECT_EQ(tall.y, 230);
  const Transform broad = letterbox(2400, 540);
  EXPECT_EQ(broad.x, 720);
}

TEST(SdlWindowTest, ClickIsShortAndQuietAtItsEnds) {
  const std::vector<float> click = SdlWindow::clickSound(44100);
  // 2646 samples at 44100 a second last 60 milliseconds.
  EXPECT_NEAR(click.size(), 2646u, 2u);
  float peak = 0;
  for (float v : click) peak = std::max(peak, std::abs(v));
  EXPECT_GT(peak, 0.05f);
  EXPECT_LE(peak, 0.5f);
  // A sound that starts or stops away from zero makes a crack of its own, so both ends must be
  // near silence.
  EXPECT_LT(std::abs(click.front()), 0.01f);
  EXPECT_LT(std::abs(click.back()), 0.01f);
}

// A window on the dummy video driver: events pushed into SDL's queue reach the runtime.
class WindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<SdlWindow>();
    // A machine that can open no window skips these tests instead of failing them.
    if (!window_->ok()) GTEST_SKIP() << "no SDL window: " << SDL_GetError();
    SDL_SetWindowSize(window_->window(), 1280, 720);
    // Opening and resizing the window queue events of their own. They are gathered and thrown away
    // here, so that pump() sees just what a test pushes.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { window_.reset(); }

  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  // Coordinates are window pixels, not stage units. The parameter which names the device: 0 is an
  // ordinary mouse, SDL_TOUCH_MOUSEID marks the mouse events SDL makes from touches.
  static void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  static void key(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // Only the scancode is set, so the window must tell keys by their scancode; the key symbol
    // stays 0.
    e.key.keysym.scancode = code;
    push(e);
  }

  std::unique_ptr<SdlWindow> window_;
};

TEST_F(WindowEvents, MouseTouchKeysAndTextReachTheRuntime) {
  rt::Runtime runtime(*window_);
  int taps = 0, backs = 0;
  auto& button = runtime.root().make<rt::Node>("b");
  button.x = 100;
  button.y = 100;
  button.w = 100;
  button.h = 50;
  button.onTap([&] { ++taps; });
  runtime.onBackKey = [&] { ++backs; };

  // Stage (150, 125) is window (200, 166.7) at 1280x720.
  mouse(SDL_MOUSEBUTTONDOWN, 200, 166);
  mouse(SDL_MOUSEBUTTONUP, 200, 166);
  EXPECT_TRUE(window_->pump(runtime));
  EXPECT_EQ(taps, 1);

  // A mouse copy of a touch is ignored; the finger itself taps.
  mouse(SDL_MOUSEBUTTONDOWN, 200, 166, SDL_TOUCH_MOUSEID);
  mouse(SDL_MOUSEBUTTONUP, 200, 166, SDL_TOUCH_MOUSEID);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.touchId = 1;
  f.tfinger.fingerId = 7;
  // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's pixels.
  // This is the same spot as the mouse press above.
  f.tfinger.x = 200.0f / 1280;
  f.tfinger.y = 166.0f / 720;
  push(f);
  // The same event goes out again with the same finger id, so the release belongs to the press.
  f.type = SDL_FINGERUP;
  push(f);
  EXPECT_TRUE(window_->pump(runtime));
  // One more than before: were the mouse copy counted too, it would be 3.
  EXPECT_EQ(taps, 2);

  // A press outside and a release on the button is no tap.
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  mouse(SDL_MOUSEBUTTONUP, 200, 166);
  window_->pump(runtime);
  EXPECT_EQ(taps, 2);

  key(SDL_SCANCODE_ESCAPE);
  key(SDL_SCANCODE_AC_BACK);
  window_->pump(runtime);
  EXPECT_EQ(backs, 2);

  auto& field = runtime.root().make<rt::TextField>("name", "");
  field.editable = true;
  field.mouseEnabled = true;
  field.x = 300;
  field.y = 300;
  field.w = 200;
  field.h = 30;
  // The runtime's own tap() takes stage units: (400, 315) is the field's centre. The field must
  // have the focus first, because typed text goes to the focused field.
  runtime.tap(400, 315);
  ASSERT_EQ(runtime.focusedField(), &field);
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  SDL_strlcpy(t.text.text, "龙队", sizeof(t.text.text));
  push(t);
  key(SDL_SCANCODE_BACKSPACE);
  window_->pump(runtime);
  // One pump handled the text and then the backspace, in the order pushed. The backspace takes off
  // a whole character of three bytes, not a single byte that would leave broken text.
  EXPECT_EQ(field.text, "龙");

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  // False is the sign to end the main loop; ordinary events returned true above.
  EXPECT_FALSE(window_->pump(runtime));
}

TEST_F(WindowEvents, DialogsAnswerAndSoundNeverFails) {
  // No message box can open on the dummy driver: the answer is the last button.
  std::string answer;
  window_->askDialog(rt::DialogRequest{"退出", "确定退出游戏吗？", {"确定", "取消"}},
                     [&](const std::string& a) { answer = a; });
  // The callback has already run when askDialog() returns, so the answer can be checked at once.
  EXPECT_EQ(answer, "取消");
  bool called = false;
  window_->askDialog(rt::DialogRequest{"t", "m", {}}, [&](const std::string& a) {
    called = true;
    // With no buttons there is no last one to give; the callback still comes, with an empty
    // answer, so a caller waiting for it is not left hanging.
    EXPECT_EQ(a, "");
  });
  EXPECT_TRUE(called);
  // Sounds started on top of each other, an unknown name and an empty draw list must all just
  // return; nothing about what is heard or seen is checked.
  for (int k = 0; k < 5; ++k) window_->playSound("didong");
  window_->playSound("unknown");
  window_->present(rt::DrawList{});
}

TEST(SdlWindowTest, StoreFolderIsAWritableFolder) {
  const auto home = std::filesystem::temp_directory_path() / fs::cat("fivestack-pref-", ::getpid());
  // Points the user's data folder at a temporary place while the store folder is looked up, so the
  // test does not touch a real store.
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  const std::string folder = SdlWindow::storeFolder();
  unsetenv("XDG_DATA_HOME");
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // rfind() from position 0 finds the text only at the start, so 0 means that the folder lies
  // under the temporary place.
  EXPECT_EQ(folder.rfind(home.string(), 0), 0u) << folder;
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace fs::render
