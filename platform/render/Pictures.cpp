/*
 * Draws the named pictures out of canvas shapes: polygons, circles, rounded rectangles, lines and
 * a few words of text. drawPicture checks name and frame against the catalogue, then hands the
 * target rect to the function for that picture, which computes its own coordinates from that rect.
 * Most emblems are laid out in a 0..100 box fitted into the rect, while tiles and cards work from
 * the rect's sides. Nothing is remembered between calls; the order of the canvas calls is the
 * layering, later shapes covering earlier ones. A new picture needs both a catalogue entry and a
 * branch in drawPicture.
 */
#include "platform/render/Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/Palette.h"

namespace fs::render {

namespace {

using rt::Color;
using rt::Rect;
namespace pal = palette;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kViolet{0xA9, 0x8B, 0xFF};  // championship group days

// The number is how many frames a picture has, counted from 1. These counts are the range check
// for the tables indexed by frame - 1 further down (grades, looks, lamps, day kinds), so raising
// one without extending its table would read past the end.
constexpr PictureInfo kCatalog[] = {
    {"button", 1, "accent button"},
    {"badge", 5, "grade badges: Copper, Silver, Gold, Titanium, Diamonds"},
    {"portrait", 13, "player portraits"},
    {"lamp", 5, "value lamps: green, amber, red, rise, drop"},
    {"calendar", 2, "week tile: training, match"},
    {"card", 2, "player card: full, compact"},
    {"veil", 1, "dim veil behind a notice"},
    {"title", 1, "title art"},
    {"banner", 1, "banner advertisement placeholder"},
    {"interstitial", 1, "full-screen advertisement placeholder"},
    {"panel", 1, "raised panel"},
    {"daycell", 6, "schedule day: training, qualifier, group, playoff, rest, this week"},
    {"SJJT", 1, "grade upgrade success: a card rising in a green glow"},
    {"JJJT", 1, "grade upgrade failure: a cracked card with a falling arrow"},
};

// The black it blends towards carries c's own alpha, so a translucent colour gets darker without
// turning more opaque. lighter does the same towards white.
Color darker(Color c, float t) { return mix(c, Color{0, 0, 0, c.a}, t); }
Color lighter(Color c, float t) { return mix(c, Color{255, 255, 255, c.a}, t); }
// The opacity is clamped to 0..1 first, because converting an out-of-range float to a byte is
// undefined. The fraction is cut off: 0.35 gives 89.25, stored as 89.
Color faded(Color c, float a) {
  return withAlpha(c, static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255));
}

// A square drawing area in units of 0..100, centred in a rect.
struct Box {
  // X and Y place a point and include the box's origin; L scales a length and does not. With x =
  // 10 and s = 50, X(50) is 35 but L(50) is 25. Units outside 0..100 are not clamped and land
  // outside the square.
  float x, y, s;
  float X(float u) const { return x + u * s / 100; }
  float Y(float v) const { return y + v * s / 100; }
  float L(float d) const { return d * s / 100; }
  Point P(float u, float v) const { return Point{X(u), Y(v)}; }
  Rect R(float u, float v, float w, float h) const { return Rect{X(u), Y(v), L(w), L(h)}; }
};

// Takes the largest square that fits and splits the spare room evenly: a 120 x 80 rect at 0,0
// gives s = 80 at x = 20, y = 0.
Box squareIn(const Rect& r) {
  const float s = std::min(r.w, r.h);
  return Box{r.x + (r.w - s) / 2, r.y + (r.h - s) / 2, s};
}

// A box of size s units (of a picture's own scale) centred at cx, cy.
Box boxAt(float cx, float cy, float s) { return Box{cx - s / 2, cy - s / 2, s}; }

// A star is concave, so it is built from convex pieces: the pentagon of inner corners plus one
// triangle per point. The first tip points straight up, tips are 72 degrees apart, and inner
// corners sit halfway between them at 0.45 of the radius.
void star(Canvas& c, float cx, float cy, float r, Color col) {
  std::array<Point, 5> outer, inner;
  for (int k = 0; k < 5; ++k) {
    const float a = -kPi / 2 + k * 2 * kPi / 5;
    const float b = a + kPi / 5;
    outer[k] = Point{cx + std::cos(a) * r, cy + std::sin(a) * r};
    inner[k] = Point{cx + std::cos(b) * r * 0.45f, cy + std::sin(b) * r * 0.45f};
  }
  c.polygon(inner, col);
  for (int k = 0; k < 5; ++k) {
    // (k + 4) % 5 is the inner corner before this tip, wrapping round: tip 0 stands between inner
    // corners 4 and 0.
    const Point tri[] = {outer[k], inner[k], inner[(k + 4) % 5]};
    c.polygon(tri, col);
  }
}

// A four-pointed twinkle.
void sparkle(Canvas& c, float cx, float cy, float r, Color col) {
  // Two thin diamonds, one upright and one lying, crossed at the centre; 0.22 of the radius is
  // half the waist of each.
  const Point v[] = {{cx, cy - r}, {cx + r * 0.22f, cy}, {cx, cy + r}, {cx - r * 0.22f, cy}};
  const Point h[] = {{cx - r, cy}, {cx, cy - r * 0.22f}, {cx + r, cy}, {cx, cy + r * 0.22f}};
  c.polygon(v, col);
  c.polygon(h, col);
}

void dumbbell(Canvas& c, const Box& b, Color col) {
  c.roundRect(b.R(22, 45, 56, 10), b.L(3), col);
  c.roundRect(b.R(10, 28, 10, 44), b.L(3), col);
  c.roundRect(b.R(80, 28, 10, 44), b.L(3), col);
  c.roundRect(b.R(2, 36, 8, 28), b.L(3), col);
  c.roundRect(b.R(90, 36, 8, 28), b.L(3), col);
}

void sword(Canvas& c, const Box& b, bool mirrored, Color blade, Color hilt) {
  // Mirroring flips u about the middle of the box, so the tip's 90 becomes 10, while v stays. All
  // the points below go through P, so one set of numbers serves both swords.
  auto P = [&](float u, float v) { return mirrored ? b.P(100 - u, v) : b.P(u, v); };
  // The blade runs from the pommel (lower left) to the tip (upper right).
  const Point bladePts[] = {P(30, 66), P(82, 14), P(90, 10), P(86, 18), P(34, 70)};
  c.polygon(bladePts, blade);
  // The guard runs from (20, 62) to (38, 80), at right angles to the blade. The grip continues the
  // blade's line, and the pommel comes last to cover the grip's end.
  const Point a = P(20, 62), z = P(38, 80);
  c.line(a.x, a.y, z.x, z.y, b.L(8), hilt);
  const Point g0 = P(26, 72), g1 = P(14, 84);
  c.line(g0.x, g0.y, g1.x, g1.y, b.L(7), darker(hilt, 0.2f));
  const Point pommel = P(11, 87);
  c.circle(pommel.x, pommel.y, b.L(6), hilt);
}

// Both blades follow a diagonal through (50, 50), so they cross at the centre of the box, with the
// mirrored sword on top.
void swords(Canvas& c, const Box& b, Color blade, Color hilt) {
  sword(c, b, false, blade, hilt);
  sword(c, b, true, blade, hilt);
}

void trophy(Canvas& c, const Box& b, Color col) {
  const Point cup[] = {b.P(22, 12), b.P(78, 12), b.P(70, 48),
                       b.P(56, 58), b.P(44, 58), b.P(30, 48)};
  c.polygon(cup, col);
  // The handles are full rings centred on the level of the cup's edges. Their inner halves vanish
  // into the cup because the colour is the same, which leaves a loop on either side.
  c.ring(b.X(22), b.Y(28), b.L(14), b.L(6), col);
  c.ring(b.X(78), b.Y(28), b.L(14), b.L(6), col);
  c.rect(b.R(45, 56, 10, 18), col);
  c.roundRect(b.R(28, 74, 44, 12), b.L(3), col);
}

// A thick arc from angle a0 to a1 (radians, clockwise on screen from the right).
void arc(Canvas& c, float cx, float cy, float r, float a0, float a1, float width, Color col) {
  constexpr int kSteps = 16;
  // The curve is 16 straight pieces. For half a turn each spans 11.25 degrees and is lengthened by
  // about 1.7 degrees at both ends, so the whole arc also reaches that far past a0 and a1. A
  // translucent colour would blend twice where pieces overlap; the headset, which uses this,
  // passes an opaque one.
  for (int k = 0; k < kSteps; ++k) {
    const float t0 = a0 + (a1 - a0) * k / kSteps, t1 = a0 + (a1 - a0) * (k + 1) / kSteps;
    // Overlap the pieces a little so no seam shows.
    const float e = (t1 - t0) * 0.15f;
    c.line(cx + std::cos(t0 - e) * r, cy + std::sin(t0 - e) * r, cx + std::cos(t1 + e) * r,
           cy + std::sin(t1 + e) * r, width, col);
  }
}

// Loud magenta with a black cross, so that a misspelt name or a wrong frame shows up on screen
// instead of leaving a gap.
void placeholder(Canvas& c, const Rect& r) {
  c.rect(r, Color{0xFF, 0x00, 0xFF});
  const float w = std::max(1.0f, std::min(r.w, r.h) * 0.06f);
  c.line(r.x, r.y, r.x + r.w, r.y + r.h, w, kBlack);
  c.line(r.x + r.w, r.y, r.x, r.y + r.h, w, kBlack);
}

// ---- pictures ----

void button(Canvas& c, const Rect& r) {
  // The radius stops at half the height, where the ends become half circles. The lip, the dark
  // strip under the face, is 8% of the height but at most 3: a height of 20 gives 1.6, a height of
  // 50 gives 3.
  const float radius = std::min(10.0f, r.h / 2);
  const float lip = std::min(3.0f, r.h * 0.08f);
  const bool down = c.ink().pressed;
  c.roundRect(r, radius, darker(pal::kAccent, 0.38f));
  // The face is one lip shorter than the dark base, which shows below it. Pressed, the face slides
  // down by 0.6 of the lip without changing size: at height 50 it moves 1.8, leaving 1.2 of base
  // below and 1.8 above.
  const Rect face{r.x, r.y + (down ? lip * 0.6f : 0), r.w, r.h - lip};
  c.roundRect(face, radius, lighter(pal::kAccent, 0.12f), pal::kAccent);
  // A thin light edge along the top.
  const Rect shine{face.x + radius * 0.6f, face.y + 1.2f, face.w - radius * 1.2f, 1.3f};
  c.roundRect(shine, 0.6f, faded(kWhite, 0.35f));
}

// grade must be 1 to 5, since it indexes the colour table directly; drawPicture has checked it
// against the catalogue.
void badge(Canvas& c, const Rect& r, int grade) {
  static constexpr Color kGrades[] = {pal::kCopper, pal::kSilver, pal::kGold, pal::kTitanium,
                                      pal::kDiamonds};
  const Color g = kGrades[grade - 1];
  const Box b = squareIn(r);
  // Takes centre and radius in box units and returns canvas points, the first corner at the top
  // and the rest 60 degrees apart.
  auto hexagon = [&](float cx, float cy, float rad) {
    std::array<Point, 6> p;
    for (int k = 0; k < 6; ++k) {
      const float a = -kPi / 2 + k * kPi / 3;
      p[k] = Point{b.X(cx) + std::cos(a) * b.L(rad), b.Y(cy) + std::sin(a) * b.L(rad)};
    }
    return p;
  };
  // A dark drop, the grade-coloured rim, then the lit face.
  c.polygon(hexagon(50, 51, 48), faded(kBlack, 0.35f));
  c.polygon(hexagon(50, 48, 47), darker(g, 0.45f));
  // The face spans v 8 to 88 and its blend from light to dark is given the range 10 to 86, just
  // inside those tips.
  c.polygon(hexagon(50, 48, 40), lighter(g, 0.25f), darker(g, 0.12f), b.Y(10), b.Y(86));
  // The emblem: a star for metals, a cut gem for diamonds.
  const Color mark = darker(g, 0.55f);
  if (grade == 5) {
    const Point gem[] = {b.P(34, 36), b.P(66, 36), b.P(76, 46), b.P(50, 68), b.P(24, 46)};
    c.polygon(gem, darker(g, 0.35f));
    const Point table[] = {b.P(40, 39), b.P(60, 39), b.P(66, 45), b.P(34, 45)};
    c.polygon(table, lighter(g, 0.6f));
  } else {
    star(c, b.X(50), b.Y(46), b.L(18), mark);
  }
  // Rank pips: one per grade.
  const float pip = 4.4f, gap = 11;
  // Centres the row of pips on u = 50 whatever the count: grade 4 starts at 33.5 and ends at 66.5,
  // grade 1 sits exactly at 50.
  const float x0 = 50 - gap * (grade - 1) / 2.0f;
  for (int k = 0; k < grade; ++k) {
    c.circle(b.X(x0 + gap * k), b.Y(73), b.L(pip), mark);
    c.circle(b.X(x0 + gap * k), b.Y(73), b.L(pip * 0.5f), lighter(g, 0.5f));
  }
  if (grade == 5) {
    sparkle(c, b.X(80), b.Y(14), b.L(15), kWhite);
    sparkle(c, b.X(18), b.Y(70), b.L(8), faded(kWhite, 0.85f));
  }
}

// The headwear decides more than the top layer: portrait also consults it for hair behind the
// head, the shape of the jaw, and whether eyes and mouth are drawn. A new value needs a look at
// each of those places as well as a case in the switch.
enum class Head {
  Spiky,
  Visor,
  Headband,
  Hood,
  Long,
  Mohawk,
  Cap,
  Beard,
  Horns,
  Bun,
  Headset,
  Mask,
  Goggles
};

// The fields do double duty. hair also colours helmets, hoods and caps, and bg also tints the
// jersey and small accents such as the visor's gleam, the headband's stripe and the mask.
struct Look {
  Color bg;
  Color skin;
  Color hair;
  Head head;
};

// Thirteen faces: each has its own background hue and its own headwear, so a
// player stays recognisable even in the smallest card.
constexpr Look kLooks[13] = {
    {{0x3B, 0xA7, 0xFF}, {0xF1, 0xC9, 0xA5}, {0x2B, 0x1E, 0x16}, Head::Spiky},
    {{0xFF, 0x5A, 0x5F}, {0xD8, 0xA6, 0x7E}, {0xE8, 0xEC, 0xF4}, Head::Visor},
    {{0x4C, 0xD0, 0x7D}, {0xA8, 0x73, 0x4F}, {0x1C, 0x14, 0x10}, Head::Headband},
    {{0x9B, 0x6B, 0xFF}, {0xF4, 0xD6, 0xBC}, {0x3A, 0x2A, 0x5C}, Head::Hood},
    {{0xFF, 0xC2, 0x4A}, {0xE6, 0xB8, 0x94}, {0x8A, 0x3B, 0x1E}, Head::Long},
    {{0x2E, 0xC4, 0xB6}, {0xC6, 0x8E, 0x63}, {0xFF, 0x4F, 0x9A}, Head::Mohawk},
    {{0xFF, 0x8A, 0x3D}, {0xF1, 0xC9, 0xA5}, {0x1F, 0x2A, 0x44}, Head::Cap},
    {{0x7F, 0x8C, 0xA8}, {0x8D, 0x5A, 0x3C}, {0x2A, 0x20, 0x1A}, Head::Beard},
    {{0xC2, 0x3B, 0x4E}, {0xE0, 0xB0, 0x8A}, {0xC9, 0xCE, 0xD6}, Head::Horns},
    {{0xFF, 0x7E, 0xC8}, {0xF6, 0xDA, 0xC2}, {0x1A, 0x12, 0x10}, Head::Bun},
    {{0x36, 0xD6, 0xF0}, {0xB9, 0x82, 0x5A}, {0x5B, 0x3A, 0x22}, Head::Headset},
    {{0xA6, 0xD9, 0x3C}, {0xE9, 0xBE, 0x98}, {0x30, 0x24, 0x1C}, Head::Mask},
    {{0x5B, 0x6C, 0xFF}, {0xD2, 0x9C, 0x74}, {0xF2, 0xC7, 0x44}, Head::Goggles},
};

// Paints from back to front: tile, jersey and neck, hair behind the head, ears, face, eyes and
// mouth, then the headwear. n runs from 1 to 13 and must already be checked, as it indexes kLooks.
void portrait(Canvas& c, const Rect& r, int n) {
  const Look& look = kLooks[n - 1];
  const Box b = squareIn(r);
  const Color bgDark = darker(look.bg, 0.55f);
  c.roundRect(b.R(0, 0, 100, 100), b.L(16), darker(look.bg, 0.25f), bgDark);
  // Jersey: shoulders in the team-light colour with a collar.
  const Color shirt = lighter(look.bg, 0.15f);
  // The rounded shape gives the shoulders; the plain rect after it squares off the bottom corners
  // at the tile's edge. The jersey spans u 16 to 84, between the tile's own corners of radius 16,
  // so the squared part does not stick out of them.
  c.roundRect(b.R(16, 76, 68, 40 - 16), b.L(14), shirt);
  c.rect(b.R(16, 90, 68, 10), shirt);
  c.rect(b.R(43, 66, 14, 14), darker(look.skin, 0.12f));
  const Point collar[] = {b.P(38, 76), b.P(62, 76), b.P(50, 88)};
  c.polygon(collar, darker(look.skin, 0.12f));
  const Color face = look.skin;
  const Color ink = Color{0x1A, 0x1F, 0x2C};
  // Hair that sits behind the face.
  if (look.head == Head::Long) c.roundRect(b.R(26, 24, 48, 56), b.L(20), look.hair);
  if (look.head == Head::Bun) c.circle(b.X(50), b.Y(16), b.L(11), look.hair);
  // The hood is painted in two passes. This one, larger than the face, leaves a rim around it; the
  // ellipse in the switch then covers the forehead from the front.
  if (look.head == Head::Hood) {
    c.ellipse(b.X(50), b.Y(48), b.L(32), b.L(36), look.hair);
    c.rect(b.R(18, 60, 64, 24), look.hair);
  }
  // Ears and face.
  c.ellipse(b.X(29), b.Y(50), b.L(5), b.L(7), darker(face, 0.08f));
  c.ellipse(b.X(71), b.Y(50), b.L(5), b.L(7), darker(face, 0.08f));
  // These two get a squarer jaw of the same width as the oval, u 29 to 71. The beard's upper
  // corners are set to exactly that width.
  if (look.head == Head::Headband || look.head == Head::Beard) {
    c.roundRect(b.R(29, 26, 42, 46), b.L(12), face);
  } else {
    c.ellipse(b.X(50), b.Y(48), b.L(21), b.L(25), face);
  }
  // Eyes and mouth.
  const float eyeY = 50;
  // The visor and the goggles paint over the eye line themselves, so eyes and brows are left out
  // for them.
  if (look.head != Head::Visor && look.head != Head::Goggles) {
    c.ellipse(b.X(41), b.Y(eyeY), b.L(3), b.L(3.6f), ink);
    c.ellipse(b.X(59), b.Y(eyeY), b.L(3), b.L(3.6f), ink);
    c.line(b.X(36), b.Y(eyeY - 7), b.X(45), b.Y(eyeY - 8), b.L(2.2f), darker(look.hair, 0.1f));
    c.line(b.X(55), b.Y(eyeY - 8), b.X(64), b.Y(eyeY - 7), b.L(2.2f), darker(look.hair, 0.1f));
  }
  // The mask covers v 55 to 72, where the mouth would be.
  if (look.head != Head::Mask) c.roundRect(b.R(44, 62, 12, 2.6f), b.L(1.3f), darker(face, 0.45f));
  switch (look.head) {
    case Head::Spiky: {
      c.roundRect(b.R(29, 22, 42, 12), b.L(6), look.hair);
      // The tips alternate between v 12 and 16. The bases lie at v 30, inside the hair band of 22
      // to 34, so no skin shows between hair and spikes.
      for (int k = 0; k < 5; ++k) {
        const float u = 30 + k * 10;
        const Point spike[] = {b.P(u, 30), b.P(u + 5, 12 + (k % 2) * 4), b.P(u + 10, 30)};
        c.polygon(spike, look.hair);
      }
      break;
    }
    case Head::Visor: {
      // The helmet shell covers the upper face, so the dark visor strip and its gleam have to be
      // drawn after it.
      c.ellipse(b.X(50), b.Y(38), b.L(27), b.L(26), look.hair);
      c.rect(b.R(23, 38, 54, 8), look.hair);
      c.roundRect(b.R(27, 42, 46, 14), b.L(7), Color{0x13, 0x1A, 0x2A});
      c.roundRect(b.R(31, 45, 22, 3), b.L(1.5f), faded(look.bg, 0.9f));
      c.rect(b.R(47, 14, 6, 24), darker(look.hair, 0.2f));
      break;
    }
    case Head::Headband:
      c.roundRect(b.R(28, 20, 44, 14), b.L(7), look.hair);
      c.rect(b.R(28, 33, 44, 6), kWhite);
      // The coloured stripe is 3 high inside a white band of 6, leaving 1.5 of white above and
      // below.
      c.rect(b.R(28, 34.5f, 44, 3), look.bg);
      break;
    case Head::Hood:
      c.ellipse(b.X(50), b.Y(30), b.L(24), b.L(10), look.hair);
      break;
    case Head::Long:
      c.ellipse(b.X(50), b.Y(27), b.L(23), b.L(10), look.hair);
      c.roundRect(b.R(27, 24, 10, 26), b.L(5), look.hair);
      break;
    case Head::Mohawk:
      c.roundRect(b.R(44, 8, 12, 28), b.L(6), look.hair);
      c.ellipse(b.X(50), b.Y(28), b.L(20), b.L(5), darker(face, 0.15f));
      break;
    case Head::Cap:
      c.ellipse(b.X(50), b.Y(30), b.L(23), b.L(14), look.hair);
      c.rect(b.R(27, 30, 46, 6), look.hair);
      c.roundRect(b.R(46, 31, 36, 6), b.L(3), darker(look.hair, 0.25f));
      c.circle(b.X(50), b.Y(24), b.L(4), look.bg);
      break;
    case Head::Beard: {
      const Point beard[] = {b.P(29, 56), b.P(71, 56), b.P(66, 72), b.P(50, 80), b.P(34, 72)};
      c.polygon(beard, look.hair);
      // The beard has just covered the mouth drawn earlier, so it is drawn again on top.
      c.roundRect(b.R(42, 60, 16, 3), b.L(1.5f), darker(face, 0.45f));
      c.ellipse(b.X(50), b.Y(24), b.L(18), b.L(3), faded(kWhite, 0.25f));
      break;
    }
    case Head::Horns: {
      const Point left[] = {b.P(28, 30), b.P(14, 6), b.P(36, 24)};
      const Point right[] = {b.P(72, 30), b.P(86, 6), b.P(64, 24)};
      c.polygon(left, Color{0xF4, 0xE9, 0xD0});
      c.polygon(right, Color{0xF4, 0xE9, 0xD0});
      c.ellipse(b.X(50), b.Y(34), b.L(25), b.L(16), look.hair);
      c.rect(b.R(25, 34, 50, 6), look.hair);
      c.rect(b.R(47, 34, 6, 20), darker(look.hair, 0.2f));
      break;
    }
    case Head::Bun:
      c.ellipse(b.X(50), b.Y(29), b.L(22), b.L(9), look.hair);
      c.circle(b.X(50), b.Y(18), b.L(4), look.bg);
      break;
    case Head::Headset:
      c.ellipse(b.X(50), b.Y(28), b.L(21), b.L(8), look.hair);
      // With y growing downwards, the angles from pi to 2 pi pass over the top of the head. The
      // band ends at u 25 and 75, the middle of the ear cups, which are drawn next and hide its
      // ends.
      arc(c, b.X(50), b.Y(48), b.L(25), kPi, 2 * kPi, b.L(4), Color{0x2A, 0x30, 0x3C});
      c.roundRect(b.R(20, 42, 10, 18), b.L(4), Color{0x2A, 0x30, 0x3C});
      c.roundRect(b.R(70, 42, 10, 18), b.L(4), Color{0x2A, 0x30, 0x3C});
      c.roundRect(b.R(22, 46, 6, 10), b.L(3), look.bg);
      c.line(b.X(27), b.Y(58), b.X(42), b.Y(66), b.L(2.4f), Color{0x2A, 0x30, 0x3C});
      c.circle(b.X(43), b.Y(66), b.L(2.6f), look.bg);
      break;
    case Head::Mask:
      c.ellipse(b.X(50), b.Y(27), b.L(21), b.L(9), look.hair);
      c.roundRect(b.R(29, 55, 42, 17), b.L(8), look.bg);
      c.line(b.X(33), b.Y(61), b.X(67), b.Y(61), b.L(1.6f), darker(look.bg, 0.3f));
      break;
    case Head::Goggles:
      c.roundRect(b.R(29, 22, 42, 12), b.L(6), look.hair);
      c.rect(b.R(28, 46, 44, 4), Color{0x2A, 0x30, 0x3C});
      // The lenses sit at u 41 and 59, where the eyes would be. Rim, glass and glint are stacked
      // in that order, each smaller than the one before.
      c.circle(b.X(41), b.Y(48), b.L(7), Color{0x2A, 0x30, 0x3C});
      c.circle(b.X(59), b.Y(48), b.L(7), Color{0x2A, 0x30, 0x3C});
      c.circle(b.X(41), b.Y(48), b.L(4.6f), lighter(look.bg, 0.35f));
      c.circle(b.X(59), b.Y(48), b.L(4.6f), lighter(look.bg, 0.35f));
      c.circle(b.X(39.5f), b.Y(46.5f), b.L(1.4f), kWhite);
      c.circle(b.X(57.5f), b.Y(46.5f), b.L(1.4f), kWhite);
      break;
  }
}

// Frames 1 to 3 are round lamps and index kLamps; 4 and 5 are arrows and never reach that table,
// thanks to the test below.
void lamp(Canvas& c, const Rect& r, int frame) {
  const Box b = squareIn(r);
  if (frame <= 3) {
    static constexpr Color kLamps[] = {pal::kSuccess, pal::kWarning, pal::kFailure};
    const Color col = kLamps[frame - 1];
    c.circle(b.X(50), b.Y(50), b.L(46), faded(col, 0.22f));
    c.circle(b.X(50), b.Y(50), b.L(34), darker(col, 0.35f));
    c.circle(b.X(50), b.Y(50), b.L(29), lighter(col, 0.1f));
    c.ellipse(b.X(42), b.Y(40), b.L(11), b.L(7), faded(kWhite, 0.45f));
    return;
  }
  const bool up = frame == 4;
  const Color col = up ? pal::kSuccess : pal::kFailure;
  // Turns the up arrow into the down arrow by flipping v about 50: the tip at 8 moves to 92 and
  // the head's base from 52 to 48.
  auto V = [&](float v) { return up ? v : 100 - v; };
  const Point head[] = {b.P(50, V(8)), b.P(90, V(52)), b.P(10, V(52))};
  // Flipping alone would reverse the direction of the corners, so the two base corners trade
  // places and both arrows run clockwise on screen.
  const Point headSorted[] = {head[0], up ? head[1] : head[2], up ? head[2] : head[1]};
  c.polygon(headSorted, col);
  // A rect needs its upper edge, and flipping swaps which end that is: the up arrow's stem covers
  // v 50 to 92, the down arrow's 8 to 50. Both reach 2 units into the head, so they join without a
  // gap.
  const float top = std::min(V(50), V(92));
  c.roundRect(b.R(34, top, 32, 42), b.L(4), col);
}

void calendar(Canvas& c, TextDrawer&, const Rect& r, int frame) {
  const bool match = frame == 2;
  const Color kind = match ? pal::kOpponent : pal::kSuccess;
  const float radius = std::min(10.0f, std::min(r.w, r.h) / 4);
  // The shadow reaches 3 units below r, and the binding rings further down start 5 above it.
  // Whoever clips this picture or draws it into a texture must leave room around the rect.
  c.roundRect(Rect{r.x, r.y + 3, r.w, r.h}, radius, faded(kBlack, 0.3f));
  c.roundRect(r, radius, pal::kRaised, pal::kPanel);
  // The week text sits in the top band, "Training" or "Match" in the lower band.
  const float headH = r.h * 0.26f, footH = r.h * 0.26f;
  const Rect foot{r.x, r.y + r.h - footH, r.w, footH};
  c.polygon(c.roundRectPoints(foot, radius), darker(kind, 0.35f), darker(kind, 0.5f), foot.y,
            foot.y + foot.h);
  // The band's polygon is rounded at all four corners. This strip fills in the upper two, so just
  // the lower ones follow the tile's outline.
  c.rect(Rect{foot.x, foot.y, foot.w, std::min(radius, foot.h / 2)}, darker(kind, 0.35f));
  c.rect(Rect{r.x + r.w * 0.08f, r.y + headH, r.w * 0.84f, 1}, pal::kBorder);
  // Two binding rings that hang the tile from the top edge.
  for (float u : {0.22f, 0.78f}) {
    c.roundRect(Rect{r.x + r.w * u - 2.5f, r.y - 5, 5, 9}, 2.5f, pal::kSecondary);
    c.circle(r.x + r.w * u, r.y + 4, 1.5f, darker(pal::kPanel, 0.3f));
  }
  const float iconH = r.h - headH - footH;
  // The icon takes 80% of the height between the bands unless the tile is narrow. A 100 x 120 tile
  // leaves 57.6 between them, so the icon is about 46, below the width limit of 62.
  const float s = std::min(iconH * 0.8f, r.w * 0.62f);
  const Box icon = boxAt(r.x + r.w / 2, r.y + headH + iconH / 2, s);
  if (match) {
    swords(c, icon, pal::kSilver, pal::kWarning);
  } else {
    dumbbell(c, icon, pal::kSuccess);
  }
  c.roundRectBorder(r, radius, 1, pal::kBorder);
}

void card(Canvas& c, const Rect& r, int frame) {
  const float radius = 12;
  c.roundRect(Rect{r.x, r.y + 3, r.w, r.h}, radius, faded(kBlack, 0.35f));
  c.roundRect(r, radius, pal::kRaised, pal::kPanel);
  // The upper part holds the portrait: a lit field with a few slanted stripes.
  const float headH = r.h * (frame == 1 ? 0.56f : 0.5f);
  // The field is inset by 4 and its radius is 4 less than the card's, which keeps the two outlines
  // parallel round the corners.
  const Rect head{r.x + 4, r.y + 4, r.w - 8, headH - 4};
  c.roundRect(head, radius - 4, Color{0x2A, 0x36, 0x55}, Color{0x1E, 0x28, 0x3E});
  for (int k = 0; k < 4; ++k) {
    const float x = head.x + head.w * (0.42f + 0.14f * k);
    const float w = head.w * 0.06f;
    // The slant is cut short so that a stripe's upper right corner stays inside the field. In a
    // field 100 wide and 120 high, the first stripe leans by 52 and the last by just 10.
    const float slant = std::min(head.h * 0.5f, head.w - (x - head.x) - w);
    const Point stripe[] = {
        {x + slant, head.y}, {x + slant + w, head.y}, {x + w, head.y + slant}, {x, head.y + slant}};
    c.polygon(stripe, faded(kWhite, 0.04f));
  }
  c.rect(Rect{head.x + radius, head.y, head.w - 2 * radius, 3}, pal::kAccent);
  c.rect(Rect{r.x + 10, r.y + headH + 4, r.w - 20, 1}, pal::kBorder);
  c.roundRectBorder(r, radius, 1, pal::kBorder);
}

void panel(Canvas& c, const Rect& r) {
  const float radius = std::min(10.0f, std::min(r.w, r.h) / 2);
  // The shadow is wider than the panel by 1 on either side and ends 4 below it, so this picture
  // also paints outside its rect.
  c.roundRect(Rect{r.x - 1, r.y + 2, r.w + 2, r.h + 2}, radius + 1, faded(kBlack, 0.35f));
  c.roundRect(r, radius, Color{0x25, 0x30, 0x49}, pal::kRaised);
  c.rect(Rect{r.x + radius, r.y + 1, r.w - 2 * radius, 1}, faded(kWhite, 0.08f));
  c.roundRectBorder(r, radius, 1, pal::kBorder);
}

void title(Canvas& c, TextDrawer& text, const Rect& r) {
  // The emblem at the left, as tall as the art.
  const float eh = r.h;
  const float ew = eh * kEmblemAspect;
  drawEmblem(c, Rect{r.x, r.y, ew, eh});
  // The name, set large in the game's font with a deep shadow.
  const Rect area{r.x + ew + eh * 0.18f, r.y, r.w - ew - eh * 0.18f, r.h};
  TextStyle style;
  style.bold = true;
  style.wrap = false;
  style.size = eh * 0.62f;
  // Text is measured at the canvas's current scale, so the fit is worked out for the size it will
  // be drawn at.
  const float scale = c.transform().scale;
  const Point size = text.measure("FIVESTACK", 0, style, scale);
  // A name too wide for the room beside the emblem is shrunk in proportion: 400 units of text in
  // 300 of room takes 0.75 of the size. The test for a positive width keeps the division from
  // being by zero.
  if (size.x > area.w && size.x > 0) style.size *= area.w / size.x;
  // Measured again because the size may have changed; the height centres the text and the width
  // sets the underline.
  const Point fitted = text.measure("FIVESTACK", 0, style, scale);
  // Centred, then lifted by 6% of the height to make room for the underline.
  const float ty = r.y + (r.h - fitted.y) / 2 - eh * 0.06f;
  const float drop = std::max(2.0f, eh * 0.04f);
  style.color = Color{0x06, 0x0A, 0x14};
  text.draw(c, "FIVESTACK", Rect{area.x + drop, ty + drop, area.w, fitted.y}, style);
  style.color = pal::kText;
  text.draw(c, "FIVESTACK", Rect{area.x, ty, area.w, fitted.y}, style);
  // An underline in our colour that ends in the opponent's.
  const float ly = ty + fitted.y * 0.92f;
  const float lh = std::max(2.0f, eh * 0.05f);
  // The underline has two parts with a small gap between them and ends level with the text. For
  // text 200 wide, the first covers 2 to 158 and the second 162 to 200, counted from the left of
  // the area.
  c.rect(Rect{area.x + 2, ly, fitted.x * 0.78f, lh}, pal::kAccent);
  c.rect(Rect{area.x + 2 + fitted.x * 0.8f, ly, fitted.x * 0.2f - 2, lh}, pal::kOpponent);
}

// Diagonal hatching inside a rect, for the advertisement placeholders.
void hatch(Canvas& c, const Rect& r, float step, Color col) {
  // The bars lean by the full height of the rect, so their ends stick out at the sides and the
  // clip trims them. The pop at the end must stay paired with this push, or later drawing would be
  // clipped too.
  c.pushClip(r);
  const float w = step * 0.35f;
  // Starts one height to the left of the rect, where a bar's top just reaches the left edge, so
  // the lower left corner is hatched as well. step must be above zero for the loop to end; the
  // placeholder passes at least 10.
  for (float x = r.x - r.h; x < r.x + r.w; x += step) {
    const Point quad[] = {{x + r.h, r.y}, {x + r.h + w, r.y}, {x + w, r.y + r.h}, {x, r.y + r.h}};
    c.polygon(quad, col);
  }
  c.popClip();
}

void adTag(Canvas& c, TextDrawer& text, float x, float y, float h) {
  const Rect tag{x, y, h * 1.5f, h};
  c.roundRect(tag, h * 0.2f, pal::kWarning);
  TextStyle style;
  style.size = h * 0.62f;
  style.bold = true;
  style.color = Color{0x2A, 0x1E, 0x05};
  style.align = rt::Align::Center;
  style.wrap = false;
  text.draw(c, "AD", Rect{tag.x, tag.y + h * 0.14f, tag.w, tag.h}, style);
}

void adPlaceholder(Canvas& c, TextDrawer& text, const Rect& r, const char* line1, const char* line2,
                   float textSize) {
  const Color paper{0xE4, 0xE8, 0xEF};
  c.rect(r, paper);
  hatch(c, r, std::max(10.0f, r.h * 0.25f), Color{0xD2, 0xD8, 0xE2});
  const float edge = std::clamp(r.h * 0.03f, 1.0f, 4.0f);
  c.rect(Rect{r.x, r.y, r.w, edge}, Color{0x8A, 0x94, 0xA8});
  c.rect(Rect{r.x, r.y + r.h - edge, r.w, edge}, Color{0x8A, 0x94, 0xA8});
  c.rect(Rect{r.x, r.y, edge, r.h}, Color{0x8A, 0x94, 0xA8});
  c.rect(Rect{r.x + r.w - edge, r.y, edge, r.h}, Color{0x8A, 0x94, 0xA8});
  // The tag is 7% of the height and at least 22, but 40% of the height is the upper limit and wins
  // on low banners: a height of 50 gives 20, a height of 600 gives 42.
  const float tagH = std::min(r.h * 0.4f, std::max(22.0f, r.h * 0.07f));
  adTag(c, text, r.x + edge + 4, r.y + edge + 4, tagH);
  TextStyle style;
  style.color = Color{0x3A, 0x42, 0x56};
  style.align = rt::Align::Center;
  style.size = textSize;
  style.bold = true;
  const float lineH = textSize * 1.35f;
  // Centres both lines as one block. With a text size of 20 the first line takes 27 and the second
  // is counted as 22, so in a height of 100 the block starts 25.5 down.
  const float top = r.y + (r.h - lineH - textSize * 1.1f) / 2;
  text.draw(c, line1, Rect{r.x, top, r.w, lineH}, style);
  style.bold = false;
  style.size = textSize * 0.75f;
  style.color = Color{0x5A, 0x65, 0x80};
  text.draw(c, line2, Rect{r.x, top + lineH, r.w, lineH}, style);
}

void banner(Canvas& c, TextDrawer& text, const Rect& r) {
  adPlaceholder(c, text, r, "广告位  Advertisement", "banner placeholder",
                std::clamp(r.h * 0.3f, 8.0f, 20.0f));
}

void interstitial(Canvas& c, TextDrawer& text, const Rect& r) {
  c.rect(r, Color{0x10, 0x12, 0x18});
  // A margin of 12% on every side leaves 76% for the advertisement, with the dark backdrop showing
  // around it.
  const Rect inner{r.x + r.w * 0.12f, r.y + r.h * 0.12f, r.w * 0.76f, r.h * 0.76f};
  adPlaceholder(c, text, inner, "全屏广告位  Advertisement", "interstitial placeholder",
                std::clamp(r.h * 0.06f, 10.0f, 32.0f));
}

void daycell(Canvas& c, const Rect& r, int frame) {
  const float radius = std::min(6.0f, std::min(r.w, r.h) / 3);
  if (frame == 6) {
    // This week: a bright ring with a soft halo, drawn over a day cell.
    const Rect halo{r.x - 3, r.y - 3, r.w + 6, r.h + 6};
    // This frame has no fill, so the day cell beneath stays visible. The halo lies 3 units outside
    // the rect, and its radius grows by the same 3 to stay parallel with the ring.
    c.roundRectBorder(halo, radius + 3, 3, faded(pal::kAccent, 0.3f));
    c.roundRectBorder(r, radius, 2.5f, pal::kAccent);
    const Point notch[] = {
        {r.x + r.w / 2 - 5, r.y - 1}, {r.x + r.w / 2 + 5, r.y - 1}, {r.x + r.w / 2, r.y + 5}};
    c.polygon(notch, pal::kAccent);
    return;
  }
  if (frame == 5) {
    c.roundRect(r, radius, Color{0x13, 0x19, 0x28});
    c.roundRectBorder(r, radius, 1, Color{0x22, 0x2B, 0x42});
    c.rect(Rect{r.x + r.w * 0.4f, r.y + r.h - 7, r.w * 0.2f, 1.5f}, pal::kDisabled);
    return;
  }
  // Holds four colours for frames 1 to 4. Frames 5 and 6 have returned above, and those returns
  // must stay ahead of this lookup.
  static constexpr Color kKinds[] = {pal::kSuccess, pal::kAccent, kViolet, pal::kGold};
  const Color kind = kKinds[frame - 1];
  c.roundRect(r, radius, mix(pal::kPanel, kind, 0.2f), mix(pal::kPanel, kind, 0.1f));
  const float band = std::max(3.0f, r.h * 0.08f);
  // Makes a coloured strip that follows the rounded bottom corners: a shape two bands high is
  // drawn, then its upper half is painted over with the shade the cell's own fill ends in. A cell
  // 60 high keeps a strip of 4.8.
  c.roundRect(Rect{r.x, r.y + r.h - band * 2, r.w, band * 2}, radius, kind);
  c.rect(Rect{r.x, r.y + r.h - band * 2, r.w, band}, mix(pal::kPanel, kind, 0.1f));
  c.roundRectBorder(r, radius, 1, faded(kind, 0.55f));
  // A small icon in the upper-right corner.
  const float s = std::clamp(std::min(r.w, r.h) * 0.3f, 8.0f, 18.0f);
  const Box icon{r.x + r.w - s - 3, r.y + 3, s};
  // Frames 2 and 3 share the crossed swords and differ in colour alone; what is left for the
  // default is frame 4.
  switch (frame) {
    case 1:
      dumbbell(c, icon, kind);
      break;
    case 2:
    case 3:
      swords(c, icon, lighter(kind, 0.3f), kind);
      break;
    default:
      trophy(c, icon, kind);
      break;
  }
}

// An arrow pointing up (or down) filling the box units given: head on top of a stem.
void arrow(Canvas& c, const Box& b, float u, float v, float w, float h, bool up, Color col) {
  // The head takes the upper or lower half of the height. For an up arrow at v 24 with height 28,
  // the tip is at 24, the head's base at 38, and the stem runs from there down to 52.
  const float headH = h * 0.5f;
  const float tip = up ? v : v + h;
  const float base = up ? v + headH : v + h - headH;
  const Point head[] = {b.P(u + w / 2, tip), b.P(u + w, base), b.P(u, base)};
  const Point headSorted[] = {head[0], up ? head[1] : head[2], up ? head[2] : head[1]};
  c.polygon(headSorted, col);
  const float stemW = w * 0.42f;
  // The stem reaches half a unit into the head, so no seam shows where they meet: in that example
  // it starts at 37.5.
  const float stemTop = up ? base - 0.5f : v;
  c.rect(b.R(u + (w - stemW) / 2, stemTop, stemW, h - headH + 0.5f), col);
}

// A small player card seen from the front: the frame, a lit field and two text lines.
void miniCard(Canvas& c, const Box& b, float u, float v, float w, float h, Color edge) {
  // Position and size are in box units, and the inner parts are fractions of w and h, so the card
  // can be drawn in other proportions. The border comes last, over the edges of the fills.
  c.roundRect(b.R(u, v + 2, w, h), b.L(6), faded(kBlack, 0.35f));
  c.roundRect(b.R(u, v, w, h), b.L(6), pal::kRaised, pal::kPanel);
  c.roundRect(b.R(u + w * 0.1f, v + h * 0.08f, w * 0.8f, h * 0.5f), b.L(4),
              Color{0x2A, 0x36, 0x55});
  c.rect(b.R(u + w * 0.18f, v + h * 0.68f, w * 0.64f, h * 0.05f), pal::kSecondary);
  c.rect(b.R(u + w * 0.18f, v + h * 0.8f, w * 0.44f, h * 0.04f), pal::kDisabled);
  c.roundRectBorder(b.R(u, v, w, h), b.L(6), b.L(2), edge);
}

void upgradeSuccess(Canvas& c, const Rect& r) {
  const Box b = squareIn(r);
  // A green glow with rays behind the card.
  for (int k = 0; k < 4; ++k) {
    // The discs shrink from 48 to 21 while their opacity rises from 7% to 22%. As they lie on top
    // of each other, the glow builds up towards the centre.
    c.circle(b.X(50), b.Y(48), b.L(48 - k * 9), faded(pal::kSuccess, 0.07f + 0.05f * k));
  }
  for (int k = 0; k < 12; ++k) {
    // Twelve rays, 30 degrees apart and turned by half a step, so none points straight up. They
    // start at radius 30 and end at 48 and 42 in turn.
    const float a = k * kPi / 6 + kPi / 12;
    const float r0 = b.L(30), r1 = b.L(k % 2 == 0 ? 48 : 42);
    c.line(b.X(50) + std::cos(a) * r0, b.Y(48) + std::sin(a) * r0, b.X(50) + std::cos(a) * r1,
           b.Y(48) + std::sin(a) * r1, b.L(1.6f), faded(pal::kSuccess, 0.45f));
  }
  // The card, lifted, with a gold edge and a green arrow rising out of it.
  miniCard(c, b, 31, 18, 38, 54, pal::kGold);
  arrow(c, b, 40, 24, 20, 28, true, pal::kSuccess);
  // A lit plinth it rose from, and sparkles.
  c.ellipse(b.X(50), b.Y(86), b.L(24), b.L(4.5f), faded(pal::kSuccess, 0.55f));
  c.ellipse(b.X(50), b.Y(86), b.L(14), b.L(2.5f), lighter(pal::kSuccess, 0.5f));
  for (float v : {80.0f, 74.0f}) {
    // Two small squares in the gap between the card's lower edge at v 72 and the plinth, as a
    // trail behind the rising card.
    c.rect(b.R(48.5f, v, 3, 3), faded(lighter(pal::kSuccess, 0.4f), 0.8f));
  }
  sparkle(c, b.X(24), b.Y(22), b.L(7), kWhite);
  sparkle(c, b.X(78), b.Y(30), b.L(5), faded(kWhite, 0.9f));
  sparkle(c, b.X(74), b.Y(72), b.L(6), faded(lighter(pal::kGold, 0.3f), 0.9f));
}

void upgradeFailure(Canvas& c, const Rect& r) {
  const Box b = squareIn(r);
  // A dull red haze.
  for (int k = 0; k < 3; ++k) {
    c.circle(b.X(50), b.Y(50), b.L(46 - k * 11), faded(pal::kFailure, 0.05f + 0.04f * k));
  }
  // The card, greyed, cracked from top to bottom along a jagged line.
  const Color dim = pal::kDisabled;
  miniCard(c, b, 28, 20, 40, 56, dim);
  // The line runs from v 18 to 78, a little past the card's 20 to 76, so it breaks through both
  // the upper and the lower edge.
  const Point crack[] = {b.P(50, 18), b.P(46, 30), b.P(53, 40),
                         b.P(45, 52), b.P(52, 63), b.P(47, 78)};
  for (std::size_t k = 0; k + 1 < std::size(crack); ++k) {
    // The wide stroke has the stage's background colour, which makes the card look split right
    // through; the thin red one runs along its middle.
    c.line(crack[k].x, crack[k].y, crack[k + 1].x, crack[k + 1].y, b.L(4.5f), pal::kBackground);
    c.line(crack[k].x, crack[k].y, crack[k + 1].x, crack[k + 1].y, b.L(1.2f),
           faded(pal::kFailure, 0.8f));
  }
  // Chips that fell off.
  const Point chipA[] = {b.P(40, 84), b.P(45, 82), b.P(43, 88)};
  const Point chipB[] = {b.P(56, 86), b.P(61, 85), b.P(58, 90)};
  c.polygon(chipA, dim);
  c.polygon(chipB, dim);
  // A red arrow falling beside the card.
  arrow(c, b, 72, 36, 16, 30, false, pal::kFailure);
  c.ellipse(b.X(50), b.Y(92), b.L(22), b.L(3), faded(kBlack, 0.35f));
}

}  // namespace

