#include "screens/squad/MarketScreen.h"

#include <utility>

#include "platform/Cat.h"
#include "rules/career/Money.h"
#include "rules/players/PlayerDatabase.h"
#include "screens/squad/GradeUpgradeScreen.h"

namespace fs {

namespace {

constexpr double kSlideMs = 200;
constexpr float kCardTop = 140, kCardGap = 20;
constexpr float kListScale = 0.85f, kListTop = 52, kListGap = 16;
constexpr float kBackW = 120, kBackH = 44;  // "Back", smaller than a screen's button

constexpr rt::Color kRise = look::kSuccess;
constexpr rt::Color kDrop = look::kFailure;
constexpr rt::Color kWarn = look::kWarning;

}  // namespace

std::string MarketScreen::gradeLoss(const market::Sale& sale) const {
  if (sale.grade == kCopper) return {};
  return tr("market.gradeLoss", {{"grade", shown(sale.grade)}, {"copper", shown(kCopper)}});
}

std::string MarketScreen::topGradeNotice(const std::string& grade) const {
  if (grade != kTopGrade) return tr("market.cannotStepUp");
  return tr("market.topGrade", {{"grade", shown(grade)}});
}

MarketScreen::MarketScreen(App& app) : Screen(app, kNode), ggb(noticeBox()) {
  // The heading, the money lines and "Back" along the top; the money shows
  // with the squad, once a branch is chosen.
  text("title", tr("hub.market"), look::kMargin, 10, 260, 40, look::kTitle);
  zhsx = &text("zhsx", "", 300, 18, 250, 28, look::kHeading);
  gzsx = &text("gzsx", "", 560, 18, 240, 28, look::kHeading);
  zhsx->visible = false;
  gzsx->visible = false;
  clo = &button("clo", tr("ui.back"), rt::kStageWidth - look::kMargin - kBackW, 10, kBackW, kBackH);
  clo->bind([this] { cloFun(); });

  // What a tap on a card does, over the squad's cards with their moods.
  hint = &text("hint", "", look::kMargin, 96, rt::kStageWidth - 2 * look::kMargin, 28, look::kBody);
  hint->color = look::kSecondary;
  cards = addSquadRow(*this, app_, kCardTop, kCardGap, [this](int slot) { cardFun(slot); });
  for (std::size_t k = 0; k < cards.size(); ++k) {
    PlayerCard& card = *cards[k];
    card.visible = false;
    auto& mood = card.make<MoodLabel>("GRZST", PlayerCard::kWidth - 20);
    mood.x = 10;
    mood.y = PlayerCard::kFullHeight - MoodLabel::kHeight - 4;
    moods[k] = &mood;
  }

  // The record panel over its veil: the three actions of the branches share
  // one spot, and opening the panel shows the one it is for.
  xuans = &RecordPanel::add(*this, "XUANS", "veil",
                            {{"upgrade", tr("training.upgrade"), [this] { upgradeFun(); }},
                             {"sell", tr("market.sellOut"), [this] { sellFun(); }, true},
                             {"buy", tr("draft.buy"), [this] { buyFun(); }, true},
                             {"close", tr("ui.close"), [this] { closePanel(); }}});
  xuans->showIn(app_.edition);
  // Under the values, left of the buttons: what changed, or what a purchase would do.
  const float buttonsX = xuans->button("upgrade")->x;
  change = &rt::addText(*xuans, "change", "", look::kMargin, RecordPage::kButtonRow - 4,
                        buttonsX - 2 * look::kMargin, 56, look::kBody);
  change->color = kWarn;
  // A mark beside every value of the panel, for what changed.
  for (int k = 1; k <= kAttributeCount; ++k) {
    const rt::Node& lamp = xuans->lamp(k);
    const rt::TextField& value = xuans->valueText(k);
    auto& mark = rt::addText(*xuans, cat("m", value.name), "", lamp.x + lamp.w + 2, value.y, 34,
                             value.h, look::kBody);
    mark.wrap = false;
    mark.visible = false;
    marks_[static_cast<std::size_t>(k - 1)] = &mark;
  }

  // The buy list's page buttons, shown once the list is.
  pages_.emplace(
      *this, app_, CandidatePages::Layout{kListScale, kListTop, kListGap},
      CandidatePages::PageButton{"left", tr("market.left")},
      CandidatePages::PageButton{"right", tr("market.right")},
      [this](const PlayerCard& card) { listFun(card); },
      [this](const PlayerCard& card) { return markCard(card); });
  left = &pages_->backButton();
  right = &pages_->forwardButton();

  frameFun();
  // The choice slides in from the left.
  ggb.ask(
      tr("market.choice"), tr("market.upgradeCard"), [this] { chooseFun(State::Upgrade); },
      tr("market.newPlayers"), [this] { chooseFun(State::Selling); });
  const float home = ggb.box.x;
  ggb.box.x = -ggb.box.w;
  app_.rt.tween(ggb.box, rt::TweenProp::X, home, kSlideMs);
  watch([this] { frameFun(); });
}

void MarketScreen::frameFun() {
  setText(*zhsx, tr("draft.funds", {{"funds", num(career_.zhiji)}}));
  setText(*gzsx, tr("draft.wages", {{"wages", num(career_.gongzi)}}));
  // The moods are kept as the original edition writes them.
  for (std::size_t k = 0; k < moods.size(); ++k) {
    if (moods[k] != nullptr) setText(moods[k]->wz, shown(career_.dyzt[k]));
  }
}

void MarketScreen::chooseFun(State branch) {
  if (state_ != State::Choice) return;
  state_ = branch;
  hint->text = tr(branch == State::Upgrade ? "market.upgradeHint" : "market.sellHint");
  showSquad();
}

void MarketScreen::showSquad() {
  zhsx->visible = true;
  gzsx->visible = true;
  refillSquad();
}

void MarketScreen::refillSquad() {
  for (int k = 1; k <= 5; ++k) {
    PlayerCard* card = cards[static_cast<std::size_t>(k - 1)];
    if (card == nullptr) continue;
    if (k > static_cast<int>(career_.heroArr.size())) {
      card->visible = false;
      continue;
    }
    GEIZI(*card, career_.heroArr[static_cast<std::size_t>(k - 1)]);
    card->SHUZI();
    card->setGrade(market::gradeOf(career_, k - 1));
    card->visible = true;
  }
}

void MarketScreen::cardFun(int slot) {
  const int index = slot - 1;
  if (index < 0 || index >= static_cast<int>(career_.heroArr.size())) return;
  if (state_ != State::Upgrade && state_ != State::Selling) return;
  GEIZIz(*xuans, career_.heroArr[static_cast<std::size_t>(index)]);
  xuans->xianshi();
  slot_ = index;
  if (state_ == State::Upgrade) app_.cls.huan = index;
  openPanel(state_ == State::Upgrade ? Panel::Upgrade : Panel::Sale);
}

void MarketScreen::openPanel(Panel use) {
  panel_ = use;
  opened_ = xuans->record();
  openedGrade_ = use == Panel::Purchase ? std::string(kCopper) : market::gradeOf(career_, slot_);
  hideChanges();
  // The one action of the shared spot that this opening is for.
  Button& upgrade = *xuans->button("upgrade");
  upgrade.visible = use == Panel::Upgrade;
  xuans->button("sell")->visible = use == Panel::Sale;
  xuans->button("buy")->visible = use == Panel::Purchase && !market::inSquad(career_, lsNum);
  if (use == Panel::Upgrade) {
    upgrade.setLabel(tr("market.upgradeGrade", {{"grade", shown(openedGrade_)}}));
    change->text = priceLine();
  }
  sellArmed_ = use == Panel::Sale;
  buyArmed_ = use == Panel::Purchase;
  xuans->show();
}

void MarketScreen::closePanel() {
  panel_ = Panel::None;
  xuans->hide();
  sellArmed_ = false;
  buyArmed_ = false;
}

void MarketScreen::hideChanges() {
  for (rt::TextField* m : marks_) m->visible = false;
  change->text.clear();
}

void MarketScreen::showChanges(const Player& before, const Player& now, const std::string& line) {
  for (int k = 1; k <= kAttributeCount; ++k) {
    rt::TextField& m = *marks_[static_cast<std::size_t>(k - 1)];
    const std::int64_t d = static_cast<std::int64_t>(*now.attr(k)) - *before.attr(k);
    m.visible = d != 0;
    m.text = d > 0 ? cat("+", d) : cat(d);
    m.color = d > 0 ? kRise : kDrop;
  }
  change->text = line;
}

// ---- Upgrade branch ----

std::string MarketScreen::priceLine() const {
  const market::Payment quote = market::upgradePrice(career_, app_.cls.huan);
  switch (quote.outcome) {
    case market::Pay::CanPay:
      return tr("market.priceCanPay", {{"price", num(quote.price)},
                                       {"funds", num(career_.zhiji)},
                                       {"chance", std::to_string(100 / grade::odds(quote.grade))}});
    case market::Pay::NotEnough:
      return tr("market.priceNotEnough",
                {{"price", num(quote.price)}, {"funds", num(career_.zhiji)}});
    case market::Pay::TopGrade:
      if (quote.grade == kTopGrade) return tr("market.priceTop", {{"grade", shown(quote.grade)}});
      return tr("market.priceNoStep");
    case market::Pay::NoPlayer:
      break;
  }
  return {};
}

void MarketScreen::upgradeFun() {
  if (panel_ != Panel::Upgrade) return;
  // Nothing is paid here: the upgrade screen shows the odds, and the attempt
  // pays as it starts, stored together with its outcome.
  const market::Payment quote = market::upgradePrice(career_, app_.cls.huan);
  switch (quote.outcome) {
    case market::Pay::CanPay: {
      app_.cls.huanStr = quote.grade;
      auto& hec = make<GradeUpgradeScreen>(app_);
      hec.onClosed = [this](const grade::Result& r) { upgradedFun(r); };
      return;
    }
    case market::Pay::NotEnough:
      ggb.notice(tr("market.cannotBuyCard"), tr("ui.closeZh"));
      return;
    case market::Pay::TopGrade:
      ggb.notice(topGradeNotice(quote.grade), tr("ui.ok"));
      return;
    case market::Pay::NoPlayer:
      return;
  }
}

void MarketScreen::upgradedFun(const grade::Result& result) {
  if (result.success) {
    refillSquad();
    // The squad panel on the hub shows the new grade and value from its next tick.
    app_.cls.bl = 1;
  }
  const int index = app_.cls.huan;
  if (panel_ != Panel::Upgrade || index < 0 || index >= static_cast<int>(career_.heroArr.size())) {
    return;
  }
  // The panel shows the player as he is now, and what the attempts since it
  // opened have added.
  const Player& now = career_.heroArr[static_cast<std::size_t>(index)];
  GEIZIz(*xuans, now);
  xuans->xianshi();
  const std::string grade = market::gradeOf(career_, index);
  xuans->button("upgrade")->setLabel(tr("market.upgradeGrade", {{"grade", shown(grade)}}));
  // Under what the attempts changed, the price of the next one.
  if (now == opened_) {
    showChanges(opened_, now, tr("market.stays", {{"grade", shown(grade)}}) + "\n" + priceLine());
    return;
  }
  showChanges(
      opened_, now,
      tr("market.stepped", {{"before", shown(openedGrade_)},
                            {"after", shown(grade)},
                            {"bonus", cat(static_cast<std::int64_t>(now.gank) - opened_.gank)},
                            {"value", num(money::minus(now.zhf, opened_.zhf))}}) +
          "\n" + priceLine());
}

// ---- New-players branch ----

void MarketScreen::sellFun() {
  if (panel_ != Panel::Sale || !sellArmed_) return;
  sellArmed_ = false;
  ggb.ask(tr("market.sureToSell"), tr("market.yew"), [this] { yewFun(); }, tr("market.no"), {});
}

void MarketScreen::yewFun() {
  if (state_ != State::Selling) return;
  auto sold = market::sell(career_, slot_);
  if (!sold) return;
  // From now on only a purchase leaves the market.
  state_ = State::Buying;
  sale_ = std::move(sold);
  closePanel();
  for (std::size_t k = 0; k < cards.size(); ++k) {
    if (cards[k] != nullptr) app_.rt.destroyLater(*cards[k]);
    cards[k] = nullptr;
    moods[k] = nullptr;
  }
  hint->visible = false;
  buildList();
  ggb.notice(tr("market.buyNew"), tr("ui.yes"));
}

void MarketScreen::buildList() {
  // The cards are made (and draw their portraits) when the list first shows.
  pages_->open(market::buyList());
}

std::string MarketScreen::markCard(const PlayerCard& card) const {
  if (market::inSquad(career_, card.dh)) return tr("market.inSquad");
  return shown(buylist::shortfallText(market::shortfall(career_, card.record())));
}

void MarketScreen::listFun(const PlayerCard& card) {
  if (state_ != State::Buying || !sale_) return;
  lsNum = card.dh;
  xuans->dh = lsNum;
  xuans->FUZHI();
  xuans->xianshi();
  openPanel(Panel::Purchase);
  // Against the player he would replace.
  std::string line;
  if (market::inSquad(career_, lsNum)) {
    line = tr("market.alreadyInSquad");
  } else {
    const market::Shortfall lack = market::shortfall(career_, xuans->record());
    std::string lacks;
    if (lack.funds > 0) lacks += tr("market.fundsShort", {{"funds", num(lack.funds)}});
    if (lack.wages > 0) lacks += tr("market.wagesShort", {{"wages", num(lack.wages)}});
    line = tr("market.replaces",
              {{"name", sale_->sold.namea}, {"loss", gradeLoss(*sale_)}, {"lack", lacks}});
  }
  showChanges(sale_->sold, xuans->record(), line);
}

void MarketScreen::buyFun() {
  if (panel_ != Panel::Purchase || !buyArmed_ || state_ != State::Buying || !sale_) return;
  buyArmed_ = false;
  // A fresh panel loads the chosen player; his record comes out through the
  // scratch record as a copy of its own.
  RecordPage fresh;
  fresh.dh = lsNum;
  fresh.FUZHI();
  const Player record = sjFun(fresh, app_.cls.heroSJ);
  Changes changed;
  const market::Purchase bought = market::buy(career_, *sale_, record, changed);
  save(career_, changed);
  switch (bought.outcome) {
    case market::Buy::Bought:
      state_ = State::Bought;
      // The squad panel refills from its next tick.
      app_.cls.bl = 1;
      app_.cls.ndy = 1;
      GEIZIz(*xuans, bought.joined);
      xuans->xianshi();
      xuans->button("buy")->visible = false;
      xuans->button("close")->visible = false;
      showChanges(
          sale_->sold, bought.joined,
          tr("market.joinedInPlace", {{"name", sale_->sold.namea}, {"loss", gradeLoss(*sale_)}}));
      ggb.notice(tr("market.joined", {{"name", bought.joined.namea}}), tr("ui.ok"),
                 [this] { closeScreen(); });
      return;
    case market::Buy::NotEnough:
      ggb.notice(tr("market.cannotBuyPlayer"), tr("ui.ok"));
      return;
    case market::Buy::InSquad:
    case market::Buy::NoSale:
    case market::Buy::NotOnList:
      return;
  }
}

void MarketScreen::cloFun() {
  // Between a sale and its purchase the squad is one short: only a purchase leaves.
  if (state_ == State::Buying || state_ == State::Bought) return;
  closeScreen();
}

}  // namespace fs
