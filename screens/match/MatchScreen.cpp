#include "screens/match/MatchScreen.h"

#include <algorithm>
#include <cmath>

#include "content/MatchLines.h"
#include "platform/BuildSettings.h"
#include "platform/Cat.h"
#include "rules/match/MatchOutcome.h"
#include "rules/match/MatchReport.h"
#include "screens/match/MatchReportScreen.h"
#include "screens/ui/Look.h"

namespace fs {

namespace {
constexpr rt::PanelLook kFavouriteDot{look::kWarning, look::kWarning, 6, 0};  // a favourite hero
constexpr float kCardScale = 0.8f;
constexpr float kCardW = PlayerCard::kWidth * kCardScale;
constexpr float kColumnGap = 12;
constexpr float kLeft = 16;
constexpr float kSideX = 5 * kCardW + 4 * kColumnGap + 2 * kLeft;  // the column of values
constexpr float kSideW = rt::kStageWidth - kSideX - 12;
constexpr float kTheirRowY = 8;
constexpr float kOurRowYFull = 214;            // our row under theirs while the tactics are drafted
constexpr float kOurRowYCompact = 394;         // and further down once the match runs
constexpr float kPanelY = 146, kPanelH = 218;  // between the two rows of order labels
constexpr double kSlideMs = 500;
constexpr double kResultDelayMs = 2000;
constexpr float kGapScale = 6000;  // a gap this large fills half the bar
constexpr float kOrderInset = 4;   // an order label's edge inside its card
constexpr float kOrderPad = 4;     // its text's edge inside the label

// An order label on a card drawn smaller: its text at body size on the
// stage, and the tag tall and wide enough to hold the longest order.
void tallOrder(MoodLabel& label) {
  label.wz.fontSize = label.wz.minFontSize = look::kBody / kCardScale;
  label.h = label.wz.fontSize + 8;
  label.wz.h = label.wz.fontSize + 4;
  label.wz.x = kOrderPad;
  label.wz.w = label.w - 2 * kOrderPad;
}

// The left edge of the column of lineup position 1 to 5.
float column(int position) {
  return kLeft + static_cast<float>(std::max(position, 1) - 1) * (kCardW + kColumnGap);
}

rt::Node& dialog(rt::Node& parent, const std::string& name, float x, float y, float w, float h) {
  auto& d = rt::addPanel(parent, name, look::kPopupLook, x, y, w, h);
  d.layer = layer::kDialog;
  d.setLayer(layer::kDialog);
  d.mouseEnabled = true;
  d.onTap([] {});  // a tap beside its buttons stays in the dialog
  d.visible = false;
  return d;
}
}  // namespace

MatchScreen::MatchScreen(App& app) : Screen(app, kNode) {
  // The opponent of this week, his five records and both lineups.
  match::dsjlFun(career_);
  setup_ = match::setupMatch(career_);
  buildCards();
  buildCommentary();
  // The record panel, over the cards for as long as the match screen is up.
  nxuan = &RecordPanel::add(*this, "nxuan", "nxuanveil",
                            {{"anngb", app_.tr("match.close"), [this] { nxuan->hide(); }}});
  nxuan->showIn(app_.edition);
  anngb = nxuan->button("anngb");
  ggb = &noticeBox();
  ggb->notice(match::openingNotice(career_, app_.edition), app_.tr("match.ok"));

  // The opponent's tactic, then the team tactics, over the opening notice.
  const int row = match::dszs(setup_, app_.rng);
  for (int k = 0; k < 5; ++k) showOrder(*orderB[k], *B[k], setup_.B[k].grzs);
  (void)row;
  buildTeamTactics();
  buildIndividualTactics();
  TDZS->visible = true;
  match::xwfun(app_.cls, setup_);
  yxsdan->bind([this] { yxsdFun(); });
  app_.ads.loadInterstitial(settings::kInterstitialUnit);
  watch([this] { shpdFrameHandler(); });
}

void MatchScreen::buildCards() {
  // The opponent's cards first, then ours, each drawing its portrait as it is made.
  for (int k = 0; k < 5; ++k) {
    auto& card = make<PlayerCard>(cat("B", k + 1), app_.rt, app_.rng);
    card.edition = app_.edition;
    card.scaleX = card.scaleY = kCardScale;
    card.readableAt(kCardScale);
    card.mouseChildren = false;
    GEIZI(card, setup_.B[k].rec);
    // The view of the position the card plays (1 to 5), in that position's column.
    card.positionView(match::positionOfCard(setup_.dswan, k));
    orderB[k] = &card.make<MoodLabel>("GRZST", PlayerCard::kWidth - 2 * kOrderInset);
    tallOrder(*orderB[k]);
    card.onTap([this, k] { BFun(k); });
    B[k] = &card;
  }
  for (int p = 0; p < 5; ++p) {
    auto& card = make<PlayerCard>(cat("A", p + 1), app_.rt, app_.rng);
    card.edition = app_.edition;
    card.scaleX = card.scaleY = kCardScale;
    card.readableAt(kCardScale);
    card.mouseChildren = false;
    if (setup_.A[p].hasPlayer) {
      GEITT(card, setup_.A[p].rec, setup_.A[p].rec.namea, p);
    } else {
      // A lineup name without a squad player: the card stands empty.
      card.xmtext.text.clear();
      card.zhtext.text.clear();
      card.gztext.text.clear();
      card.nltext.text.clear();
    }
    orderA[p] = &card.make<MoodLabel>("GRZST", PlayerCard::kWidth - 2 * kOrderInset);
    tallOrder(*orderA[p]);
    card.onTap([this, p] { arrFun(p); });
    A[p] = &card;
  }
  for (auto* label : orderA) label->visible = false;
  for (auto* label : orderB) label->visible = false;
  layCards(false);
}

void MatchScreen::layCards(bool compact) {
  const float ours = compact ? kOurRowYCompact : kOurRowYFull;
  for (int k = 0; k < 5; ++k) {
    B[k]->x = column(match::positionOfCard(setup().dswan, k));
    B[k]->y = kTheirRowY;
    A[k]->x = column(k + 1);
    A[k]->y = ours;
  }
  // The order labels: on the full card's top edge; beside the compact cards,
  // below theirs and above ours, facing the commentary between the rows.
  for (int k = 0; k < 5; ++k) {
    orderA[k]->x = orderB[k]->x = kOrderInset;
    orderB[k]->y = compact ? PlayerCard::kCompactHeight + 4 : 4;
    orderA[k]->y = compact ? -orderA[k]->h - 4 : 4;
  }
  if (!compact) return;
  // The compact cards: a smaller badge in the corner and the lines a little
  // lower, so a long name at body size runs under the badge, not into it.
  for (int k = 0; k < 10; ++k) {
    PlayerCard& card = k < 5 ? *A[k] : *B[k - 5];
    card.nml.setBounds(PlayerCard::kWidth - 30, 4, 24, 27);
    card.xmtext.y = 32;
    card.zhtext.y = 56;
    card.gztext.y = 78;
    card.nltext.y = 100;
  }
}

void MatchScreen::showOrder(MoodLabel& label, PlayerCard& card, const std::string& tactic) {
  card.grzs.text = tactic;
  card.grzs.visible = false;  // the order label shows it
  label.wz.text = content::tacticName(tactic, app_.edition);
  label.visible = !tactic.empty();
}

void MatchScreen::buildCommentary() {
  const float x = kSideX, w = kSideW;
  auto& panel = rt::addPanel(*this, "zanbaobox", look::kPanelLook, kLeft, kPanelY,
                             kSideX - 2 * kLeft, kPanelH);
  panel.visible = false;
  zanbao = &text("zanbao", "", kLeft + 14, kPanelY + 10, kSideX - 2 * kLeft - 28, kPanelH - 20,
                 look::kBody);
  zanbao->visible = false;
  zanbao->fit = rt::Fit::Latest;  // a long page gives way from the top: the newest lines stay
  minute_ = &text("minute", app_.tr("match.title"), x, 12, w, 24, 20, rt::Align::Center);
  minute_->color = look::kSecondary;
  const char* names[] = {"jyc", "jjc", "wfsq", "dfsq"};
  std::array<rt::TextField**, 4> fields{&jyc, &jjc, &wfsq, &dfsq};
  for (int i = 0; i < 4; ++i) {
    const float y = 48 + static_cast<float>(i) * 54;
    *fields[i] = &text(names[i], "", x, y, w, 22, 16);
    if (i < 2) {
      // The gap bar: a track with a centre mark; the fill grows from the
      // centre to the right when we lead and to the left when they do.
      auto& track =
          rt::addPanel(*this, cat(names[i], "bar"),
                       rt::PanelLook{look::kBackground, look::kBorder, 5, 1}, x, y + 24, w, 12);
      auto& fill = rt::addPanel(track, "fill", rt::PanelLook{look::kAccent, look::kAccent, 4, 0},
                                w / 2, 1, 0, 10);
      rt::addPanel(track, "mid", rt::PanelLook{look::kText, look::kText, 0, 0}, w / 2 - 1, 0, 2,
                   12);
      gapBars[static_cast<std::size_t>(i)] = &fill;
    }
  }
  yxsdan = &button("yxsdan", std::to_string(pause_), x, 270, w, 48);
  text("yxsdhint", app_.tr("match.pauseHint"), x, 322, w, 20, look::kBody, rt::Align::Center)
      .color = look::kSecondary;
  jieguo = &button("jieguo", app_.tr("match.resultNow"), x, 350, w, 48);
  jieguo->visible = false;
  jieguo->bind([this] { resultNowFun(); });
  nan = &button("nan", app_.tr("match.start"), x, 412, w, 56);
  nan->visible = false;
  nan->bind([this] { bsjsFun(); });
  // Where Start stood, once the clock runs: the commentary back to the start and on again.
  const float half = (w - 8) / 2;
  zbEarlier = &button("zbearlier", app_.tr("report.earlier"), x, 412, half, 48);
  zbEarlier->bind([this] {
    scroll_.earlier();
    showCommentary();
  });
  zbLater = &button("zblater", app_.tr("report.later"), x + half + 8, 412, half, 48);
  zbLater->bind([this] {
    scroll_.later();
    showCommentary();
  });
  zbWhere = &text("zbwhere", "", x, 466, w, 22, look::kBody, rt::Align::Center);
  zbWhere->color = look::kSecondary;
  zbEarlier->visible = zbLater->visible = zbWhere->visible = false;
  showValues();
}

void MatchScreen::buildTeamTactics() {
  // A bar along the bottom, so the opening notice above it can still be read;
  // it ends above the advertising banner's strip.
  TDZS = &dialog(*this, "TDZS", 40, 372, 880, 132);
  rt::addText(*TDZS, "wz", app_.tr("match.teamTactics"), 24, 12, 832, 28, 20, rt::Align::Center);
  for (int i = 0; i < 4; ++i) {
    auto& b = TDZS->make<Button>(
        cat("g", i + 1),
        content::teamTacticName(match::kTeamTactics[static_cast<std::size_t>(i)], app_.edition),
        196, 56);
    b.place(24 + static_cast<float>(i) * 212, 58);
    b.bind([this] { tddjFun(); });
    teamButtons[static_cast<std::size_t>(i)] = &b;
  }
}

void MatchScreen::buildIndividualTactics() {
  GRZS = &dialog(*this, "GRZS", 40, 40, 880, 460);
  rt::addText(*GRZS, "wz", app_.tr("match.individualTactics"), 24, 14, 832, 28, 20,
              rt::Align::Center);
  // The info panel on the left; heroes top right, tactics below them.
  dy = &rt::addPanel(*GRZS, "dy", look::kPanelLook, 24, 60, 240, 376);
  const char* lines[] = {"xmtext", "zhtext", "gztext", "nltext"};
  for (int i = 0; i < 4; ++i)
    rt::fitted(rt::addText(*dy, lines[i], "", 16, 20 + static_cast<float>(i) * 40, 208, 24, 16),
               look::kBody);
  rt::addText(*GRZS, "heroes", app_.tr("match.heroHeading"), 288, 60, 200, 22, 16).color =
      look::kSecondary;
  // What the gold dot on a hero button says.
  rt::addPanel(*GRZS, "favouriteDot", kFavouriteDot, 496, 65, 12, 12);
  rt::addText(*GRZS, "favourites", app_.tr("lineup.favourites"), 516, 60, 344, 22, 16).color =
      look::kSecondary;
  rt::addText(*GRZS, "tactics", app_.tr("match.tacticHeading"), 288, 250, 300, 22, 16).color =
      look::kSecondary;
  for (int i = 0; i < 6; ++i) {
    const float bx = 288 + static_cast<float>(i % 3) * 190, hy = 90 + (i / 3) * 68.0f,
                ty = 280 + (i / 3) * 68.0f;
    auto& hero = GRZS->make<Button>(cat("yx", i + 1), "", 176, 56);
    hero.place(bx, hy);
    hero.bind([this, i] { yxselFun(i + 1); });
    heroButtons[static_cast<std::size_t>(i)] = &hero;
    // Above the label, in the corner: one of the player's favourite heroes.
    auto& dot = rt::addPanel(hero, "fav", kFavouriteDot, hero.w - 18, 4, 12, 12);
    dot.visible = false;
    favourites[static_cast<std::size_t>(i)] = &dot;
    auto& tactic = GRZS->make<Button>(
        cat("g", i + 1),
        content::tacticName(match::kIndividualTactics[static_cast<std::size_t>(i)], app_.edition),
        176, 56);
    tactic.place(bx, ty);
    tactic.bind([this, i] { grdjFun(i + 1); });
    tacticButtons[static_cast<std::size_t>(i)] = &tactic;
  }
  // The cover lies over one group of buttons and takes the taps on them.
  zd = &rt::addPanel(*GRZS, "zd", rt::PanelLook{look::kCover, look::kBorder, look::kRadius, 1}, 280,
                     84, 580, 140);
  zd->mouseEnabled = true;
  zd->onTap([] {});
}

void MatchScreen::tddjFun() {
  if (!TDZS->visible) return;
  TDZS->visible = false;
  match::tddjFun(setup_, app_.cls.hero, app_.rng);
  draft_.emplace(setup_, app_.cls.hero);
  GRZS->visible = true;
  showPosition();
}

void MatchScreen::showPosition() {
  const match::TacticsDraft& d = *draft_;
  const int p = d.position();
  for (int b = 1; b <= 6; ++b) heroButtons[b - 1]->setLabel(std::string(d.offer(b)));
  // The heroes offered that the player on this position likes best are marked.
  const Player* on = p >= 1 && p <= 5 && setup_.A[p - 1].hasPlayer ? &setup_.A[p - 1].rec : nullptr;
  for (int b = 1; b <= 6; ++b) {
    const std::string& hero = heroButtons[b - 1]->label();
    favourites[b - 1]->visible =
        on != nullptr && std::find(on->scyx.begin(), on->scyx.end(), hero) != on->scyx.end();
  }
  // The cover hides the tactic buttons while a hero is picked, and the heroes after.
  zd->y = d.coversTactics() ? 274 : 84;
  // The squad player on this position; the panel keeps what it showed when none.
  if (p >= 1 && p <= 5 && setup_.A[p - 1].hasPlayer) {
    const Player& r = setup_.A[p - 1].rec;
    const std::string position = std::to_string(p);
    static_cast<rt::TextField*>(dy->child("xmtext"))->text =
        app_.tr("match.infoName", {{"name", r.namea}});
    static_cast<rt::TextField*>(dy->child("zhtext"))->text =
        app_.tr("match.infoPosition", {{"position", position}});
    static_cast<rt::TextField*>(dy->child("gztext"))->text = app_.tr(
        "match.infoRating", {{"position", position}, {"rating", std::to_string(*r.attr(5 + p))}});
    static_cast<rt::TextField*>(dy->child("nltext"))->text =
        app_.tr("match.infoAbility", {{"ability", std::to_string(r.pzz)}});
  }
}

void MatchScreen::yxselFun(int button) {
  if (!draft_ || !draft_->yxselFun(button)) return;
  showPosition();
}

void MatchScreen::grdjFun(int button) {
  if (!draft_ || !draft_->grdjFun(button)) return;
  if (draft_->phase() != match::TacticsDraft::Phase::Done) {
    showPosition();
    return;
  }
  GRZS->visible = false;
  match::addgrzs(setup_, career_.zrArr, draft_->grzs());
  for (int p = 0; p < 5; ++p) showOrder(*orderA[p], *A[p], setup_.A[p].grzs);
  kaisi();
}

void MatchScreen::kaisi() {
  ggb->notice(app_.tr("match.startNotice"), app_.tr("match.ok"), [this] { bsksFun(); });
  const float home = (rt::kStageWidth - ggb->box.w) / 2;
  ggb->box.x = -ggb->box.w;
  app_.rt.tween(ggb->box, rt::TweenProp::X, home, kSlideMs);
}

void MatchScreen::bsksFun() {
  nan->visible = true;
  for (int k = 0; k < 5; ++k) {
    A[k]->setForm(2);
    B[k]->setForm(2);
    // Each of our cards shows its own player's grade, from his squad slot.
    const int frame = match::gradeFrame(career_, setup_.A[k].rec.namea);
    if (setup_.A[k].hasPlayer && frame > 0) A[k]->nml.gotoAndStop(frame);
  }
  layCards(true);
}

void MatchScreen::bsjsFun() {
  if (engine_ || !nan->visible) return;
  nan->visible = false;
  // The press conference may have changed the moods since the setup. The match is told in the
  // edition it starts in, to its end.
  setup_.dyzt = career_.dyzt;
  setup_.edition = app_.edition;
  engine_ = std::make_unique<match::MatchEngine>(std::move(setup_), zanbao->text);
  // The clock starts at 3 s; a tap before Start may have chosen 2.
  if (engine_->state().yxsd != pause_) engine_->yxsdFun();
  // From now on the match counts: a stop ends it at the next start with the same draws.
  match::startMatch(career_, app_.rng, engine_->setup());
  child("zanbaobox")->visible = true;
  zanbao->visible = true;
  jieguo->visible = true;
  stepping_ = true;
  showCommentary();
}

void MatchScreen::showCommentary() {
  if (!engine_) return;
  // Every line of the match so far, the closing line once it has ended.
  std::vector<std::string_view> all;
  for (const match::MatchEvent& ev : engine_->log()) {
    if (!ev.line.empty()) all.push_back(ev.line);
  }
  if (engine_->ended()) all.push_back(engine_->outcome().closing());
  scroll_.setCount(static_cast<int>(all.size()));
  if (scroll_.following()) {
    zanbao->text = engine_->panel();
  } else {
    std::string shown;
    for (int i = 0; i < scroll_.end(); ++i) {
      if (i > 0) shown += '\n';
      shown += all[static_cast<std::size_t>(i)];
    }
    zanbao->text = std::move(shown);
  }
  zbEarlier->visible = zbLater->visible = true;
  zbWhere->visible = !scroll_.following();
  if (zbWhere->visible)
    zbWhere->text = app_.tr("report.upTo", {{"line", std::to_string(scroll_.end())},
                                            {"count", std::to_string(scroll_.count())}});
}

void MatchScreen::shpdFrameHandler() {
  if (!stepping_ || !engine_) return;
  stepping_ = false;
  const match::StepResult r = engine_->step(app_.rng);
  showCommentary();
  showValues();
  if (r.ended) {
    gameover();
    return;
  }
  if (r.ran)
    app_.rt.after(
        r.pause * 1000.0, [this] { stepping_ = !over_; }, this);
}

void MatchScreen::resultNowFun() {
  if (!engine_ || over_) return;
  stepping_ = false;
  engine_->finish(app_.rng);
  showCommentary();
  showValues();
  gameover();
}

void MatchScreen::yxsdFun() {
  if (engine_) {
    engine_->yxsdFun();
    pause_ = engine_->state().yxsd;
  } else {
    // Before the clock runs the screen keeps the pause; Start hands it to the clock.
    pause_ = pause_ == 3 ? 2 : 3;
  }
  yxsdan->setLabel(std::to_string(pause_));
}

void MatchScreen::showValues() {
  const match::MatchState st = engine_ ? engine_->state() : match::MatchState{};
  if (engine_) {
    minute_->text = app_.tr("match.minute", {{"minute", std::to_string(st.Zzdhh)}});
    jyc->text = engine_->jycText();
    jjc->text = engine_->jjcText();
    wfsq->text = engine_->wfsqText();
    dfsq->text = engine_->dfsqText();
  } else {
    jyc->text = app_.tr("match.experienceGap", {{"value", "0"}});
    jjc->text = app_.tr("match.economicGap", {{"value", "0"}});
    wfsq->text = app_.tr("match.ourMorale", {{"value", "0"}});
    dfsq->text = app_.tr("match.theirMorale", {{"value", "0"}});
  }
  const std::int32_t gaps[] = {st.Zjyc, st.Zjjc};
  for (int i = 0; i < 2; ++i) {
    rt::Node& fill = *gapBars[static_cast<std::size_t>(i)];
    const float half = kSideW / 2 - 1;
    const float len = std::min(1.0f, std::abs(static_cast<float>(gaps[i])) / kGapScale) * half;
    fill.w = len;
    fill.x = gaps[i] >= 0 ? kSideW / 2 : kSideW / 2 - len;
    const rt::Color c = gaps[i] >= 0 ? look::kAccent : look::kOpponent;
    fill.panel = rt::PanelLook{c, c, 4, 0};
  }
}

void MatchScreen::gameover() {
  if (over_) return;
  over_ = true;
  jieguo->visible = false;
  app_.rt.after(
      kResultDelayMs, [this] { jieshu(); }, this);
  // The whole consequence of the match lands in one flush now; the result
  // box and the hub's boards and notices only show it.
  aftermath_ = match::finishMatch(career_, app_.rng, *engine_);
}

void MatchScreen::jieshu() {
  match::releaseOpponent(career_);
  showResult();
}

void MatchScreen::showResult() {
  const std::string result(engine_->outcome().text(app_.edition));
  // The match's report, when the career keeps one, is offered beside "Continue".
  if (!match::reportOf(career_, career_.season, aftermath_.week)) {
    ggb->notice(result, app_.tr("match.continue"), [this] { guanbiFun(); });
    return;
  }
  ggb->ask(
      result, app_.tr("report.open"), [this] { openReport(); }, app_.tr("match.continue"),
      [this] { guanbiFun(); });
}

void MatchScreen::openReport() {
  std::optional<match::MatchReport> report =
      match::reportOf(career_, career_.season, aftermath_.week);
  if (!report) {
    showResult();
    return;
  }
  // Closing the report shows the result box again.
  make<MatchReportScreen>(app_, std::move(*report), [this] { showResult(); });
}

void MatchScreen::guanbiFun() {
  if (closed_) return;
  closed_ = true;
  // The end-of-match signal for the hub, with the week's slot results.
  app_.cls.bsjs = aftermath_.signal;
  app_.cls.bsjg = aftermath_.results;
  match::boxClosed(career_);
  closeScreen();
  app_.ads.showInterstitial();
}

void MatchScreen::showRecord(const Player& record) {
  GEIZIz(*nxuan, record);
  nxuan->xianshi();
  nxuan->show();
}

void MatchScreen::BFun(int k) {
  // Once the result box empties the opponent's records, the card's own copy is shown.
  const auto i = static_cast<std::size_t>(k);
  showRecord(i < career_.dsArr.size() ? career_.dsArr[i] : setup().B[i].rec);
}

void MatchScreen::arrFun(int p) {
  const Player& card = setup().A[static_cast<std::size_t>(p)].rec;
  for (const Player& squad : career_.heroArr) {
    if (!card.namea.empty() && squad.namea == card.namea) {
      showRecord(squad);
      return;
    }
  }
  showRecord(card);
}

}  // namespace fs
