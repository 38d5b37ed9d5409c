// Renders every picture and frame of the game, the type sizes and the
// palette onto one stage and writes it as a PNG: the page docs/look.md shows.
// Usage: look_gallery OUT.png [SCALE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Cat.h"
#include "platform/render/Palette.h"
#include "platform/render/Png.h"
#include "platform/runtime/DrawList.h"

namespace {

using fs::rt::Align;
using fs::rt::Color;
using fs::rt::DrawCmd;
using fs::rt::DrawKind;
using fs::rt::DrawList;
using fs::rt::Rect;
namespace pal = fs::render::palette;

// Builds one fixed page as a list of draw commands, which main hands to renderToPng. The small
// helpers each append one command of one kind, and gallery calls them with hand-placed stage
// coordinates, reading no game state. Commands are meant to paint in list order, so whatever lies
// on top, such as a label on a button or the veil on its panel, must be appended after what it
// covers.
void picture(DrawList& out, const char* name, int frame, Rect r, float scale = 1,
             bool pressed = false) {
  DrawCmd c;
  c.kind = DrawKind::Picture;
  c.picture = name;
  c.frame = frame;
  // Callers pass the full size and only the size shrinks, not the position: a 168 by 236 card at
  // 0.7 covers 117.6 by 165.2 from the same corner. Anything laid over a scaled picture must be
  // placed by the reduced size.
  c.rect = Rect{r.x, r.y, r.w * scale, r.h * scale};
  c.scale = scale;
  c.pressed = pressed;
  out.push_back(c);
}

void text(DrawList& out, const std::string& s, Rect r, float size, Color color = pal::kText,
          Align align = Align::Left) {
  DrawCmd c;
  c.kind = DrawKind::Text;
  c.text = s;
  c.rect = r;
  c.fontSize = size;
  c.color = color;
  c.align = align;
  out.push_back(c);
}

void panel(DrawList& out, Rect r, Color fill, Color border, float radius = 10, float width = 1) {
  DrawCmd c;
  c.kind = DrawKind::Panel;
  c.rect = r;
  c.fill = fill;
  c.border = border;
  c.radius = radius;
  c.borderWidth = width;
  out.push_back(c);
}

// The width matters near a neighbour or the right edge, so some callers pass less than 200:
// "panel" at x 900 gets 56 and ends at 956.
void caption(DrawList& out, const std::string& s, float x, float y, float w = 200) {
  text(out, s, Rect{x, y, w, 20}, pal::kSmall, pal::kSecondary);
}

// Positions inside a block are offsets from its row constant, so changing the constant moves the
// block. The veil and the interstitial stand beside the banner row but hang from rowD, so they
// move with the cards instead.
DrawList gallery() {
  DrawList out;
  // Title and palette.
  picture(out, "title", 1, Rect{16, 14, 330, 64});
  struct Swatch {
    const char* name;
    Color color;
  };
  // The hex labels are typed by hand while the squares use the palette constants, so a changed
  // colour needs its label changed here as well.
  const Swatch swatches[] = {
      {"#0E1320", pal::kBackground}, {"#182033", pal::kPanel},   {"#2A3550", pal::kBorder},
      {"#202A40", pal::kRaised},     {"#E8ECF4", pal::kText},    {"#9AA6BF", pal::kSecondary},
      {"#5A6580", pal::kDisabled},   {"#3BA7FF", pal::kAccent},  {"#FF5A5F", pal::kOpponent},
      {"#4CD07D", pal::kSuccess},    {"#FF6B5A", pal::kFailure}, {"#FFC24A", pal::kWarning},
  };
  // Four columns by three rows, filled row by row; the 12 must match the number of swatches. Entry
  // 6 lands in column 2, row 1, at x 668 and y 34. The integer division k / 4 picks the row.
  for (int k = 0; k < 12; ++k) {
    const float x = 380 + (k % 4) * 144, y = 8 + (k / 4) * 26;
    panel(out, Rect{x, y, 20, 20}, swatches[k].color, pal::kBorder, 5, 1);
    caption(out, swatches[k].name, x + 26, y, 100);
  }

  // Badges, lamps and buttons.
  const float rowB = 96;
  caption(out, "badge 1-5", 16, rowB);
  const char* grades[] = {"Copper", "Silver", "Gold", "Titanium", "Diamonds"};
  for (int k = 0; k < 5; ++k) {
    // Frames count from 1 and the array from 0, so "Gold" at index 2 labels frame 3. The label box
    // starts 10 left of the badge and is 20 wider, which puts both on the same centre.
    picture(out, "badge", k + 1, Rect{26 + k * 76.0f, rowB + 18, 56, 56});
    text(out, grades[k], Rect{16 + k * 76.0f, rowB + 76, 76, 20}, pal::kSmall, pal::kSecondary,
         Align::Center);
  }
  caption(out, "lamp 1-5", 400, rowB);
  for (int k = 0; k < 5; ++k) picture(out, "lamp", k + 1, Rect{400 + k * 38.0f, rowB + 30, 28, 28});
  caption(out, "button, pressed", 600, rowB);
  picture(out, "button", 1, Rect{600, rowB + 22, 140, 46});
  text(out, "开始比赛", Rect{600, rowB + 33, 140, 24}, pal::kHeading, pal::kText, Align::Center);
  // Same frame as the button before it; only the pressed flag differs. The 1 is the default scale,
  // spelled out to reach that last argument.
  picture(out, "button", 1, Rect{750, rowB + 22, 140, 46}, 1, true);
  text(out, "开始比赛", Rect{750, rowB + 33, 140, 24}, pal::kHeading, pal::kText, Align::Center);
  caption(out, "panel", 900, rowB, 56);
  picture(out, "panel", 1, Rect{900, rowB + 22, 50, 64});

  // Portraits.
  const float rowC = 196;
  caption(out, "portrait 1-13", 16, rowC);
  // Steps of 72 leave 8 between portraits, and the thirteenth ends at x 944.
  for (int k = 0; k < 13; ++k) {
    picture(out, "portrait", k + 1, Rect{16 + k * 72.0f, rowC + 18, 64, 64});
    text(out, std::to_string(k + 1), Rect{16 + k * 72.0f, rowC + 84, 64, 20}, pal::kSmall,
         pal::kSecondary, Align::Center);
  }

  // Calendar tiles, day cells, cards.
  const float rowD = 312;
  caption(out, "calendar 1-2", 16, rowD);
  const char* kinds[] = {"Training", "Match"};
  for (int k = 0; k < 2; ++k) {
    const float x = 16 + k * 104.0f, y = rowD + 24;
    picture(out, "calendar", k + 1, Rect{x, y, 92, 100});
    text(out, fs::cat("第 ", 12 + k, " 周"), Rect{x, y + 4, 92, 20}, pal::kBody, pal::kText,
         Align::Center);
    text(out, kinds[k], Rect{x, y + 76, 92, 20}, pal::kBody, pal::kText, Align::Center);
  }
  caption(out, "daycell 1-6", 232, rowD);
  // Fills five of the six places in a grid of three columns; k = 4 lands in column 1 of the second
  // row, at x 294 and y 388. The last place is left for the pair drawn after the loop.
  for (int k = 0; k < 5; ++k) {
    const float x = 232 + (k % 3) * 62.0f, y = rowD + 24 + (k / 3) * 52.0f;
    picture(out, "daycell", k + 1, Rect{x, y, 54, 44});
    text(out, std::to_string(k * 2 + 2), Rect{x, y + 12, 54, 20}, pal::kBody, pal::kText,
         Align::Center);
  }
  picture(out, "daycell", 5, Rect{232 + 2 * 62.0f, rowD + 76, 54, 44});
  // Frame 6 goes over frame 5 in the same cell, to show the two combined, so it has to come
  // second.
  picture(out, "daycell", 6, Rect{232 + 2 * 62.0f, rowD + 76, 54, 44});
  text(out, "11", Rect{232 + 2 * 62.0f, rowD + 88, 54, 20}, pal::kBody, pal::kText, Align::Center);

  caption(out, "card 1-2 (at 0.7)", 432, rowD);
  // At 0.7 the card is about 118 wide, which is why its texts use a box of 118. The portrait and
  // badge on it are given their final sizes and are not scaled again.
  picture(out, "card", 1, Rect{432, rowD + 24, 168, 236}, 0.7f);
  picture(out, "portrait", 3, Rect{432 + 34, rowD + 32, 50, 50});
  picture(out, "badge", 3, Rect{432 + 90, rowD + 30, 24, 24});
  text(out, "林晓风", Rect{432, rowD + 120, 118, 20}, pal::kBody, pal::kText, Align::Center);
  text(out, "能力 82", Rect{432, rowD + 140, 118, 20}, pal::kSmall, pal::kSecondary, Align::Center);
  picture(out, "card", 2, Rect{562, rowD + 24, 168, 136}, 0.7f);
  picture(out, "portrait", 8, Rect{562 + 38, rowD + 30, 40, 40});
  text(out, "Vexa", Rect{562, rowD + 76, 118, 20}, pal::kSmall, pal::kText, Align::Center);

  // Type sizes: a caption is body size in the secondary colour.
  const float typeX = 700;
  caption(out, "type 16 / 20 / 28", typeX, rowD);
  text(out, "16 正文 body", Rect{typeX, rowD + 22, 110, 20}, pal::kBody);
  text(out, "16 说明 caption", Rect{typeX + 118, rowD + 22, 130, 20}, pal::kSmall, pal::kSecondary);
  text(out, "20 标题 heading", Rect{typeX, rowD + 46, 250, 26}, pal::kHeading);
  text(out, "28 大标题 Title", Rect{typeX, rowD + 72, 250, 36}, pal::kTitle);
  caption(out, "wrapping", typeX, rowD + 112);
  // The box is much narrower than the sentence on purpose, so the sample has to break both the
  // Chinese text and the Latin words.
  text(out, "长文本会在框内自动换行，Latin words wrap at spaces.", Rect{typeX, rowD + 132, 136, 90},
       pal::kSmall, pal::kSecondary);

  // Advertisement placeholders, the veil, and what an unknown name draws.
  const float rowE = 470;
  caption(out, "banner", 16, rowE - 20);
  picture(out, "banner", 1, Rect{16, rowE + 8, 200, 34});
  caption(out, "unknown", 224, rowE - 20, 68);
  // The name must stay one that no picture has, or the sample stops showing the fallback.
  picture(out, "no-such-picture", 1, Rect{228, rowE, 50, 50});
  caption(out, "SJJT, JJJT", 302, rowE - 20, 126);
  picture(out, "SJJT", 1, Rect{298, rowE - 8, 64, 64});
  picture(out, "JJJT", 1, Rect{364, rowE - 8, 64, 64});
  caption(out, "interstitial, 0.12", 562, rowD + 118, 130);
  // The full 960 by 540 picture comes out at 115.2 by 64.8.
  picture(out, "interstitial", 1, Rect{562, rowD + 140, 960, 540}, 0.12f);
  caption(out, "veil", 844, rowD + 136, 100);
  panel(out, Rect{844, rowD + 156, 100, 56}, pal::kPanel, pal::kBorder);
  text(out, "提示", Rect{844, rowD + 172, 100, 20}, pal::kBody, pal::kText, Align::Center);
  // Covers only the left 50 of the panel's 100, so the panel and its text can be compared with and
  // without the veil.
  picture(out, "veil", 1, Rect{844, rowD + 156, 50, 56});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // The exit status tells a script what happened: 2 for a missing output path, 1 when the picture
  // could not be written, 0 when it was. Without SCALE the page is rendered at 2.
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [SCALE]\n", argv[0]);
    return 2;
  }
  const float scale = argc > 2 ? std::strtof(argv[2], nullptr) : 2.0f;
  if (!fs::render::renderToPng(gallery(), argv[1], scale)) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