// Fills r as given and does not correct its proportions, so the caller chooses the aspect, as
// title does with kEmblemAspect.
void drawEmblem(Canvas& c, const rt::Rect& r) {
  // Five stacked slanted bars, one per player, the top one lit.
  const float eh = r.h;
  const float ew = r.w;
  // Five bars and four gaps add up to 0.87 of the height; the rest is shared between top and
  // bottom.
  const float barH = eh * 0.13f, gap = eh * 0.055f;
  const float total = 5 * barH + 4 * gap;
  const float y0 = r.y + (eh - total) / 2;
  for (int k = 0; k < 5; ++k) {
    const float y = y0 + k * (barH + gap);
    // The inset shrinks from 28% of the width at the top bar to zero at the bottom one, half of it
    // on each side, so the stack widens downwards.
    const float inset = ew * 0.07f * (4 - k);
    const float slant = barH * 0.7f;
    const Color col =
        k == 0 ? pal::kWarning : mix(pal::kAccent, darker(pal::kAccent, 0.45f), k / 4.0f);
    const Point bar[] = {{r.x + inset * 0.5f + slant, y},
                         {r.x + ew - inset * 0.5f, y},
                         {r.x + ew - inset * 0.5f - slant, y + barH},
                         {r.x + inset * 0.5f, y + barH}};
    c.polygon(bar, col);
  }
}

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const PictureInfo> pictureCatalog() { return kCatalog; }

