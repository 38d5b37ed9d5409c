#include "screens/players/PlayerCard.h"

#include <algorithm>
#include <cmath>

#include "platform/Cat.h"
#include "screens/ui/Screen.h"

namespace fs {

namespace {
constexpr double kFlashMs = 500;
constexpr float kTextTop = 120, kCompactShift = 100;
constexpr float kNarrowEdge = 6;  // the lines' edge on a card drawn smaller

rt::TextField& line(rt::Node& card, const char* name, float y, float size) {
  auto& t = card.make<rt::TextField>(name);
  t.x = 10;
  t.y = y;
  t.w = PlayerCard::kWidth - 20;
  t.h = 22;
  t.fontSize = size;
  t.wrap = false;
  // A name or value of any length is cut with "…" rather than run off the card.
  return rt::fitted(t, size);
}

}  // namespace

PlayerCard::PlayerCard(std::string n, rt::Runtime& rt, Random& rng)
    : PlayerWidget(std::move(n), kNode),
      xmtext(line(*this, "xmtext", kTextTop, look::kBody)),
      zhtext(line(*this, "zhtext", kTextTop + 28, look::kBody)),
      gztext(line(*this, "gztext", kTextTop + 50, look::kBody)),
      nltext(line(*this, "nltext", kTextTop + 72, look::kBody)),
      tx(rt::addPicture(*this, "tx", "portrait", 13, (kWidth - 100) / 2, 10, 100, 100)),
      grzs(line(*this, "grzs", kTextTop + 94, look::kBody)),
      nml(rt::addPicture(*this, "nml", "badge", 5, kWidth - 42, 8, 34, 38)),
      rt_(rt) {
  picture = "card";
  totalFrames = 2;
  w = kWidth;
  h = kFullHeight;
  grzs.color = look::kWarning;
  // The portrait is drawn once; a draw of 0 still gives the first portrait.
  ramzb = std::max(1.0, std::ceil(rng.next() * 13));
  tx.gotoAndStop(static_cast<int>(ramzb));
  onTap([this] { djFun(); });
}

void PlayerCard::setForm(int frameNumber) {
  gotoAndStop(frameNumber);
  const bool compact = frame() == 2;
  h = compact ? kCompactHeight : kFullHeight;
  tx.visible = !compact;
  const float top = compact ? kTextTop - kCompactShift : kTextTop;
  xmtext.y = top;
  zhtext.y = top + 28;
  gztext.y = top + 50;
  nltext.y = top + 72;
  grzs.y = top + 94;
}

void PlayerCard::readableAt(float scale) {
  // A card drawn smaller keeps its lines at body size on the stage, and gives
  // them the card's width but for a narrow edge, so the longer lines still fit.
  const float size = look::kBody / std::min(scale, 1.0f);
  for (rt::TextField* t : {&xmtext, &zhtext, &gztext, &nltext, &grzs}) {
    t->fontSize = t->minFontSize = size;
    if (scale < 1) {
      t->x = kNarrowEdge;
      t->w = kWidth - 2 * kNarrowEdge;
    }
  }
}

void PlayerCard::setGrade(const std::string& grade) {
  if (const int f = gradeFrame(grade); f != 0) nml.gotoAndStop(f);
}

void PlayerCard::lines(const std::string& zh, const std::string& gz, const std::string& nl) {
  xmtext.text = text::get(edition, "card.name", {{"name", namea}});
  zhtext.text = zh;
  gztext.text = gz;
  nltext.text = nl;
}

void PlayerCard::positionViewOf(int k, const Player& r) {
  const std::string tech = text::get(edition, "card.technique", {{"value", num(r.js)}});
  switch (k) {
    case 1:
      lines(valueLine("attr.wz1", r.wz1), tech, valueLine("attr.yp", r.yp));
      break;
    case 2:
      lines(valueLine("attr.wz2", r.wz2), tech, valueLine("attr.dxnl", r.dxnl));
      break;
    case 3:
      lines(valueLine("attr.wz3", r.wz3), tech, valueLine("attr.ym", r.ym));
      break;
    case 4:
      lines(valueLine("attr.wz4", r.wz4), tech, valueLine("attr.gank", r.gank));
      break;
    default:
      lines(valueLine("attr.wz5", r.wz5), tech, valueLine("attr.tdhz", r.tdhz));
      break;
  }
}

std::string PlayerCard::valueLine(std::string_view labelId, std::int32_t value) const {
  return text::get(edition, "card.line",
                   {{"label", text::get(edition, labelId)}, {"value", num(value)}});
}

void PlayerCard::positionView(int k) { positionViewOf(k, record()); }
void PlayerCard::ONE1() { positionView(1); }
void PlayerCard::TWO() { positionView(2); }
void PlayerCard::THREE() { positionView(3); }
void PlayerCard::FOUR() { positionView(4); }
void PlayerCard::FIVE() { positionView(5); }
void PlayerCard::onea(const Player& r) { positionViewOf(1, r); }
void PlayerCard::twoa(const Player& r) { positionViewOf(2, r); }
void PlayerCard::threea(const Player& r) { positionViewOf(3, r); }
void PlayerCard::foura(const Player& r) { positionViewOf(4, r); }
void PlayerCard::fivea(const Player& r) {
  // The record form of the fifth view writes its technique line its own way.
  lines(valueLine("attr.wz5", r.wz5),
        text::get(edition, "card.techniqueShort", {{"value", num(r.js)}}),
        valueLine("attr.tdhz", r.tdhz));
}

void PlayerCard::XLZ() {
  lines(valueLine("attr.xltl", xltl), valueLine("attr.jy", jy), valueLine("attr.yex", yex));
}

void PlayerCard::GEI() {
  FUZHI();
  SHUZI();
}

void PlayerCard::SHUZI() {
  lines(text::get(edition, "card.transfer", {{"funds", num(zhf)}}),
        text::get(edition, "card.wage", {{"wages", num(yux)}}),
        text::get(edition, "card.ability", {{"value", num(pzz)}}));
}

void PlayerCard::djFun() {
  // The tap flash: no taps and a darker look for half a second.
  mouseEnabled = false;
  filter = rt::ColorFilter{0.4, -20};
  rt_.after(
      kFlashMs, [this] { huifu(); }, this);
}

void PlayerCard::huifu() {
  filter.reset();
  mouseEnabled = true;
}

void GEIZI(PlayerWidget& widget, const Player& record) {
  widget.dh = record.IDa;
  widget.setRecord(record);
}

void GEIZIz(PlayerWidget& widget, const Player& record) { GEIZI(widget, record); }

void GEITT(PlayerCard& card, const Player& record, const std::string& name, int lineupIndex) {
  GEIZI(card, record);
  card.namea = name;
  // Lineup index 4 shows the fifth view in its record form, as fivea writes it.
  if (lineupIndex == 4) {
    card.fivea(record);
  } else {
    card.positionViewOf(lineupIndex + 1, record);
  }
}

Player sjFun(const PlayerWidget& widget, Player& heroSJ) {
  heroSJ = widget.record();
  Player copy = heroSJ;  // a record of its own, sharing nothing with the scratch record
  return copy;
}

}  // namespace fs
