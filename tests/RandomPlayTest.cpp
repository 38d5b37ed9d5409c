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
    return why.str();
  }

  void play(std::uint64_t seed, int steps) {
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
      log.push_back(line);
      send(line);
      if (drive->exitCode()) {
        log.push_back("restart");
        send("restart");
      }
      if (std::getenv("FIVESTACK_RANDOM_PLAY_LOG") != nullptr)
        std::fprintf(stderr, "%s\n", line.c_str());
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

}  // namespace
}  // namespace fs
