// Random play: taps on visible nodes that take taps, typed texts, the back
// key, waits and restarts, chosen from a seed, with the career's invariants
// checked after every step. A failing seed prints the steps that led to it;
// FIVESTACK_RANDOM_PLAY_LOG=1 prints every step as it is played;
// FIVESTACK_RANDOM_PLAY_SEEDS=N and FIVESTACK_RANDOM_PLAY_STEPS=M play longer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "rules/season/Competition.h"

namespace fs {
namespace {

class RandomPlay : public testing::GameTest {
 protected:
  // Every node on the stage that a tap can reach: shown, with a handler or an
  // editable text, under parents that let taps into their children.
  void tappable(const rt::Node& n, std::vector<const rt::Node*>& out) {
    if (!n.visible) return;
    const auto* field = dynamic_cast<const rt::TextField*>(&n);
    if (n.mouseEnabled && (n.hasTapHandlers() || (field != nullptr && field->editable)) &&
        n.parent() != nullptr)
      out.push_back(&n);
    if (!n.mouseChildren) return;
    for (const auto& c : n.children()) tappable(*c, out);
  }

  int countOf(const rt::Node& n, const std::string& name) {
    int k = n.name == name ? 1 : 0;
    for (const auto& c : n.children()) k += countOf(*c, name);
    return k;
  }

  // The career's invariants; the first broken one is returned as a text.
  std::string broken() {
    const Career& c = drive->game().app.career;
    std::ostringstream why;
    const int hubs = countOf(drive->game().rt.root(), "GAME");
    if (hubs > 1) why << hubs << " hubs are live. ";
    if (c.heroArr.size() > 5) why << "a squad of " << c.heroArr.size() << ". ";
    if (c.herodjArr.size() < c.heroArr.size()) why << "grades missing beside the squad. ";
    for (double money : {c.zhiji, c.gongzi}) {
      if (money < 0) why << "money below 0: " << money << ". ";
      if (std::abs(money * 10 - std::round(money * 10)) > 1e-6)
        why << "money with more than one decimal: " << money << ". ";
    }
    if (c.dqz < 1 || c.dqz > 52) why << "week " << c.dqz << ". ";
    if (c.zdArr.size() != static_cast<std::size_t>(kPoolSize))
      why << "a pool of " << c.zdArr.size() << ". ";
    for (auto id : c.zdArr) {
      if (id < 1 || id > kPoolSize) {
        why << "pool entry " << id << ". ";
        break;
      }
    }
    // Every league week played counts once, whatever stopped when: the
    // qualifier's points are five a played week until its close after week
    // 18, the group's eight a played week until week 38.
    const int w = c.dqz;
    double qualifier = 0, all = 0;
    for (int k = 0; k < 16; ++k) (k < 10 ? qualifier : all) += c.zdjf[static_cast<std::size_t>(k)];
    all += qualifier;
    if (w <= 19 && qualifier != 5 * ((w - 1) / 2) % 45)
      why << "qualifier points " << qualifier << " in week " << w << ". ";
    if (w >= 22 && w <= 37 && all != 8 * (w - 22))
      why << "group points " << all << " in week " << w << ". ";
    if ((w == 20 || w == 21) && all != 0) why << "points " << all << " in week " << w << ". ";
    // The closes came, into this season's entry.
    const SeasonStory* story = competition::currentStory(c);
    if (w >= 19 && (story == nullptr || story->qualifier < 1))
      why << "no qualifier close in week " << w << ". ";
    if (w >= 37 && (story == nullptr || story->group < 1))
      why << "no group close in week " << w << ". ";
    return why.str();
  }

  // Whether a stop now falls inside a match: its clock running, or its
  // result box, boards and notices still to be shown.
  bool insideAMatchWeek() {
    const Career& c = drive->game().app.career;
    return !c.runningMatch.empty() || !c.afterMatch.empty();
  }

