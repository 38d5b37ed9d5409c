// A dialog waiting for its answer, as the headless driver and the browser page
// keep it: only one of its own buttons answers it, once, and a reaction may
// open the next dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/PendingDialog.h"

namespace fs::rt {
namespace {

const DialogRequest kQuit{"Quit", "Quit the game?", {"YES!", "NO!"}};

TEST(PendingDialog, OnlyOneOfItsButtonsAnswersItAndOnlyOnce) {
  PendingDialog dialog;
  std::vector<std::string> answers;
  EXPECT_FALSE(dialog.answer("YES!")) << "nothing is open";

  dialog.open(kQuit, [&](const std::string& label) { answers.push_back(label); });
  ASSERT_TRUE(dialog.request());
  EXPECT_EQ(dialog.request()->buttons, kQuit.buttons);
  EXPECT_FALSE(dialog.answer("Maybe"));
  EXPECT_FALSE(dialog.answer(""));
  EXPECT_TRUE(dialog.request()) << "a wrong label leaves it open";

  EXPECT_TRUE(dialog.answer("NO!"));
  EXPECT_FALSE(dialog.request());
  EXPECT_FALSE(dialog.answer("NO!")) << "answered once";
  EXPECT_EQ(answers, std::vector<std::string>{"NO!"});
}

TEST(PendingDialog, ClosesBeforeItsReactionSoTheReactionMayOpenTheNext) {
  PendingDialog dialog;
  std::vector<std::string> steps;
  const DialogRequest sure{"Sure?", "Really quit?", {"Quit", "Stay"}};
  dialog.open(kQuit, [&](const std::string& label) {
    steps.push_back("answered " + label);
    dialog.open(sure, [&](const std::string& next) { steps.push_back("then " + next); });
  });
  EXPECT_TRUE(dialog.answer("YES!", [&] {
    steps.push_back("closed");
    EXPECT_FALSE(dialog.request()) << "closed when the back end hears of it";
  }));
  ASSERT_TRUE(dialog.request());
  EXPECT_EQ(dialog.request()->title, "Sure?");
  EXPECT_TRUE(dialog.answer("Stay"));
  EXPECT_EQ(steps, (std::vector<std::string>{"closed", "answered YES!", "then Stay"}));
}

}  // namespace
}  // namespace fs::rt
