// Every screen reads and plays on a phone: nothing readable or tappable under
// the advertising banner's strip, every drawn text at least 16 units on the
// stage (its card's scale counted), every tap target at least 44 units high,
// and no text past its box or its frame (the card or panel it sits in), over
// another text or partly under an element drawn after it, and no character
// without a glyph in the page's font (cut to the game's texts by the build).
// Texts are measured as the painter lays them out, with the game's font. The
// screens are reached by taps through the driver, with names as long as the
// database's, then their shown nodes are walked in drawing order. The walk is
// made in every edition of the texts, and every drawn text must be a text of
// the edition shown, a name or a number (tests/DrawnTexts.h).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Media.h"
#include "platform/render/Text.h"
#include "platform/runtime/Utf8.h"
#include "rules/squad/Press.h"
#include "screens/career/Game.h"
#include "screens/ui/Layer.h"
#include "tests/DrawnTexts.h"
#include "tests/GameFixture.h"

namespace fs::testing {
namespace {

using nlohmann::json;

// The banner's strip: 320 x 32 at the bottom centre of the 960 x 540 stage.
constexpr float kStripX = 320, kStripY = 540 - 32, kStripW = 320;
constexpr float kSmallestText = 16, kSmallestTarget = 44;
// Half a unit of slack for the rounding of pixels.
constexpr float kSlack = 0.5f;

// The texts as the painter lays them out, at the stage's own size.
class Measure {
 public:
  Measure() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_ != nullptr) text_ = std::make_unique<render::TextPainter>(renderer_);
    if (render::ensureMedia()) pageFont_ = TTF_OpenFont(FIVESTACK_TEXT_FONT, 16);
  }
  ~Measure() {
    if (pageFont_ != nullptr) TTF_CloseFont(pageFont_);
    text_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;
  bool ok() const { return text_ != nullptr && pageFont_ != nullptr; }
  // The characters of `text` the page's font has no glyph for, as "U+XXXX"
  // (line breaks and other controls draw none).
  std::string missingGlyphs(const std::string& text) const {
    std::string missing;
    char32_t cp = 0;
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t len = rt::decodeUtf8(text, i, cp);
      i += std::max<std::size_t>(len, 1);
      const bool shown =
          len > 0 && cp >= 0x20 && !(cp >= 0x7F && cp < 0xA0) && cp != 0x200B && cp != 0xFEFF;
      if (shown && TTF_GlyphIsProvided32(pageFont_, static_cast<Uint32>(cp)) == 0) {
        char code[16];
        std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(cp));
        missing += code;
      }
    }
    return missing;
  }
  render::LaidOutText layout(const rt::TextField& t, const rt::Rect& box) {
    render::TextStyle style;
    const float scale = t.stageScale();
    style.size = t.fontSize * scale;
    style.minSize = t.minFontSize * scale;
    style.wrap = t.wrap;
    style.fit = t.fit;
    style.align = t.align;
    return text_->layout(t.text, box, style, 1);
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<render::TextPainter> text_;
  TTF_Font* pageFont_ = nullptr;  // the font the page writes with
};

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n'; });
}

bool underStrip(const rt::Rect& r) {
  return r.w > 0 && r.h > 0 && r.x < kStripX + kStripW && r.x + r.w > kStripX &&
         r.y + r.h > kStripY;
}

// Whether two rects share more than the slack in both directions.
bool overlap(const rt::Rect& a, const rt::Rect& b) {
  return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kSlack &&
         std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kSlack;
}