  void play(std::uint64_t seed, int steps, bool stopsInMatches = false) {
    std::mt19937_64 pick(seed);
    auto below = [&](std::size_t n) {
      return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(pick));
    };
    const std::vector<std::string> texts = {"Night Owls", "龍騰", "",
                                            "a\tb",       "x",    "Sixteen letters!!"};
    std::vector<std::string> log;
    for (int step = 0; step < steps; ++step) {
      std::string line;
      const std::size_t roll = below(100);
      std::vector<const rt::Node*> targets;
      tappable(drive->game().rt.root(), targets);
      // A new game would start the career over: this play stays in its season.
      if (stopsInMatches)
        std::erase_if(targets, [](const rt::Node* n) { return n->name == "newa"; });
      // In a season, most taps go where a week moves on: the action button,
      // the intro, the boards, the press conference, the tactics, Start,
      // "Result now", training's cards and attempts, and the notices' OK.
      std::vector<const rt::Node*> onward;
      if (stopsInMatches) {
        for (const rt::Node* n : targets) {
          const std::string path = Driver::pathOf(*n);
          for (const char* part : {"/xlan", "/nxiao", "/nsc", "/BLDZA", "/DUIHUA/", "/TDZS/",
                                   "/GRZS/", "/BISHAI/nan", "/BISHAI/jieguo", "/XLZR/", "/a2"}) {
            if (path.find(part) != std::string::npos) {
              onward.push_back(n);
              break;
            }
          }
        }
      }
      if (roll < 70 && !onward.empty() && below(5) != 0) targets = onward;
      if (roll < 70 && !targets.empty()) {
        const rt::Node* n = targets[below(targets.size())];
        const auto* field = dynamic_cast<const rt::TextField*>(n);
        line = field != nullptr && field->editable && below(2) == 0
                   ? "type " + Driver::pathOf(*n) + " " + texts[below(texts.size())]
                   : "tap " + Driver::pathOf(*n);
      } else if (roll < 85) {
        line = "tick " + std::to_string(below(40));
      } else if (roll < 93) {
        line = "wait " + std::to_string(below(3000));
      } else if (roll < 96) {
        line = "key back";
      } else if (roll < 98) {
        line = "dialog NO!";
      } else {
        line = "restart";
      }
      // Back into the career at once, so the play goes on through its weeks.
      if (stopsInMatches && line == "restart") {
        for (const char* back : {"tap index/dq", "wait 200"}) {
          log.push_back(back);
          send(back);
        }
      }
      if (stopsInMatches && insideAMatchWeek() && below(8) == 0) line = "restart";
      log.push_back(line);
      send(line);
      if (drive->exitCode()) {
        log.push_back("restart");
        send("restart");
        line = "restart";
      }
      if (std::getenv("FIVESTACK_RANDOM_PLAY_LOG") != nullptr)
        std::fprintf(stderr, "%s   [week %d]\n", line.c_str(), drive->game().app.career.dqz);
      const std::string why = broken();
      if (!why.empty()) {
        std::string steps;
        for (const auto& l : log) steps += "\n  " + l;
        FAIL() << "seed " << seed << ", step " << step << ": " << why << "\nsteps:" << steps;
      }
    }
  }
};

TEST_F(RandomPlay, TapsTextsBackKeyAndRestartsKeepTheCareerWhole) {
  // FIVESTACK_RANDOM_PLAY_SEEDS and _STEPS play longer at a developer's desk.
  const char* seedsSet = std::getenv("FIVESTACK_RANDOM_PLAY_SEEDS");
  const char* stepsSet = std::getenv("FIVESTACK_RANDOM_PLAY_STEPS");
  const std::uint64_t seeds = seedsSet != nullptr ? std::strtoull(seedsSet, nullptr, 10) : 6;
  const int steps = stepsSet != nullptr ? std::atoi(stepsSet) : 1000;
  for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
    SCOPED_TRACE(seed);
    play(seed, steps);
    if (HasFatalFailure()) return;
  }
}

TEST_F(RandomPlay, StopsInsideMatchWeeksLoseNoWeekAndNoClose) {
  // A career in week 16 of its qualifier, seven weeks played: random play
  // with a stop one step in eight while a match runs or its results are
  // still being shown, through the qualifier's close into the group.
  const char* seedsSet = std::getenv("FIVESTACK_RANDOM_PLAY_SEEDS");
  const char* stepsSet = std::getenv("FIVESTACK_RANDOM_PLAY_STEPS");
  const std::uint64_t seeds = seedsSet != nullptr ? std::strtoull(seedsSet, nullptr, 10) : 4;
  const int steps = stepsSet != nullptr ? std::atoi(stepsSet) : 3000;
  for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
    SCOPED_TRACE(seed);
    testing::TempDir store;
    drive.reset();  // the store of the last seed is let go first
    drive = std::make_unique<Driver>(store.path, seed);
    put("zdmc", "Nightfall");
    put("zrArr", nlohmann::json{"Player1", "Player2", "Player3", "Player4", "Player5"});
    put("dqz", 16);
    for (int k = 1; k <= 10; ++k) put(cat("zdjf", k), k == 10 ? 5 : k <= 3 ? 4 : 3);
    openHub();
    play(seed, steps, true);
    drive.reset();
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace fs
