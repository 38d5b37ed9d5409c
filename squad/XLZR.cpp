/*
 * Runs the training week: attempts build up a card of attribute changes, which is then spent on
 * one player or lost. The list order is shuffled when the screen opens, and the shared count sjInt
 * says how many of its first entries rise, with the next one dropping. An attempt passes from
 * sjanFun through attemptFun to resolve, which picks success or failure. upgradeFun applies the
 * card to the player chosen in cardFun. A failed attempt and an applied card both lead through a
 * notice to endWeek, while attempting_, applied_ and weekEnded_ keep these steps from overlapping.
 */
#include "squad/XLZR.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Cat.h"
#include "platform/store/Store.h"
#include "season/Turnover.h"

namespace fs {

namespace {
constexpr double kAttemptMs = 2000;
constexpr double kSlideMs = 500;
// At ten rises the drop is the eleventh entry of order, so no attribute both rises and drops on
// one card.
constexpr int kMostRises = 10;
constexpr float kCardTop = 12, kCardGap = 20;

constexpr const char* kFirstHint = "Upgrade the success rate of 100%";
constexpr const char* kLevelOneHint = "Upgrade the success rate of 80%";
constexpr const char* kReminderHead =
    "The upgrade was successful, and now this card can upgrade a player";
constexpr const char* kReminderTail =
    "Ability.\n\nRemind: to upgrade the risk, the probability of success has been reduced,";
constexpr const char* kFailed =
    "Upgrade failed, the training results in vain, who also have no ability to get promoted.";
constexpr const char* kComplete =
    "You can see the upgraded project now, please choose to upgrade. His ability will be "
    "promoted.";
constexpr const char* kNoticeButton = "Ok";

// Attribute numbers start at 1, the table at 0.
const char* labelOf(int number) { return attributes()[static_cast<std::size_t>(number - 1)].label; }

// Moves one attribute by a step. Nothing bounds the game's values; only the
// limits of the stored number type stop a step.
void step(Player& p, int number, int by) {
  std::int32_t* v = p.attr(number);
  if (v == nullptr) return;
  // Adding in 64 bits lets a value already at the 32-bit limit be clamped there instead of
  // overflowing.
  const std::int64_t moved = static_cast<std::int64_t>(*v) + by;
  *v = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      moved, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

// The size of the draw at a level; the larger it is, the less the same training total achieves. 0
// marks a level without a draw, and hintFor tests for it before dividing.
int XLZR::divisor(int level) {
  switch (level) {
    case 2:
      return 1500;
    case 3:
      return 2000;
    case 4:
      return 3000;
    case 5:
      return 4000;
    case 6:
      return 5000;
    case 7:
      return 6000;
    case 8:
      return 10000;
    case 9:
      return 20000;
    default:
      return 0;
  }
}

// Drops the fraction of the percentage: a total of 1000 at level 4 is 1000 / 3000, shown as 33%.
std::string XLZR::hintFor(std::int64_t total, int level) {
  const int d = divisor(level);
  if (d == 0) return kFirstHint;
  const double percent = static_cast<double>(total) / d * 100;
  return cat("Upgrade the success rate of ", static_cast<long long>(std::trunc(percent)), "%.");
}

XLZR::XLZR(App& app)
    : Screen(app, "XLZR"),
      sjkp(make<SJKP>(app.rt)),
      nxuan([this]() -> XUANS& {
        // The veil has to exist before veil_ looks it up by name, and it is made ahead of the
        // panel it belongs behind.
        veil("nxuanveil");
        return make<XUANS>("nxuan");
      }()),
      upgrade(nxuan.make<ANN>("upgrade", "Upgrade", 180, 48)),
      close(nxuan.make<ANN>("close", "Close", 180, 48)),
      ggb(noticeBox()),
      veil_(*child("nxuanveil")) {
  // The card's attribute order, drawn once: a shuffle of the numbers 1 to 30.
  for (int k = 0; k < kAttributeCount; ++k) order[static_cast<std::size_t>(k)] = k + 1;
  for (int i = kAttributeCount - 1; i > 0; --i) {
    // wholeNumber counts from 1: with i at 29 it draws 1 to 30, which becomes index 0 to 29, so an
    // entry may also stay in place.
    const int j = app_.rng.wholeNumber(i + 1) - 1;
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }

  // The squad's cards, slot order left to right.
  const std::size_t n = std::min<std::size_t>(career_.heroArr.size(), cards.size());
  for (std::size_t k = 0; k < n; ++k) {
    auto& card = make<ZHK>(cat("A", k + 1), app_.rt, app_.rng);
    card.x = kCardGap + static_cast<float>(k) * (ZHK::kWidth + kCardGap);
    card.y = kCardTop;
    card.mouseChildren = false;  // a tap anywhere on the card is the card's
    cards[k] = &card;
    showCard(static_cast<int>(k) + 1);
    if (k < career_.herodjArr.size()) card.setGrade(career_.herodjArr[k]);
    card.onTap([this, slot = static_cast<int>(k) + 1] { cardFun(slot); });
  }

  sjkp.sjts.text = kFirstHint;
  sjkp.counts(app_.cls.sjInt, app_.cls.jjInt);
  sjkp.sjan.onTap([this] { sjanFun(); });
  sjkp.fqan.onTap([this] { fqanFun(); });
  // Starts just beyond the left edge and slides in.
  sjkp.x = -SJKP::kWidth;
  app_.rt.tween(sjkp, rt::TweenProp::X, SJKP::kX, kSlideMs);

  veil_.setLayer(layer::kPopup);
  nxuan.setLayer(layer::kPopup);
  nxuan.visible = false;
  upgrade.place(nxuan.w - 2 * 180 - 48, XUANS::kButtonRow);
  close.place(nxuan.w - 180 - 24, XUANS::kButtonRow);
  upgrade.onTap([this] { upgradeFun(); });
  close.onTap([this] { closeFun(); });
  veil_.onTap([] {});  // taps around the record panel stop here

  watch([this] { frameFun(); });
}

XLZR::~XLZR() {
  // However the screen goes, the next training starts a fresh card.
  app_.cls.sjInt = 1;
  app_.cls.jjInt = 1;
}

// A card with sjInt at 1 already raises one attribute. The clamp keeps every index derived from
// this count inside order.
int XLZR::rises() const { return std::clamp(app_.cls.sjInt, 1, kMostRises); }

std::int64_t XLZR::trainingTotal() const {
  // Summed in 64 bits over the whole squad, so each player's training counts whoever gets the
  // card.
  std::int64_t total = 0;
  for (const Player& p : career_.heroArr) total += std::int64_t{p.xltl} + p.jy + p.yex;
  return total;
}

// Refills the card from the career's record, so call it after the record has changed. A slot
// without a card or a player is skipped.
void XLZR::showCard(int slot) {
  ZHK* card = cards[static_cast<std::size_t>(slot - 1)];
  if (card == nullptr || slot > static_cast<int>(career_.heroArr.size())) return;
  GEIZI(*card, career_.heroArr[static_cast<std::size_t>(slot - 1)]);
  card->XLZ();
}

void XLZR::frameFun() {
  sjkp.counts(app_.cls.sjInt, app_.cls.jjInt);
  // While an attempt is being decided the buttons that act on the card wait.
  const float dim = attempting_ ? 0.5f : 1.0f;
  sjkp.sjan.alpha = dim;
  sjkp.fqan.alpha = dim;
  upgrade.alpha = dim;
  if (nxuan.visible) {
    // The lamps follow the card as it is now.
    // Lamps the card leaves alone stay on frame 3, drawn grey here: on this
    // screen they mean "unchanged", not a low value.
    for (int k = 1; k <= kAttributeCount; ++k) {
      nxuan.lamp(k).gotoAndStop(3);
      nxuan.lamp(k).filter = rt::ColorFilter{0, -25};
    }
    // With sjInt at 3, entries 0 to 2 of order rise and entry 3 drops. One more success turns
    // entry 3 into a rise and entry 4 into the drop, which is why the loop above first resets
    // every lamp.
    const int s = rises();
    for (int i = 0; i < s; ++i) {
      rt::Node& lamp = nxuan.lamp(order[static_cast<std::size_t>(i)]);
      lamp.gotoAndStop(kLampRise);
      lamp.filter.reset();
    }
    rt::Node& drop = nxuan.lamp(order[static_cast<std::size_t>(s)]);
    drop.gotoAndStop(kLampDrop);
    drop.filter.reset();
  }
}

// An empty followUp leaves the game where it is; the others carry the flow on to the grid or the
// end of the week.
void XLZR::showNotice(const std::string& text, std::function<void()> followUp) {
  ggb.notice(text, kNoticeButton, std::move(followUp));
  const float home = (rt::kStageWidth - ggb.box.w) / 2;
  ggb.box.x = -ggb.box.w;
  app_.rt.tween(ggb.box, rt::TweenProp::X, home, kSlideMs);
}

void XLZR::sjanFun() {
  if (attempting_ || applied_ || weekEnded_) return;
  // Set before the wait, so a second tap during these two seconds starts no second attempt.
  attempting_ = true;
  sjkp.playClips();
  app_.rt.after(
      kAttemptMs, [this] { attemptFun(); }, this);
}

void XLZR::attemptFun() {
  attempting_ = false;
  sjkp.stopClips();
  // Both flags are tested again because two seconds have passed since sjanFun checked them.
  if (!applied_ && !weekEnded_) resolve(app_.cls.sjInt);
  frameFun();  // the counts and the buttons at once
}

// Level 1 succeeds without a draw; levels 2 to 9 draw against the squad's training total.
void XLZR::resolve(int level) {
  if (level == 1) {
    sjkp.sjts.text = kLevelOneHint;
    success();
    return;
  }
  if (level < 2 || level > 9) return;  // a full card: the attempt only plays its clips
  const std::int64_t total = trainingTotal();
  // r lies between 1 and the divisor and has to be below the total: at level 2 with a total of
  // 600, draws 1 to 599 out of 1500 succeed.
  const int r = app_.rng.wholeNumber(divisor(level));
  sjkp.sjts.text = hintFor(total, level);
  if (r < total) {
    success();
  } else {
    failure();
  }
}

void XLZR::success() {
  app_.cls.sjInt = std::min(app_.cls.sjInt + 1, kMostRises);
  // The reminder appears on the first success of a career. xlcs is saved at once, so reopening the
  // screen doesn't bring it back.
  if (career_.xlcs == 0) {
    showNotice(cat(kReminderHead, app_.cls.sjInt, kReminderTail), {});
    career_.xlcs = 1;
    if (career_.kksa != nullptr) {
      career_.kksa->write("xlcs", career_.xlcs);
      flushStore(career_);
    }
  }
  sjkp.fqan.visible = true;
}

void XLZR::failure() {
  showNotice(kFailed, [this] { endWeek(); });
}

void XLZR::fqanFun() {
  if (attempting_ || applied_ || weekEnded_) return;
  showNotice(kComplete, [this] { openGrid(); });
}

void XLZR::openGrid() {
  sjkp.visible = false;
  // The grid is built on first use and refilled after that.
  if (sjck == nullptr) sjck = &make<SJCK>();
  const int s = rises();
  std::vector<std::string> up;
  for (int i = 0; i < s; ++i) up.emplace_back(labelOf(order[static_cast<std::size_t>(i)]));
  sjck->fill(up, labelOf(order[static_cast<std::size_t>(s)]));
}

void XLZR::cardFun(int slot) {
  // Looking at a record is allowed during an attempt; only upgradeFun refuses then.
  if (weekEnded_ || slot < 1 || slot > static_cast<int>(career_.heroArr.size())) return;
  sjNum = slot;
  GEIZIz(nxuan, career_.heroArr[static_cast<std::size_t>(slot - 1)]);
  nxuan.sjxsFun();
  veil_.visible = true;
  nxuan.visible = true;
  frameFun();  // the lamps at once
}

void XLZR::closeFun() {
  nxuan.visible = false;
  veil_.visible = false;
  // 0 means no player is chosen, which upgradeFun rejects.
  sjNum = 0;
}

void XLZR::upgradeFun() {
  if (attempting_ || applied_ || weekEnded_) return;
  // Kept in a local because closeFun clears sjNum before showCard needs the slot.
  const int slot = sjNum;
  if (slot < 1 || slot > static_cast<int>(career_.heroArr.size())) return;
  const int s = rises();
  Player& target = career_.heroArr[static_cast<std::size_t>(slot - 1)];
  // The panel holds this player's record; it comes back through the scratch
  // record as a copy of its own, and the card is applied to that copy.
  Player copy = sjFun(nxuan, app_.cls.heroSJ);
  for (int i = 0; i < s; ++i) step(copy, order[static_cast<std::size_t>(i)], +1);
  step(copy, order[static_cast<std::size_t>(s)], -1);
  target = std::move(copy);
  // From here the card is spent: further attempts and upgrades return early.
  applied_ = true;
  if (career_.kksa != nullptr) {
    // The squad is flushed before the notice, so the gain doesn't depend on the notice being
    // answered.
    career_.kksa->write("heroarr", career_.heroArr);
    flushStore(career_);
  }
  closeFun();
  showCard(slot);

  summary = target.namea + "的";
  for (int i = 0; i < s; ++i)
    summary += std::string(labelOf(order[static_cast<std::size_t>(i)])) + "Attribute,";
  summary += "Improved,";
  summary += labelOf(order[static_cast<std::size_t>(s)]);
  summary += "Attributes are reduced.";
  showNotice(summary, [this] { endWeek(); });
}

void XLZR::endWeek() {
  // Lets the week advance once, even if a second notice leads here.
  if (weekEnded_) return;
  weekEnded_ = true;
  app_.cls.sjInt = 1;
  app_.cls.jjInt = 1;
  closeScreen();
  // Week 51 moves on to 52; from week 52 the season turns over instead. The flush below covers
  // both paths.
  if (career_.dqz < 52) {
    career_.dqz += 1;
    if (career_.kksa != nullptr) career_.kksa->write("dqz", career_.dqz);
  } else {
    seasonTurnover(career_);
  }
  flushStore(career_);
}

}  // namespace fs