// Returns 0 for an unknown name, and isPicture and drawPicture rely on that, so no catalogue entry
// may have a count of 0. The match is exact, including case.
int pictureFrames(std::string_view name) {
  for (const PictureInfo& p : kCatalog) {
    if (name == p.name) return p.frames;
  }
  return 0;
}

bool isPicture(std::string_view name) { return pictureFrames(name) > 0; }

void drawPicture(Canvas& c, TextDrawer& text, std::string_view name, int frame, const Rect& r) {
  const int frames = pictureFrames(name);
  // This check comes before the drawing functions because they index their tables with the frame
  // unchecked. Frame 0 counts as wrong, as frames start at 1.
  if (frames == 0 || frame < 1 || frame > frames) {
    placeholder(c, r);
    return;
  }
  // An empty rect is not an error and draws nothing; past this point widths and heights are
  // positive.
  if (r.w <= 0 || r.h <= 0) return;
  // The names here must match the catalogue's spelling. A catalogued name without a branch would
  // pass the check above and draw nothing, not even the placeholder.
  if (name == "button") {
    button(c, r);
  } else if (name == "badge") {
    badge(c, r, frame);
  } else if (name == "portrait") {
    portrait(c, r, frame);
  } else if (name == "lamp") {
    lamp(c, r, frame);
  } else if (name == "calendar") {
    calendar(c, text, r, frame);
  } else if (name == "card") {
    card(c, r, frame);
  } else if (name == "veil") {
    c.rect(r, faded(kBlack, 0.55f));
  } else if (name == "title") {
    title(c, text, r);
  } else if (name == "banner") {
    banner(c, text, r);
  } else if (name == "interstitial") {
    interstitial(c, text, r);
  } else if (name == "panel") {
    panel(c, r);
  } else if (name == "daycell") {
    daycell(c, r, frame);
  } else if (name == "SJJT") {
    upgradeSuccess(c, r);
  } else if (name == "JJJT") {
    upgradeFailure(c, r);
  }
}

}  // namespace fs::render
