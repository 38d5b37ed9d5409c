// The window's painter keeps its pictures, panels and texts as textures: a
// frame drawn from them looks like the same frame drawn again as shapes, a
// frame shown again makes nothing new, the kept textures stay within their
// bound, and what a full-stage panel hides is left out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Cat.h"
#include "platform/render/Painter.h"
#include "platform/render/Palette.h"
#include "platform/render/Pictures.h"
#include "platform/runtime/Runtime.h"

namespace fs::render {
namespace {

using Drawing = Painter::Drawing;

// A software renderer on a surface in memory, w x h pixels.
class Target {
 public:
  Target(int w, int h)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  ~Target() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }
  int w() const { return surface_->w; }
  int h() const { return surface_->h; }
  rt::Color at(int x, int y) const {
    SDL_RenderFlush(renderer_);
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface_->pitch +
                    static_cast<std::ptrdiff_t>(x) * 4;
    return rt::Color{p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

rt::DrawCmd picture(const std::string& name, int frame, rt::Rect r) {
  rt::DrawCmd c;
  c.kind = rt::DrawKind::Picture;
  c.picture = name;
  c.frame = frame;
  c.rect = r;
  return c;
}

rt::DrawCmd panel(rt::Rect r, rt::Color fill, float radius = 0, float border = 0,
                  rt::Color borderColour = {}) {
  rt::DrawCmd c;
  c.kind = rt::DrawKind::Panel;
  c.rect = r;
  c.fill = fill;
  c.radius = radius;
  c.borderWidth = border;
  c.border = borderColour;
  return c;
}

rt::DrawCmd text(const std::string& t, rt::Rect r, rt::Color colour) {
  rt::DrawCmd c;
  c.kind = rt::DrawKind::Text;
  c.text = t;
  c.rect = r;
  c.color = colour;
  c.fontSize = 20;
  return c;
}

// Every frame of every picture in a grid (some pressed, filtered or scaled),
// with panels and texts of every kind: framed, see-through, faded.
rt::DrawList everything() {
  rt::DrawList list;
  list.push_back(panel({0, 0, 960, 540}, palette::kBackground));
  int k = 0;
  for (const PictureInfo& info : pictureCatalog()) {
    for (int f = 1; f <= info.frames; ++f, ++k) {
      const int column = k % 8, row = k / 8;
      rt::DrawCmd c = picture(info.name, f,
                              {12.0f + static_cast<float>(column) * 118,
                               12.0f + static_cast<float>(row) * 88, 100, 70});
      if (k % 7 == 2) c.pressed = true;
      if (k % 9 == 3) c.filter = rt::ColorFilter{0.2, -20};
      if (k % 11 == 4) {
        c.scale = 0.8f;
        c.rect.w *= 0.8f;
        c.rect.h *= 0.8f;
      }
      list.push_back(c);
    }
  }
  list.push_back(panel({40, 470, 200, 50}, palette::kPanel, 10, 2, palette::kBorder));
  list.push_back(panel({260, 470, 200, 50}, rt::Color{0x3B, 0xA7, 0xFF, 120}, 12, 3,
                       rt::Color{255, 255, 255, 90}));
  rt::DrawCmd faded = panel({480, 470, 200, 50}, palette::kRaised, 8);
  faded.alpha = 0.5f;
  list.push_back(faded);
  list.push_back(panel({700, 470, 60, 50}, rt::Color{0, 0, 0, 140}));
  list.push_back(text("Tap to continue", {50, 480, 180, 30}, palette::kText));
  list.push_back(text("逍遥子 +3", {270, 480, 180, 30}, palette::kWarning));
  rt::DrawCmd fadedText = text("Minute 8", {490, 480, 180, 30}, palette::kSuccess);
  fadedText.alpha = 0.4f;
  list.push_back(fadedText);
  return list;
}

// The share of pixels whose colour differs by more than `tolerance` in a channel.
double differing(const Target& a, const Target& b, int tolerance) {
  std::size_t n = 0;
  for (int y = 0; y < a.h(); ++y) {
    for (int x = 0; x < a.w(); ++x) {
      const rt::Color p = a.at(x, y), q = b.at(x, y);
      if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
          std::abs(p.b - q.b) > tolerance) {
        ++n;
      }
    }
  }
  return static_cast<double>(n) / (static_cast<double>(a.w()) * a.h());
}

TEST(KeptPainter, AFrameFromKeptTexturesLooksLikeTheFrameDrawnAgain) {
  // At whole pixels (twice the stage) the kept frame matches closely; at the
  // window's 4/3 a kept texture lands on the nearest whole pixel, so only
  // edges may differ; a wider window keeps its bars.
  const rt::DrawList list = everything();
  ASSERT_GT(list.size(), 40u);
  for (const auto& [w, h, share] :
       {std::tuple{1920, 1080, 0.002}, std::tuple{1280, 720, 0.03}, std::tuple{1500, 720, 0.03}}) {
    Target again(w, h), kept(w, h);
    ASSERT_NE(again.renderer(), nullptr);
    {
      Painter a(again.renderer(), Drawing::Again);
      Painter k(kept.renderer(), Drawing::Kept);
      a.frame(list, w, h);
      k.frame(list, w, h);
      SDL_RenderPresent(again.renderer());
      SDL_RenderPresent(kept.renderer());
    }
    EXPECT_LT(differing(again, kept, 24), share) << w << " x " << h;
    EXPECT_LT(differing(again, kept, 80), share / 4) << w << " x " << h;
    if (w == 1500) {
      EXPECT_EQ(kept.at(5, 360), palette::kLetterbox);
      EXPECT_EQ(kept.at(1494, 360), palette::kLetterbox);
    }
  }
}

TEST(KeptPainter, AFrameShownAgainMakesNothingAndTheBoundHolds) {
  const rt::DrawList list = everything();
  Target target(1280, 720);
  Painter painter(target.renderer(), Drawing::Kept);
  painter.frame(list, target.w(), target.h());
  const std::size_t made = painter.texturesMade(), lines = painter.text().texturesMade();
  EXPECT_GT(made, 40u);
  for (int i = 0; i < 3; ++i) painter.frame(list, target.w(), target.h());
  EXPECT_EQ(painter.texturesMade(), made);
  EXPECT_EQ(painter.text().texturesMade(), lines);
  // A fading picture shows its one texture at every step of the fade, laid
  // over what is under it at the command's opacity.
  rt::DrawList fading{picture("button", 1, {100, 100, 200, 56})};
  painter.frame(fading, target.w(), target.h());
  const std::size_t once = painter.texturesMade();
  const rt::Color opaque = target.at(267, 170);
  for (float a = 0.1f; a < 1; a += 0.1f) {
    fading[0].alpha = a;
    painter.frame(fading, target.w(), target.h());
  }
  EXPECT_EQ(painter.texturesMade(), once);
  fading[0].alpha = 0.5f;
  painter.frame(fading, target.w(), target.h());
  const rt::Color half = target.at(267, 170), bg = palette::kBackground;
  EXPECT_NEAR(half.r, (opaque.r + bg.r) / 2.0, 3);
  EXPECT_NEAR(half.g, (opaque.g + bg.g) / 2.0, 3);
  EXPECT_NEAR(half.b, (opaque.b + bg.b) / 2.0, 3);

  // A small bound: the least recently used go, and the frame still draws.
  Painter small(target.renderer(), Drawing::Kept, 8);
  small.frame(list, target.w(), target.h());
  EXPECT_LE(small.texturesKept(), 8u);
  small.clear();
  EXPECT_EQ(small.texturesKept(), 0u);
}

TEST(KeptPainter, TextsInkedInTheirColourRenderOncePerColour) {
  Target target(400, 200);
  TextPainter lines(target.renderer(), 16, TextPainter::Lines::Inked);
  SdlCanvas canvas(target.renderer());
  TextStyle style;
  lines.draw(canvas, "第一行\n第二行", rt::Rect{0, 0, 300, 50}, style);
  const std::size_t first = lines.texturesMade();
  EXPECT_EQ(first, 2u);
  lines.draw(canvas, "第一行\n第二行", rt::Rect{10, 60, 300, 50}, style);
  EXPECT_EQ(lines.texturesMade(), first);  // the same text and colour elsewhere
  canvas.setInk(Ink{std::nullopt, false, 0.5f});
  lines.draw(canvas, "第一行\n第二行", rt::Rect{10, 60, 300, 50}, style);
  EXPECT_EQ(lines.texturesMade(), first);  // only fainter
  style.color = palette::kAccent;
  lines.draw(canvas, "第一行\n第二行", rt::Rect{10, 60, 300, 50}, style);
  EXPECT_EQ(lines.texturesMade(), first + 2);  // another colour
}

TEST(KeptPainter, OnlyAnOpaquePanelOverTheWholeStageHidesWhatLiesUnder) {
  const rt::DrawCmd under = picture("title", 1, {230, 80, 500, 150});
  const rt::DrawCmd stage = panel({0, 0, 960, 540}, palette::kBackground);
  rt::DrawCmd faded = stage;
  faded.alpha = 0.9f;
  rt::DrawCmd framedSeeThrough = stage;
  framedSeeThrough.borderWidth = 2;
  framedSeeThrough.border = rt::Color{255, 255, 255, 100};
  rt::DrawCmd framedOpaque = framedSeeThrough;
  framedOpaque.border.a = 255;
  const struct {
    const char* what;
    rt::DrawCmd cover;
    bool hides;
  } cases[] = {
      {"opaque, the whole stage", stage, true},
      {"past the stage's edges", panel({-10, -10, 980, 560}, palette::kPanel), true},
      {"opaque with an opaque border", framedOpaque, true},
      {"see-through fill", panel({0, 0, 960, 540}, rt::Color{0, 0, 0, 160}), false},
      {"faded", faded, false},
      {"rounded corners", panel({0, 0, 960, 540}, palette::kPanel, 10), false},
      {"a see-through border", framedSeeThrough, false},
      {"short of the stage", panel({0, 0, 960, 539}, palette::kPanel), false},
      {"a picture", picture("card", 1, {0, 0, 960, 540}), false},
  };
  for (const auto& c : cases) {
    const rt::DrawList list{under, c.cover, text("on top", {10, 10, 100, 30}, palette::kText)};
    EXPECT_EQ(firstShown(list), c.hides ? 1u : 0u) << c.what;
  }
  // The last cover counts; nothing covers in an empty list.
  EXPECT_EQ(firstShown({stage, under, stage, under}), 2u);
  EXPECT_EQ(firstShown({}), 0u);
}

}  // namespace
}  // namespace fs::render
