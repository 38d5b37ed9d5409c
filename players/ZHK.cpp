/*
 * Shows a player card with a name, three lines of figures, a grade badge and a portrait, in a full
 * or a compact form. A player reaches the card by dh, through GEI(), or as a ready record, through
 * GEIZI() and GEITT(). Each view picks the figures to show and hands them to lines(), which also
 * rewrites the name. The text is a snapshot, so changed data appears only when a view is written
 * again.
 */
#include "players/ZHK.h"

#include <cmath>

#include "shell/Screen.h"

namespace fs {

namespace {
constexpr double kFlashMs = 500;
constexpr float kTextTop = 120, kCompactShift = 100;

rt::TextField& line(rt::Node& card, const char* name, float y, float size) {
  auto& t = card.make<rt::TextField>(name);
  t.x = 10;
  t.y = y;
  t.w = ZHK::kWidth - 20;
  t.h = 22;
  t.fontSize = size;
  t.wrap = false;
  return t;
}

}  // namespace

ZHK::ZHK(std::string n, rt::Runtime& rt, Random& rng)
    : PlayerWidget(std::move(n), "ZHK"),
      xmtext([this]() -> rt::TextField& {
        // These run inside the initialiser of xmtext, so the card's picture and size are set
        // before that child is made. Members are initialised in the order the class declares them,
        // so moving xmtext there changes when this happens.
        picture = "card";
        totalFrames = 2;
        w = kWidth;
        h = kFullHeight;
        return line(*this, "xmtext", kTextTop, 16);
      }()),
      zhtext(line(*this, "zhtext", kTextTop + 28, 13)),
      gztext(line(*this, "gztext", kTextTop + 50, 13)),
      nltext(line(*this, "nltext", kTextTop + 72, 13)),
      nml(rt::addPicture(*this, "nml", "badge", 5, kWidth - 42, 8, 34, 38)),
      tx(rt::addPicture(*this, "tx", "portrait", 13, (kWidth - 100) / 2, 10, 100, 100)),
      grzs(line(*this, "grzs", kTextTop + 94, 13)),
      rt_(rt) {
  grzs.color = rt::hex("#FFC24A");
  // The portrait is drawn once; a draw of 0 still gives the first portrait.
  ramzb = std::max(1.0, std::ceil(rng.next() * 13));
  tx.gotoAndStop(static_cast<int>(ramzb));
  nml.bringToFront();
  onTap([this] { djFun(); });
}

void ZHK::setForm(int frameNumber) {
  gotoAndStop(frameNumber);
  const bool compact = frame() == 2;
  h = compact ? kCompactHeight : kFullHeight;
  tx.visible = !compact;
  // The compact form hides the portrait and moves the lines up by 100: the name goes from 120 to
  // 20 and grzs from 214 to 114. The offsets below repeat the constructor's and must stay equal to
  // them.
  const float top = compact ? kTextTop - kCompactShift : kTextTop;
  xmtext.y = top;
  zhtext.y = top + 28;
  gztext.y = top + 50;
  nltext.y = top + 72;
  grzs.y = top + 94;
}

void ZHK::setGrade(const std::string& grade) {
  // For a grade whose frame comes back as 0 the badge keeps the frame it has.
  if (const int f = gradeFrame(grade); f != 0) nml.gotoAndStop(f);
}

// The name comes from the card, not from a record passed to a view, so namea must be right before
// a view is written.
void ZHK::lines(const std::string& zh, const std::string& gz, const std::string& nl) {
  xmtext.text = "Name:  " + namea;
  zhtext.text = zh;
  gztext.text = gz;
  nltext.text = nl;
}

void ZHK::positionViewOf(int k, const Player& r) {
  const std::string tech = "technique:   " + std::to_string(r.js);
  switch (k) {
    case 1:
      lines("Position 1:   " + std::to_string(r.wz1), tech,
            "Anticipation:   " + std::to_string(r.yp));
      break;
    case 2:
      lines("Position 2:   " + std::to_string(r.wz2), tech, "Farm:   " + std::to_string(r.dxnl));
      break;
    case 3:
      lines("Position 3:   " + std::to_string(r.wz3), tech,
            "Aggression:   " + std::to_string(r.ym));
      break;
    case 4:
      lines("Position 4:   " + std::to_string(r.wz4), tech, "GANK:   " + std::to_string(r.gank));
      break;
    // Any k outside 1 to 4 ends here, so 0 or 9 also shows the fifth view.
    default:
      lines("Position 5:   " + std::to_string(r.wz5), "technique:   " + std::to_string(r.js),
            "Teamwork:   " + std::to_string(r.tdhz));
      break;
  }
}

void ZHK::positionView(int k) { positionViewOf(k, record()); }
void ZHK::ONE1() { positionView(1); }
void ZHK::TWO() { positionView(2); }
void ZHK::THREE() { positionView(3); }
void ZHK::FOUR() { positionView(4); }
void ZHK::FIVE() { positionView(5); }
void ZHK::onea(const Player& r) { positionViewOf(1, r); }
void ZHK::twoa(const Player& r) { positionViewOf(2, r); }
void ZHK::threea(const Player& r) { positionViewOf(3, r); }
void ZHK::foura(const Player& r) { positionViewOf(4, r); }
void ZHK::fivea(const Player& r) {
  // The record form of the fifth view writes its technique line its own way.
  lines("Position 5:   " + std::to_string(r.wz5), "Technique:  " + std::to_string(r.js),
        "Teamwork:   " + std::to_string(r.tdhz));
}

void ZHK::XLZ() {
  lines("Training:   " + std::to_string(xltl), "Work Rate:   " + std::to_string(jy),
        "Ambition:   " + std::to_string(yex));
}

void ZHK::GEI() {
  FUZHI();
  SHUZI();
}

void ZHK::SHUZI() {
  lines("Transfer:   " + num(zhf) + "  K", "Wage:   " + num(yux) + "  K",
        "Ability:   " + std::to_string(pzz));
}

void ZHK::djFun() {
  // The tap flash: no taps and a darker look for half a second.
  mouseEnabled = false;
  // With taps off, a second tap cannot start another flash before huifu() ends this one.
  filter = rt::ColorFilter{0.4, -20};
  rt_.after(
      kFlashMs, [this] { huifu(); }, this);
}

void ZHK::huifu() {
  filter.reset();
  mouseEnabled = true;
}

void GEIZI(PlayerWidget& widget, const Player& record) {
  // dh follows the record's id, so a later load by dh asks for the same player.
  widget.dh = record.IDa;
  widget.setRecord(record);
}

void GEIZIz(PlayerWidget& widget, const Player& record) { GEIZI(widget, record); }

void GEITT(ZHK& card, const Player& record, const std::string& name, int lineupIndex) {
  GEIZI(card, record);
  // Set after GEIZI() so that the given name stands over the record's, and before the view is
  // written, because lines() reads it. The index counts from 0: index 0 shows view 1.
  card.namea = name;
  // Lineup index 4 shows the fifth view in its record form, as fivea writes it.
  if (lineupIndex == 4) {
    card.fivea(record);
  } else {
    card.positionViewOf(lineupIndex + 1, record);
  }
}

// The record also stays in heroSJ, replacing what was there.
Player sjFun(const PlayerWidget& widget, Player& heroSJ) {
  heroSJ = widget.record();
  Player copy = heroSJ;  // a record of its own, sharing nothing with the scratch record
  return copy;
}

}  // namespace fs
