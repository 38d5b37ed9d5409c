#include "squad/MYZR.h"

#include <string>


namespace fs {

namespace {
constexpr float kCardGap = 20;
constexpr float kMoodWidth = 112;  // clear of the grade badge in the card's top right
}  // namespace

MYZR::MYZR(App& app) : Screen(app, "MYZR", false) {
  // The panel joins the hub's own widgets: the hub's popup, its notice box
  // and the screens opened on it stay in front.
  layer = layer::kPanel;

  // The five squad cards in their compact form along the bottom.
  cards = addSquadRow(*this, app_, kTop, kCardGap, [this](int slot) { cardFun(slot); });
  for (std::size_t k = 0; k < cards.size(); ++k) {
    ZHK& card = *cards[k];
    card.setForm(2);
    // The mood label heads the card and the value lines sit a little
    // closer, so the whole card reads above the advertising banner.
    auto& mood = card.make<GRZST>("GRZST", kMoodWidth);
    mood.x = 10;
    mood.y = 6;
    card.xmtext.y = 30;
    // A smaller badge beside the mood label keeps long names clear of it.
    card.nml.setBounds(ZHK::kWidth - 32, 2, 24, 27);
    card.zhtext.y = 54;
    card.gztext.y = 74;
    card.nltext.y = 94;
    moods[k] = &mood;
  }

  // The record panel of a tapped player; its veil keeps the hub out of reach.
  xuans =
      &RecordPanel::add(*this, "XUANS", "veil", {{"close", "Close", [this] { xuans->hide(); }}});

  refill();
  frameFun();
  watch([this] { frameFun(); });
}

void MYZR::refill() {
  for (int k = 1; k <= 5; ++k) {
    ZHK& card = *cards[k - 1];
    if (k > static_cast<int>(career_.heroArr.size())) {
      // While the market is between a sale and a purchase the squad is one short.
      card.visible = false;
      continue;
    }
    GEIZI(card, career_.heroArr[k - 1]);
    card.SHUZI();
    if (k <= static_cast<int>(career_.herodjArr.size())) card.setGrade(career_.herodjArr[k - 1]);
    card.visible = true;
  }
}

void MYZR::frameFun() {
  for (int k = 1; k <= 5; ++k) setText(moods[k - 1]->wz, career_.dyzt[k - 1]);
  auto& cls = app_.cls;
  if (cls.ndy == 1) {
    cls.ndy = 0;
    refill();
  }
  if (cls.bl == 1) {
    cls.bl = 0;
    refill();
  }
}

void MYZR::cardFun(int slot) {
  // The record of this moment, not what the card was filled with.
  if (slot < 1 || slot > static_cast<int>(career_.heroArr.size())) return;
  GEIZIz(*xuans, career_.heroArr[slot - 1]);
  xuans->xianshi();
  xuans->show();
}

}  // namespace fs
