/*
 * Runs a draft in which five players are bought from fixed funds, then writes the result into the
 * career. The grid is built once the opening notice is answered; tapping a card opens the record
 * panel, whose Buy button checks the limits, takes off the cost and adds the player to the squad.
 * A watcher refreshes the totals and, once five are bought, finishes the draft and closes the
 * screen. The squad list and yjrInt count the same purchases, so they must change together.
 */
#include "players/CRD.h"

#include <cmath>

#include "platform/Cat.h"
#include "platform/store/Store.h"
#include "players/PlayerDatabase.h"

namespace fs {

namespace {
constexpr int kFirstId = 1, kLastId = 120;
constexpr double kFeeLimit = 25, kWageLimit = 5;
constexpr float kCardScale = 0.85f, kGridTop = 52, kGap = 16;

constexpr const char* kIntro =
    "     Now you  have 30k funds, the highest wage was 5k, you need to buy five players, "
    "transfer capital spending limit is no more than 25k, five players pay sum limit should not "
    "exceed 5k. Please click ok";
constexpr const char* kFeeTooHigh =
    "      This Player is higher than the price of your Transfer, you can not afford to buy the "
    "team, please re select a new Player.";
constexpr const char* kWageTooHigh =
    "      The player wages higher than your salary, you are not allowed to sign the player, "
    "please re select a new player.";
constexpr const char* kBothTooHigh =
    "      The player's worth or wages are higher than your transfer fees and wages, please re "
    "select a new player.";
constexpr const char* kNoBalance =
    "      Your balance has been unable to buy the player. If you want to reset all the purchase "
    "of the program, click the reset button, if you want to see and click ok.";
constexpr const char* kFailure =
    "      Failure, your money is less than 0, all the players are reset, reset the transfer "
    "scheme.";
}  // namespace

std::int64_t CRD::tenths(double amount) {
  // Amounts keep one decimal, but a decimal such as 2.3 is a hair below itself
  // in binary; a tiny nudge keeps the cut from losing a tenth.
  return static_cast<std::int64_t>(std::trunc(amount * 10 + (amount >= 0 ? 1e-7 : -1e-7)));
}

CRD::CRD(App& app)
    : Screen(app, "CRD"),
      zhsx(text("zhsx", "", 24, 12, 300, 30, 20)),
      gzsx(text("gzsx", "", 340, 12, 280, 30, 20)),
      ygrdy(text("ygrdy", "", 640, 12, 300, 30, 20)),
      ggb(noticeBox()),
      nxuan(make<XUANS>("nxuan")),
      buy(nxuan.make<ANN>("buy", "Buy", 180, 48)),
      close(nxuan.make<ANN>("close", "Close", 180, 48)),
      previous(button("previous", "Previous", 40, 470)),
      next(button("next", "Next", 760, 470)) {
  previous.visible = false;
  next.visible = false;
  nxuan.setLayer(layer::kPopup);
  nxuan.visible = false;
  buy.place(nxuan.w - 2 * 180 - 48, XUANS::kButtonRow);
  close.place(nxuan.w - 180 - 24, XUANS::kButtonRow);
  buy.bind([this] { buyFun(); });
  close.bind([this] { nxuan.visible = false; });
  next.bind([this] { nextFun(); });
  previous.bind([this] { previousFun(); });
  ggb.notice(kIntro, "Ok", [this] { buildGrid(); });
  watch([this] { frameFun(); });
}

void CRD::frameFun() {
  zhsx.text = "Transfer：" + num(career_.zhiji) + "  K";
  gzsx.text = "Wage：" + num(career_.gongzi) + "  K";
  ygrdy.text = cat("Players join team:", career_.heroArr.size(), ".");
  if (yjrInt >= 5 && !completed_) {
    // Watching stops before complete() runs, so the closing steps happen once.
    stopWatching();
    complete();
  }
}

void CRD::buildGrid() {
  kArr.clear();
  for (int id = kFirstId; id <= kLastId; ++id) {
    Player probe;
    FUZHI(probe, id);
    // This only trims the list. A player priced at 30 still gets a card and is turned down in
    // buyFun().
    if (probe.zhf <= 10000 && probe.yux <= 5000) kArr.push_back(id);
  }
  const float cardW = ZHK::kWidth * kCardScale, cardH = ZHK::kFullHeight * kCardScale;
  const float left = (rt::kStageWidth - (Xint * cardW + (Xint - 1) * kGap)) / 2;
  int n = 0;
  for (int col = 0; col < Xint; ++col) {
    for (int row = 0; row < Yint; ++row) {
      auto& card = make<ZHK>(cat("card", ++n), app_.rt, app_.rng);
      card.scaleX = card.scaleY = kCardScale;
      card.x = left + col * (cardW + kGap);
      card.y = kGridTop + row * (cardH + 12);
      card.onTap([this, &card] { cardFun(card); });
      Arr[col][row] = &card;
    }
  }
  if (kArr.size() > 10) {
    previous.visible = false;
    next.visible = true;
  }
  fillPage(0);
  // Every page step is 10, which is Xint * Yint. A grid of another size needs the tens here and in
  // the paging methods changed too.
  sb = 10;
}

// Fills column by column: candidate first goes top left, first + 1 below it, first + 2 to the top
// of the second column. Cells past the end of kArr are hidden and keep their old player.
void CRD::fillPage(std::int32_t first) {
  std::int32_t k = first;
  for (int col = 0; col < Xint; ++col) {
    for (int row = 0; row < Yint; ++row, ++k) {
      ZHK& card = *Arr[col][row];
      if (k >= 0 && k < static_cast<std::int32_t>(kArr.size())) {
        card.dh = kArr[k];
        card.GEI();
        card.visible = true;
      } else {
        card.visible = false;
      }
    }
  }
}

void CRD::nextFun() {
  // With 23 candidates sb goes 10, 20, 30; at 30 the page shows the last three and Next
  // disappears. Before the grid is built sb and the size of kArr are both 0, so the call ends here
  // and fillPage() meets no null card.
  if (sb >= static_cast<std::int32_t>(kArr.size())) return;
  previous.visible = true;
  fillPage(sb);
  sb += 10;
  if (sb >= static_cast<std::int32_t>(kArr.size())) next.visible = false;
}

void CRD::previousFun() {
  if (sb <= 10) return;
  next.visible = true;
  // sb marks the end of a page, so the page to show begins 10 below the reduced value: from 30, sb
  // becomes 20 and the page starts at 10.
  sb -= 10;
  fillPage(sb - 10);
  if (sb <= 10) previous.visible = false;
}

bool CRD::inSquad(std::int32_t id) const {
  for (const auto& p : career_.heroArr) {
    if (p.IDa == id) return true;
  }
  return false;
}

void CRD::cardFun(const ZHK& card) {
  lsNum = card.dh;
  nxuan.dh = lsNum;
  nxuan.FUZHI();
  nxuan.xianshi();
  // buyFun() does not look for duplicates itself; hiding Buy is what keeps a player already in the
  // squad from being bought again.
  buy.visible = !inSquad(lsNum);
  nxuan.visible = true;
}

void CRD::buyFun() {
  // The squad is whole until the draft completes on the next tick; a sixth
  // record would keep the name entry from ever handing over to the hub.
  if (yjrInt >= 5) return;
  // A fresh panel loads the chosen player; his record goes through the scratch
  // record with the user's team name as his team.
  XUANS fresh;
  fresh.dh = lsNum;
  fresh.FUZHI();
  Player& scratch = app_.cls.heroSJ;
  scratch = fresh.record();
  scratch.zd = career_.ZDMC;

  // These tests ignore what has been spent: a fee of 25 or a wage of 5 is refused even with the
  // full budget, while 24.9 and 4.9 pass.
  const bool feeNever = scratch.zhf >= kFeeLimit, wageNever = scratch.yux >= kWageLimit;
  if (feeNever || wageNever) {
    ggb.notice(feeNever && wageNever ? kBothTooHigh : feeNever ? kFeeTooHigh : kWageTooHigh);
    return;
  }
  // The player fits the limits but not what is left of the budget, so the user is offered a fresh
  // start.
  if (scratch.zhf > career_.zhiji || scratch.yux > career_.gongzi) {
    ggb.ask(
        kNoBalance, "Reset", [this] { resetFun(); }, "Ok", [this] { ggb.a1.visible = false; });
    return;
  }
  // Subtracting in whole tenths keeps binary remainders from building up over the purchases: 25
  // less 2.3 is 250 - 23 = 227, so 22.7.
  const double funds = static_cast<double>(tenths(career_.zhiji) - tenths(scratch.zhf)) / 10;
  const double wages = static_cast<double>(tenths(career_.gongzi) - tenths(scratch.yux)) / 10;
  if (funds < 0 || wages < 0) {
    failureReset();
    return;
  }
  career_.zhiji = funds;
  career_.gongzi = wages;
  ggb.notice("      " + scratch.namea +
             "Ready to join your team, if successful transfer of funds will decline" + num(funds) +
             "  K，The amount of wages will fall to" + num(wages) + "  K。");
  // The squad gets its own copy, because the next purchase overwrites the shared scratch record.
  career_.heroArr.push_back(Player(scratch));
  ++yjrInt;
  nxuan.visible = false;
}

// Undoes the purchases in memory and drops the stored squad. The grid stays on the page it was
// showing.
void CRD::resetFun() {
  yjrInt = 0;
  ggb.a1.visible = false;
  ggb.close();
  nxuan.visible = false;
  career_.zhiji = 25;
  career_.gongzi = 5;
  career_.heroArr.clear();
  career_.kksa->remove("heroarr");
  flushStore(career_);
}

void CRD::failureReset() {
  career_.zhiji = 25;
  career_.gongzi = 5;
  career_.heroArr.clear();
  career_.kksa->remove("heroarr");
  flushStore(career_);
  yjrInt = 0;
  nxuan.visible = false;
  ggb.notice(kFailure);
}

void CRD::complete() {
  completed_ = true;
  Store& store = *career_.kksa;
  std::vector<std::string> messages;
  for (const Player& p : career_.heroArr) {
    messages.push_back(cat(p.namea, "Already transfer to", career_.ZDMC, ".", "Transfer：",
                           num(p.zhf), "  K.\n", "because", p.namea, "Join in, team fans increased",
                           p.fssl, "."));
  }
  // The legends take the bought players' places in their former teams.
  for (std::size_t k = 0; k < career_.heroArr.size(); ++k) {
    // The pool is indexed by player id less one, and the value is 151 plus the order of purchase:
    // id 7 bought first sets zdArr[6] to 151, and the fifth purchase writes 155. An id outside the
    // pool changes nothing.
    const std::int32_t entry = career_.heroArr[k].IDa - 1;
    if (entry >= 0 && entry < static_cast<std::int32_t>(career_.zdArr.size())) {
      career_.zdArr[entry] = static_cast<std::int32_t>(151 + k);
    }
  }
  store.write("zdArr", career_.zdArr);
  flushStore(career_);
  career_.xxArr.insert(career_.xxArr.end(), messages.begin(), messages.end());
  store.write("xxArr", career_.xxArr);
  flushStore(career_);
  store.write("heroarr", std::vector<Player>(career_.heroArr));
  flushStore(career_);
  store.write("gongzi", career_.gongzi);
  flushStore(career_);
  store.write("zhiji", career_.zhiji);
  flushStore(career_);
  // Summed in 64 bits and then capped, since the additions could pass the 32-bit limit: 2147483000
  // plus 1000 is stored as 2147483647.
  std::int64_t fans = career_.fssl;
  for (const Player& p : career_.heroArr) fans += p.fssl;
  career_.fssl = static_cast<std::int32_t>(std::min<std::int64_t>(fans, INT32_MAX));
  store.write("fssl", career_.fssl);
  store.write("zdmc", career_.ZDMC);
  flushStore(career_);
  if (onCompleted) onCompleted();
  closeScreen();
}

}  // namespace fs