bool inside(const rt::Rect& inner, const rt::Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

std::string units(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// Whether taps can reach into this node's children.
bool reachable(const rt::Node& n) {
  for (const rt::Node* p = n.parent(); p != nullptr; p = p->parent())
    if (!p->mouseChildren) return false;
  return true;
}

bool ancestorOf(const rt::Node* a, const rt::Node& n) {
  for (const rt::Node* p = n.parent(); p != nullptr; p = p->parent())
    if (p == a) return true;
  return false;
}

// Whether a node draws something of its own that can cover what lies under it.
bool drawsArea(const rt::Node& n) {
  if (!n.picture.empty()) return true;
  return n.panel && (n.panel->fill.a > 0 || (n.panel->border.a > 0 && n.panel->borderWidth > 0));
}

// The nearest ancestor that draws a panel or a picture: the frame a text sits in.
const rt::Node* frameOf(const rt::Node& n) {
  for (const rt::Node* p = n.parent(); p != nullptr; p = p->parent())
    if (drawsArea(*p)) return p;
  return nullptr;
}

// The area the laid-out lines ink: each line where its alignment puts it,
// without the thin leading above and below the letters.
rt::Rect inked(const render::LaidOutText& l, const rt::Rect& box, rt::Align align) {
  float left = box.x + box.w, right = box.x, top = box.y, bottom = box.y;
  bool any = false;
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    const float w = l.widths[i];
    if (w <= 0) continue;
    float x = box.x;
    if (align == rt::Align::Center) x = box.x + (box.w - w) / 2;
    if (align == rt::Align::Right) x = box.x + box.w - w;
    const float y = box.y + static_cast<float>(i) * l.lineSkip;
    const float inset = l.lineHeight * 0.12f;
    if (!any) top = y + inset;
    left = std::min(left, x);
    right = std::max(right, x + w);
    bottom = y + l.lineHeight - inset;
    any = true;
  }
  return any ? rt::Rect{left, top, right - left, bottom - top} : rt::Rect{box.x, box.y, 0, 0};
}

// The popup, notice, dialog or screen a node belongs to: the nearest node
// from it upwards in a band that draws in front of a screen's widgets.
const rt::Node* bandOf(const rt::Node& n) {
  for (const rt::Node* p = &n; p != nullptr; p = p->parent())
    if (p->layer >= layer::kPopup) return p;
  return nullptr;
}

bool within(const rt::Node& n, const rt::Node* root) {
  return root == nullptr || &n == root || ancestorOf(root, n);
}

// The lines that carry a player's name, which the long names of the walk cut
// with "…" on the smaller cards, and the read messages' previews, whose
// message a tap shows whole.
const std::set<std::string> kNameLines = {"xmtext", "preview"};

// Whether the layout cut the text: a "…" the text itself does not hold.
bool cutShort(const render::LaidOutText& l, const std::string& text) {
  const std::string_view e = render::kEllipsis;
  return text.find(e) == std::string::npos &&
         std::any_of(l.lines.begin(), l.lines.end(),
                     [&](const std::string& line) { return line.find(e) != std::string::npos; });
}

// One thing drawn so far that still shows: a text's ink or an element's area,
// with its place in the drawing order.
struct Shown {
  const rt::Node* node;
  rt::Rect area;
  bool text;
  std::size_t order;
};

class Audit {
 public:
  explicit Audit(Measure& measure) : measure_(measure) {}
  std::vector<std::string> faults;

  void walk(const rt::Node& n, float alpha = 1) {
    if (!n.visible) return;
    if (n.kind() == "banner") return;  // the banner itself, and what stands in its layer
    alpha *= n.alpha;
    const rt::Rect r = n.stageBounds();
    const std::string path = Driver::pathOf(n);
    if (alpha > 0 && drawsArea(n)) element(n, r);
    if (const auto* t = dynamic_cast<const rt::TextField*>(&n);
        t != nullptr && !blank(t->text) && alpha > 0)
      text(*t, r, path);
    // A veil over the whole stage only keeps taps from what lies under it.
    const bool veil = r.w >= rt::kStageWidth - 1 && r.h >= rt::kStageHeight - 1;
    if (n.hasTapHandlers() && n.mouseEnabled && reachable(n) && r.h > 0 && !veil) {
      if (r.h < kSmallestTarget - 0.01f)
        faults.push_back(cat(path, ": tap target ", std::to_string(r.h), " high"));
      if (underStrip(r)) faults.push_back(cat(path, ": tap target under the banner"));
    }
    for (const auto& c : n.children()) walk(*c, alpha);
  }

 private:
  // An element drawn over what came before. Whatever lies under a veil over
  // the whole stage, or under a popup, notice, dialog or screen of a higher
  // band, is covered on purpose. Within one band an element covers a text
  // whole (hiding it when it is opaque) or not at all.
  void element(const rt::Node& n, const rt::Rect& r) {
    const bool stage = r.w >= rt::kStageWidth - 1 && r.h >= rt::kStageHeight - 1;
    const bool opaque = !n.picture.empty() || (n.panel && n.panel->fill.a >= 0x80);
    const rt::Node* band = bandOf(n);
    std::erase_if(shown_, [&](const Shown& s) {
      if (!overlap(s.area, r)) return false;
      if (stage || !within(*s.node, band)) return true;
      if (!s.text) return false;
      if (inside(s.area, r)) return opaque;
      faults.push_back(
          cat(Driver::pathOf(*s.node), ": \"", textOf(s), "\" partly under ", Driver::pathOf(n)));
      return true;
    });
    order_[&n] = drawn_;
    shown_.push_back(Shown{&n, r, false, drawn_++});
  }

  void text(const rt::TextField& t, const rt::Rect& r, const std::string& path) {
    const render::LaidOutText l = measure_.layout(t, r);
    const std::string quoted = cat(" \"", t.text, "\"");
    const float size = std::min(t.fontSize * t.stageScale(), l.size);
    if (size < kSmallestText - 0.01f)
      faults.push_back(cat(path, ": text at ", std::to_string(size), " units", quoted));
    if (const std::string missing = measure_.missingGlyphs(t.text); !missing.empty())
      faults.push_back(cat(path, ": no glyph in the page's font for", missing, quoted));
    const rt::Rect ink = inked(l, r, t.align);
    if (underStrip(ink)) faults.push_back(cat(path, ": text under the banner"));
    if (r.w > 0 && l.width() > r.w + kSlack)
      faults.push_back(cat(path, ": runs ", units(l.width() - r.w), " past its box", quoted));
    // Only a line that carries a name may be cut short; every other text reads whole.
    if (cutShort(l, t.text) && kNameLines.count(t.name) == 0)
      faults.push_back(
          cat(path, ": cut short as \"", l.lines.empty() ? "" : l.lines.back(), "\"", quoted));
    // As many lines as the box holds, one at the least.
    if (l.lines.size() > 1 && l.height() > r.h + kSlack)
      faults.push_back(cat(path, ": ", l.lines.size(), " lines run ", units(l.height() - r.h),
                           " past the bottom of its box", quoted));
    // The text sits in its frame, and is compared with what was drawn after
    // the frame: the frame itself covers what came before it.
    const rt::Node* frame = frameOf(t);
    std::size_t from = 0;
    if (frame != nullptr) {
      if (!inside(ink, frame->stageBounds()))
        faults.push_back(cat(path, ": runs past its frame ", Driver::pathOf(*frame), quoted));
      if (auto it = order_.find(frame); it != order_.end()) from = it->second;
    }
    for (const Shown& s : shown_) {
      if (s.order < from || s.node == frame || ancestorOf(s.node, t) || !overlap(s.area, ink))
        continue;
      if (s.text) {
        faults.push_back(cat(path, ": over the text ", Driver::pathOf(*s.node), quoted));
      } else if (!inside(ink, s.area)) {
        faults.push_back(cat(path, ": runs over the edge of ", Driver::pathOf(*s.node), quoted));
      }
    }
    shown_.push_back(Shown{&t, ink, true, drawn_++});
  }

  static std::string textOf(const Shown& s) {
    return static_cast<const rt::TextField*>(s.node)->text;
  }

  Measure& measure_;
  std::vector<Shown> shown_;
  std::map<const rt::Node*, std::size_t> order_;  // where each element came in the drawing order
  std::size_t drawn_ = 0;
};

// A squad with names as long as the database's longest.
constexpr const char* kTeamName = "Wandering Wolves";  // 16 characters, the most a name takes

json longNamedSquad() {
  json squad = sampleSquadJson();
  const char* names[] = {"Xiaomanyao", "Kalamansi", "Tumbleweed", "Ciboulette", "Moosehead"};
  for (std::size_t i = 0; i < 5; ++i) squad[i]["namea"] = names[i];
  return squad;
}

class PhoneSize : public GameTest {
 protected:
  void check(const std::string& screen) {
    run("tick");
    ASSERT_TRUE(measure.ok());
    Audit audit(measure);
    audit.walk(drive->game().rt.root());
    std::vector<std::string>& faults = audit.faults;
    // Every text drawn belongs to the edition shown.
    const App& app = drive->game().app;
    std::vector<std::string> names = test::namesOf(app.career);
    names.emplace_back(kTeamName);  // typed before the career holds it
    names.insert(names.end(), extraNames.begin(), extraNames.end());
    for (auto& f : test::drawnTextFaults(drive->game().rt.root(), app.edition, names))
      faults.push_back(std::move(f));
    // With FIVESTACK_PHONE_SHOTS=DIR every checked screen is also saved as a PNG.
    if (const char* dir = std::getenv("FIVESTACK_PHONE_SHOTS"); dir != nullptr) {
      std::string file = screen;
      std::replace(file.begin(), file.end(), ' ', '-');
      run(cat("shot ", dir, "/", file, ".png"));
    }
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << screen << ":" << all;
  }
  // The hub of a team with a name of the greatest length and the long-named squad.
  // Without `layout` the team has no tactical layout yet.
  void hub(json keys = json::object(), bool layout = true) {
    keys["heroarr"] = longNamedSquad();
    keys["zdmc"] = kTeamName;
    if (layout) {
      keys["zrArr"] = lineup();
    } else {
      run("del zrArr");
    }
    openHub(keys);
  }
  static json lineup() {
    json names = json::array();
    for (const auto& p : longNamedSquad()) names.push_back(p["namea"]);
    return names;
  }
  void closeInterstitial() {
    if (drive->game().ads.interstitialShown()) run("tap ads/interstitial/close");
  }
  // The edition of the walk, chosen as the driver chooses it, kept across restarts.
  void useEdition(text::Edition e) {
    edition = e;
    run(std::string("edition ") + (e == text::Edition::English   ? "english"
                                   : e == text::Edition::Chinese ? "chinese"
                                                                 : "original"));
  }
  // A tap on the button that shows the text of this id in the walk's edition.
  void press(std::string_view id) { run("press " + text::get(edition, id)); }
  // The name of a screen checked, with the edition when it is not the original.
  std::string in(const std::string& screen) const {
    if (edition == text::Edition::Original) return screen;
    return screen + " in " + std::string(text::editionName(edition));
  }
  text::Edition edition = text::Edition::Original;
  // Names the walk shows besides the game's own: a file's name and folder.
  std::vector<std::string> extraNames;
  // Whether the text at `path` would run past the bottom of its box were it not fitted.
  bool overflows(const std::string& path) {
    const auto* t = dynamic_cast<const rt::TextField*>(drive->game().rt.root().find(path));
    if (t == nullptr) return false;
    rt::TextField plain(t->name, t->text);
    plain.fontSize = t->fontSize;
    plain.setBounds(0, 0, t->w, t->h);
    const render::LaidOutText l = measure.layout(plain, plain.stageBounds());
    return l.height() > plain.h + kSlack;
  }
  Measure measure;

  // A match week in an edition, every screen of it checked: the pairings
  // board, the press conference, the tactics, every step of the clock and the
  // result. The stage names say the edition.
  void walkMatch(text::Edition e, std::uint64_t seed) {
    drive.reset();
    drive = std::make_unique<Driver>(dir.path, seed);
    useEdition(e);
    put("dqz", 2);
    hub();
    const std::string in = e == text::Edition::Original
                               ? ""
                               : cat(" in ", e == text::Edition::English ? "English" : "Chinese");
    run("tap index/GAME/xlan");
    check("pairings board" + in);
    if (exists("index/GAME/nsc")) run("tap index/GAME/nsc");
    check("press conference" + in);
    const std::string match = "index/GAME/BISHAI/";
    for (int q = 0; q < 3; ++q) run("tap " + match + "DUIHUA/a4");
    check("press conference answered" + in);
    run("tap " + match + "DUIHUA/ggb/box/a2");
    check("team tactics" + in);
    run("tap " + match + "TDZS/g1");
    check("individual tactics" + in);
    for (int p = 1; p <= 5; ++p) {
      run("tap " + match + "GRZS/yx1");
      run("tap " + match + "GRZS/g1");
    }
    run("wait 600");
    check("match start notice" + in);
    run("tap " + match + "ggb/box/a2");
    run("tap " + match + "nan");
    // Every step of the clock is checked, so every page of commentary is seen full.
    bool longPage = false;
    for (int step = 1; step <= 80 && !run("match")["match"].value("ended", false); ++step) {
      run("wait 3000");
      check(cat("running match ", step, in));
      longPage = longPage || overflows(match + "zanbao");
      if (step == 30) {
        // The commentary scrolled back to the start of the match, and on again.
        for (int tap = 0; tap < 20; ++tap) run("tap " + match + "zbearlier");
        check("running match scrolled to its start" + in);
        for (int tap = 0; tap < 20; ++tap) run("tap " + match + "zblater");
      }
    }
    EXPECT_TRUE(longPage) << "no page of commentary ran longer than its panel: pick another seed";
    run("wait 3000");
    check("match result" + in);
    run("tap " + match + "ggb/box/a2");
    closeInterstitial();
    run("tick 2");
    check("results board" + in);
  }
};

TEST_F(PhoneSize, FoundingScreens) {
  for (text::Edition e : text::kEditions) {
    useEdition(e);
    run("restart");
    check(in("start menu"));
    run("tap index/language");
    check(in("language choice"));
    run("tap index/YUYAN/close");
    run("tap index/newa");
    run("wait 200");
    check(in("name entry"));
    run("tap index/BEGIN/zdmc");
    run(cat("type index/BEGIN/zdmc ", kTeamName));
    run("tick");
    press("ui.confirm");
    check(in("name confirmation"));
    run("tap index/BEGIN/ggb/box/a1");
    check(in("draft intro"));
    run("tap " + draft("ggb/box/a2"));
    check(in("draft grid"));
    run("tick 31");
    run("tap " + cardPath(1));
    check(in("draft record panel"));
    run("tap " + draft("nxuan/close"));
    // Every page of the database, so every name is seen on a card.
    for (int page = 2; page <= 12; ++page) {
      run("tap " + draft("next"));
      check(in(cat("draft grid page ", page)));
    }
  }
}

TEST_F(PhoneSize, HubAndItsScreens) {
  for (text::Edition e : text::kEditions) {
    useEdition(e);
    hub();
    check(in("hub"));
    run("wait 600");
    check(in("hub with the squad panel"));
    run("tap index/GAME/MYZR/A1");
    run("wait 300");
    check(in("squad record panel"));

    const std::pair<const char*, const char*> screens[] = {{"bzan", "tactical layout"},
                                                           {"ryan", "schedule"},
                                                           {"zhan", "transfer market"},
                                                           {"phb", "ranking list"}};
    for (const auto& [button, screen] : screens) {
      hub();
      run("wait 600");
      run(std::string("tap index/GAME/") + button);
      run("wait 300");
      check(in(screen));
    }
  }
}

TEST_F(PhoneSize, Training) {
  for (text::Edition e : text::kEditions) {
    useEdition(e);
    hub({{"xlcs", 0}, {"dqz", 1}});
    run("wait 600");
    run("tap index/GAME/xlan");
    run("wait 250");
    check(in("training intro"));
    training().tapIntro();
    check(in("training"));
    const std::string training = "index/GAME/XLZR/";
    run("rng 0");  // the attempt succeeds
    run("tap " + training + "SJKP/sjan");
    run("wait 2000");
    check(in("training reminder"));
    run("tap " + training + "ggb/box/a2");
    run("tick");
    // A second attempt, for the hint of a level with a draw.
    run("rng 0");
    run("tap " + training + "SJKP/sjan");
    run("wait 2000");
    check(in("training second rise"));
    run("tap " + training + "SJKP/fqan");
    check(in("training complete notice"));
    run("tap " + training + "ggb/box/a2");
    run("tick");
    check(in("training grid"));
    run("tap " + training + "A2");
    check(in("training record panel"));
    run("tap " + training + "nxuan/upgrade");
    check(in("training summary"));
  }
  // A lost card, in every edition.
  for (text::Edition e : text::kEditions) {
    useEdition(e);
    hub({{"xlcs", 1}, {"dqz", 1}});
    run("wait 600");
    run("tap index/GAME/xlan");
    run("wait 250");
    training().tapIntro();
    const std::string training = "index/GAME/XLZR/";
    run("tap " + training + "SJKP/sjan");
    run("wait 2000");
    run("rng 0.9999");
    run("tap " + training + "SJKP/sjan");
    run("wait 2000");
    check(in("training lost card"));
  }
}

// Every question set of the press conference in every edition, with the
// longest names a set can draw: two sets per conference, each drawn by queued
// draws at the answer before it.
TEST_F(PhoneSize, PressConferenceEverySet) {
  std::vector<int> sets;
  for (int n = 1; n <= kPressNumberCount; ++n) {
    if (pressSet(n) == n) sets.push_back(n);
  }
  const std::string press = "index/GAME/BISHAI/DUIHUA/";
  for (text::Edition e : text::kEditions) {
    for (std::size_t first = 0; first < sets.size(); first += 2) {
      useEdition(e);
      put("dqz", 2);
      hub();
      run("tap index/GAME/xlan");
      if (exists("index/GAME/nsc")) run("tap index/GAME/nsc");
      for (std::size_t k = first; k < first + 2 && k < sets.size(); ++k) {
        const int n = sets[k];
        const PressSetRule& rule = pressSetRule(n);
        std::string draws = "rng " + std::to_string((n - 0.5) / kPressNumberCount);
        // The fifth name of each list: the longest of the long-named squad's.
        if (rule.drawsH) draws += " 0.9";
        if (rule.drawsG) draws += " 0.9";
        run(draws);
        run("tap " + press + "a1");
        check(cat("press set ", n, " in ", text::editionName(e)));
      }
    }
  }
}

// With these seeds a page of commentary comes to more lines than its panel holds.
TEST_F(PhoneSize, Match) { walkMatch(text::Edition::Original, 20); }

TEST_F(PhoneSize, MatchInEnglish) { walkMatch(text::Edition::English, 21); }

TEST_F(PhoneSize, MatchInChinese) { walkMatch(text::Edition::Chinese, 21); }

TEST_F(PhoneSize, MessagesScheduleAndSeasonEnds) {
  for (text::Edition e : text::kEditions) {
    useEdition(e);
    // Waiting messages: the count on the reader's button, then the reader.
    json messages = json::array();
    for (int k = 0; k < 120; ++k)
      messages.push_back(text::original(
          "draft.joined",
          {{"name", "Xiaomanyao"}, {"team", kTeamName}, {"fee", "4.5"}, {"fans", "1200"}}));
    hub();
    put("xxArr", messages);
    run("restart");
    run("tap index/dq");
    run("wait 600");
    check(in("hub with messages"));
    run("tap index/GAME/xiaoan");
    run("wait 600");
    check(in("message reader"));

    // The read messages: long ones cut on their rows, one read whole.
    json read = json::array();
    for (int k = 0; k < 50; ++k) {
      read.push_back(text::original(
          "draft.joined",
          {{"name", "Xiaomanyao"}, {"team", kTeamName}, {"fee", "21.5"}, {"fans", cat(k)}}));
    }
    hub({{"readmessages", read}});
    run("wait 600");
    run("tap index/GAME/archive");
    check(in("read messages"));
    run("tap index/GAME/READ/box/msg1");
    check(in("read message whole"));
    run("tap index/GAME/READ/ggb/box/a2");
    run("tap index/GAME/READ/box/older");
    check(in("read messages older"));

    // The schedule's day popups.
    hub();
    run("wait 600");
    run("tap index/GAME/ryan");
    for (int week : {2, 3, 22}) {
      run(cat("tap index/GAME/CKSC/RIQI", week));
      run("wait 600");
      check(in(cat("schedule day ", week)));
      run("tap index/GAME/CKSC/RIZHI");  // the popup goes
      run("wait 600");
    }

    // The tactical layout from its notice to the saved layout.
    hub({}, false);
    run("wait 600");
    run("tap index/GAME/bzan");
    run("wait 300");
    check(in("layout intro"));
    run("tap index/GAME/BZMV/ggb/box/a2");
    check(in("layout placing"));
    for (int k = 1; k <= 5; ++k) {
      run("wait 500");
      run(cat("tap index/GAME/BZMV/A", k));
      if (k == 1) check(in("layout record panel"));
      run("tap index/GAME/BZMV/XUANS/ok");
      if (k == 2) check(in("layout third position"));
    }
    check(in("layout finished"));
    run("tap index/GAME/BZMV/best");
    check(in("layout best lineup"));
    run("tap index/GAME/BZMV/use");
    check(in("layout saved from the best lineup"));
    run("tap index/GAME/BZMV/close");
    run("tap index/GAME/bzan");
    run("wait 300");
    check(in("layout saved"));

    // The qualifier's last week played by taps: the results board, then the close.
    hub({{"dqz", 18}});
    run("wait 600");
    run("tap index/GAME/xlan");
    playMatchByPaths();
    run("wait 3000");
    run("tap index/GAME/BISHAI/ggb/box/a2");
    closeInterstitial();
    run("tick 2");
    check(in("qualifier results"));
    run("wait 1000");
    if (exists("index/GAME/BLDZA")) run("tap index/GAME/BLDZA");
    run("tick");
    check(in("qualifier close"));
  }
}

TEST_F(PhoneSize, MatchReport) {
  put("dqz", 2);
  hub();
  run("press Match");
  playMatchToTheEnd();
  run("wait 3000");
  check("match result with its report");
  run("press Match report");
  check("match report lineups");
  run("press Commentary");
  check("match report commentary");
  const std::string report = "index/GAME/BISHAI/BSBG/commentary/";
  for (int page = 2; node(report + "later")["visible"].get<bool>(); ++page) {
    run("press Later");
    check(cat("match report commentary page ", page));
  }
  run("press Close");
  run("press Continue");
  closeInterstitial();
  run("tick 2");
  if (exists("index/GAME/BLDZA")) run("tap index/GAME/BLDZA");
  run("tap index/GAME/ryan");
  run("tap index/GAME/CKSC/RIQI2");
  run("wait 600");
  check("schedule day with its report");
  run("press Match report");
  check("match report from the schedule");
}

TEST_F(PhoneSize, MarketAndLayout) {
  const std::string market = "index/GAME/ZHUI";
  for (text::Edition e : text::kEditions) {
    useEdition(e);
    hub();
    run("wait 600");
    run("tap index/GAME/zhan");
    run("wait 250");
    check(in("market choice"));
    run("tap " + market + "/ggb/box/a1");
    check(in("market squad"));
    run("tap " + market + "/A1");
    check(in("upgrade panel"));
    run("tap " + market + "/XUANS/upgrade");
    check(in("upgrade odds"));
    run("tap " + market + "/HEC/ggb/box/a2");
    run("wait 2000");
    check(in("upgrade outcome"));
    run("tap " + market + "/HEC/done");
    check(in("upgrade panel after an attempt"));

    hub();
    run("wait 600");
    run("tap index/GAME/zhan");
    run("wait 250");
    run("tap " + market + "/ggb/box/a2");
    run("tap " + market + "/A1");
    check(in("sale panel"));
    run("tap " + market + "/XUANS/sell");
    check(in("sale question"));
    run("tap " + market + "/ggb/box/a1");
    check(in("sale notice"));
    run("tap " + market + "/ggb/box/a2");
    check(in("buy list"));
    run("tick 31");
    run("tap " + market + "/card1");
    check(in("purchase panel"));
    run("tap " + market + "/XUANS/close");
    for (int page = 2; page <= 12; ++page) {
      if (!node(market + "/right")["visible"].get<bool>()) break;
      run("tap " + market + "/right");
      check(in(cat("buy list page ", page)));
    }
    // A player the money does not reach, then one it does.
    drive->game().app.career.zhiji = 0;
    run("tick 31");
    run("tap " + market + "/card1");
    run("tap " + market + "/XUANS/buy");
    check(in("purchase refused"));
    run("tap " + market + "/ggb/box/a2");
    drive->game().app.career.zhiji = 25;
    run("tap " + market + "/XUANS/close");
    run("tick 31");
    run("tap " + market + "/card1");
    run("tap " + market + "/XUANS/buy");
    check(in("purchase done"));
  }
}

TEST_F(PhoneSize, SeasonMemory) {
  // The season's numbers of the long-named squad, and the group with its won and lost.
  json stats = json::array();
  int k = 0;
  for (const auto& p : longNamedSquad()) {
    ++k;
    stats.push_back({{"name", p["namea"]},
                     {"id", p["IDa"]},
                     {"played", 30},
                     {"kills", 100 + k},
                     {"deaths", 99},
                     {"assists", 150 - k},
                     {"best", 10 + k}});
  }
  json keys{{"dqz", 37}, {"sj", 1}, {"seasonstats", stats}, {"season", 12}};
  json record = json::array();
  for (int t = 1; t <= 16; ++t) {
    keys[cat("zdjf", t)] = 15 - t % 16;
    record.push_back({{"played", 15}, {"won", 15 - t % 16}, {"lost", t % 16}});
  }
  keys["leaguerecord"] = record;
  keys["seasonhistory"] = json{{{"season", 11},
                                {"week", 52},
                                {"qualifier", 10},
                                {"group", 16},
                                {"round", 0},
                                {"won", 0},
                                {"prize", 0}},
                               {{"season", 12},
                                {"week", 50},
                                {"qualifier", 1},
                                {"group", 10},
                                {"round", 49},
                                {"won", 0},
                                {"prize", 12345}}};
  hub(keys);
  run("tick 2");
  check("group standings with won and lost");
  run("tap index/GAME/phb");
  run("wait 300");
  check("ranking list standings with won and lost");
  run("tap index/GAME/DUC/box/leadersTab");
  check("ranking list leaders");
  run("tap index/GAME/DUC/box/seasons");
  check("ranking list seasons");
  run("tap index/GAME/DUC/box/history/row1");
  check("season so far");
  run("tap index/GAME/DUC/SRV/box/clo");
  run("tap index/GAME/DUC/box/clo");

  // The squad panel's record on its season page.
  hub(keys);
  run("wait 600");
  run("tap index/GAME/MYZR/A1");
  run("wait 300");
  run("tap index/GAME/MYZR/XUANS/seasonTab");
  check("record panel season page");

  // The review after the last training of the season, with a partial record.
  keys["dqz"] = 52;
  keys["sj"] = 3;
  keys["xlcs"] = 1;
  keys["seasonrecord"] =
      json{{{"won", 199}, {"lost", 188}, {"run", 0}, {"best", 100}, {"from", 24}}};
  hub(keys);
  run("wait 600");
  training().loseCard();
  run("tick 2");
  ASSERT_TRUE(exists("index/GAME/SRV"));
  check("season review");

  // The qualifier board with its played, won and lost.
  hub({{"dqz", 12}});
  run("tick 2");
  check("qualifier standings with won and lost");
}

TEST_F(PhoneSize, NoticesThatAskFirst) {
  for (text::Edition e : text::kEditions) {
    useEdition(e);
    // New game on a saved career.
    put("heroarr", sampleSquadJson());
    put("zdmc", "Night Owls");
    run("restart");
    run("tap index/newa");
    check(in("new game question"));

    // A card at the top grade in the market, and funds short of an attempt.
    openHub({{"herodjArr", json{"Diamonds", "Copper", "Copper", "Copper", "Copper"}}});
    run("wait 600");
    run("tap index/GAME/zhan");
    run("wait 250");
    run("tap index/GAME/ZHUI/ggb/box/a1");
    run("tap index/GAME/ZHUI/A1");
    check(in("top grade panel"));
    run("tap index/GAME/ZHUI/XUANS/upgrade");
    check(in("top grade notice"));
    run("tap index/GAME/ZHUI/ggb/box/a2");
    run("tap index/GAME/ZHUI/XUANS/close");
    drive->game().app.career.zhiji = 0;
    run("tap index/GAME/ZHUI/A2");
    check(in("upgrade panel without the funds"));
    run("tap index/GAME/ZHUI/XUANS/upgrade");
    check(in("upgrade refused"));

    // The start menu's word on a career file: exported, the question before an
    // import, and a file refused, each with a long team name and file name.
    put("heroarr", longNamedSquad());
    put("zdmc", kTeamName);
    put("dqz", 24);
    run("restart");
    const std::string file = dir.path + "/Fivestack Wandering Wolves 2025-12-24.json";
    extraNames = {file, "Fivestack Wandering Wolves 2025-12-24.json"};
    run("export " + file);
    check(in("export notice"));
    run("tap index/ggb/box/a2");
    run("import " + file);
    check(in("import question"));
    run("tap index/ggb/box/a1");
    {
      const json bad{{"format", "fivestack-career"},
                     {"version", 12},
                     {"keys", json::object()},
                     {"checksum", ""}};
      std::ofstream(file) << bad.dump();
    }
    run("import " + file);
    check(in("import refusal"));
    run("tap index/ggb/box/a2");

    // A match whose layout names a player who has left.
    openHub({{"dqz", 2}, {"zrArr", json{"Player1", "Gone", "Player3", "Player4", "Player5"}}});
    run("tap index/GAME/xlan");
    check(in("lineup notice"));
  }
}

// A whole season in one edition, from the founding draft through week 52 by
// taps on node paths, every screen of every step checked: the texts of the
// edition only, none cut short, all on a phone's stage.
class EditionSeason : public PhoneSize {
 protected:
  static constexpr const char* kDraftPath = "index/BEGIN/CRD/";
  static constexpr const char* kHubPath = "index/GAME/";
  bool shownNow(const std::string& path) {
    return exists(path) && node(path)["visible"].get<bool>();
  }
  void found(const std::vector<int>& ids) {
    run("restart");
    run("tap index/newa");
    run("wait 200");
    run("tap index/BEGIN/zdmc");
    run(cat("type index/BEGIN/zdmc ", kTeamName));
    run("tick");
    run("tap index/BEGIN/qd");
    check(in("season: the name"));
    run("tap index/BEGIN/ggb/box/a1");
    run(cat("tap ", kDraftPath, "ggb/box/a2"));
    int shownPage = 1;
    for (int id : ids) {
      for (; shownPage < (id - 1) / 10 + 1; ++shownPage) run(cat("tap ", kDraftPath, "next"));
      run("tick 31");
      run(cat("tap ", kDraftPath, "card", (id - 1) % 10 + 1));
      check(in(cat("season: the draft's player ", id)));
      run(cat("tap ", kDraftPath, "nxuan/buy"));
      check(in(cat("season: player ", id, " bought")));
      // The fifth completes the draft, which hands over at once.
      if (exists(cat(kDraftPath, "ggb/box/a2"))) run(cat("tap ", kDraftPath, "ggb/box/a2"));
    }
    run("tick 3");
    ASSERT_TRUE(exists("index/GAME"));
    run("tick");
    check(in("season: the welcome"));
    run(cat("tap ", kHubPath, "ggb/box/a2"));
    run("wait 600");
    check(in("season: the hub"));
  }
  void placeTeam() {
    run(cat("tap ", kHubPath, "bzan"));
    run(cat("tap ", kHubPath, "BZMV/ggb/box/a2"));
    for (int position = 1; position <= 5; ++position) {
      std::string card;
      for (int k = 1; k <= 5 && card.empty(); ++k) {
        const std::string path = cat(kHubPath, "BZMV/A", k);
        if (shownNow(path)) card = path;
      }
      ASSERT_FALSE(card.empty());
      run("tick 31");
      run("tap " + card);
      run(cat("tap ", kHubPath, "BZMV/XUANS/ok"));
      check(in(cat("season: position ", position, " placed")));
    }
    run(cat("tap ", kHubPath, "BZMV/close"));
  }
  // A training week: the card lost at its second attempt, or in the weeks
  // `apply` says, raised once and applied to the first player.
  void trainWeek(int week, bool apply) {
    const std::string xlzr = cat(kHubPath, "XLZR/");
    run(cat("tap ", kHubPath, "xlan"));
    run("wait 250");
    check(in(cat("season: week ", week, " training intro")));
    training().tapIntro();
    check(in(cat("season: week ", week, " training")));
    run("tap " + xlzr + "SJKP/sjan");
    run("wait 2000");
    check(in(cat("season: week ", week, " first attempt")));
    if (shownNow(xlzr + "ggb")) run("tap " + xlzr + "ggb/box/a2");
    run("tick");
    if (apply) {
      run("tap " + xlzr + "SJKP/fqan");
      run("tap " + xlzr + "ggb/box/a2");
      run("tick");
      run("tap " + xlzr + "A1");
      check(in(cat("season: week ", week, " card on a player")));
      run("tap " + xlzr + "nxuan/upgrade");
    } else {
      run("rng 0.9999");
      run("tap " + xlzr + "SJKP/sjan");
      run("wait 2000");
    }
    check(in(cat("season: week ", week, " training ends")));
    run("tap " + xlzr + "ggb/box/a2");
    run("tick");
    ASSERT_FALSE(exists(xlzr));
  }
  void matchWeek(int week) {
    const std::string match = cat(kHubPath, "BISHAI/");
    run(cat("tap ", kHubPath, "xlan"));
    check(in(cat("season: week ", week, " pairings")));
    if (exists(cat(kHubPath, "nsc"))) run(cat("tap ", kHubPath, "nsc"));
    for (int q = 0; q < 3; ++q) run("tap " + match + "DUIHUA/a1");
    run("tap " + match + "DUIHUA/ggb/box/a2");
    run("tap " + match + "TDZS/g1");
    for (int p = 0; p < 5; ++p) {
      run("tap " + match + "GRZS/yx1");
      run("tap " + match + "GRZS/g1");
    }
    run("wait 600");
    run("tap " + match + "ggb/box/a2");
    run("tap " + match + "nan");
    run("wait 3000");
    check(in(cat("season: week ", week, " match running")));
    run("tap " + match + "jieguo");
    run("wait 2000");
    check(in(cat("season: week ", week, " result")));
    run("tap " + match + "ggb/box/a2");
    run("tick");
    closeInterstitial();
    run("tick");
    check(in(cat("season: week ", week, " after the match")));
    run("wait 1100");
    check(in(cat("season: week ", week, " a second later")));
    if (exists(cat(kHubPath, "BLDZA"))) run(cat("tap ", kHubPath, "BLDZA"));
    for (int notice = 1; shownNow(cat(kHubPath, "ggb")); ++notice) {
      check(in(cat("season: week ", week, " notice ", notice)));
      run(cat("tap ", kHubPath, "ggb/box/a2"));
    }
  }
  void playSeason(text::Edition e) {
    useEdition(e);
    // The strongest five the draft's budget buys.
    found({51, 64, 96, 107, 108});
    if (HasFatalFailure()) return;
    placeTeam();
    for (int played = 0; played < 52; ++played) {
      const int week = career()["dqz"];
      run("wait 600");
      if (node(cat(kHubPath, "xlan"))["label"] == text::get(e, "hub.match")) {
        matchWeek(week);
      } else {
        trainWeek(week, week % 3 == 1);
      }
      if (HasFatalFailure()) return;
      check(in(cat("season: the hub after week ", week)));
      if (week == 52) break;
      ASSERT_EQ(career()["dqz"], week + 1);
    }
    // The next season has begun, and the Ranking List tells the one played.
    EXPECT_EQ(career()["dqz"], 1);
    EXPECT_EQ(career()["seasonHistory"].size(), 1U);
    run(cat("tap ", kHubPath, "phb"));
    run("wait 300");
    check(in("season: the Ranking List"));
  }
};

TEST_F(EditionSeason, AWholeSeasonInEnglish) { playSeason(text::Edition::English); }

TEST_F(EditionSeason, AWholeSeasonInChinese) { playSeason(text::Edition::Chinese); }

}  // namespace
}  // namespace fs::testing
