#include "screens/squad/SquadPanel.h"

#include <string>

namespace fs {

namespace {
constexpr float kCardGap = 20;
constexpr float kMoodWidth = 134;   // clear of the grade badge in the card's top right
constexpr float kCardHeight = 108;  // from the row's top to above the banner's strip
}  // namespace

SquadPanel::SquadPanel(App& app) : Screen(app, kNode, false) {
  // The panel joins the hub's own widgets: the hub's popup, its notice box
  // and the screens opened on it stay in front.
  layer = layer::kPanel;

  // The five squad cards in their compact form along the bottom.
  cards = addSquadRow(*this, app_, kTop, kCardGap, [this](int slot) { cardFun(slot); });
  for (std::size_t k = 0; k < cards.size(); ++k) {
    PlayerCard& card = *cards[k];
    card.setForm(2);
    // The mood label heads the card and the value lines sit closer, so the
    // whole card, at body size, ends above the advertising banner's strip.
    card.h = kCardHeight;
    auto& mood = card.make<MoodLabel>("GRZST", kMoodWidth);
    mood.x = 6;
    mood.y = 4;
    // A smaller badge beside the mood label keeps long names clear of it.
    card.nml.setBounds(PlayerCard::kWidth - 26, 3, 20, 23);
    card.xmtext.y = 28;
    card.zhtext.y = 48;
    card.gztext.y = 67;
    card.nltext.y = 86;
    for (rt::TextField* t : {&card.xmtext, &card.zhtext, &card.gztext, &card.nltext}) t->h = 20;
    moods[k] = &mood;
  }

  // The record panel of a tapped player; its veil keeps the hub out of reach.
  xuans = &RecordPanel::add(*this, "XUANS", "veil",
                            {{"close", tr("ui.close"), [this] { xuans->hide(); }}});
  xuans->showIn(app_.edition);
  xuans->addSeasonPage(app_);

  refill();
  frameFun();
  watch([this] { frameFun(); });
}

void SquadPanel::refill() {
  for (int k = 1; k <= 5; ++k) {
    PlayerCard& card = *cards[k - 1];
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

void SquadPanel::frameFun() {
  // The moods are kept as the original edition writes them.
  for (int k = 1; k <= 5; ++k) setText(moods[k - 1]->wz, shown(career_.dyzt[k - 1]));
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

void SquadPanel::cardFun(int slot) {
  // The record of this moment, not what the card was filled with.
  if (slot < 1 || slot > static_cast<int>(career_.heroArr.size())) return;
  GEIZIz(*xuans, career_.heroArr[slot - 1]);
  xuans->xianshi();
  xuans->show();
}

}  // namespace fs
