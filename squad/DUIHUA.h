#pragma once
// The pre-match press conference: three questions with four answers each,
// asked over the match screen before the tactics. An answer about a player may
// set his mood text, which the match turns into better or worse play. The
// screen shows what the conference rules say and saves the five mood texts in
// one flush when an answer set one.
#include <array>
#include <memory>

#include "shell/Screen.h"
#include "squad/Press.h"

namespace fs {

class DUIHUA : public Screen {
 public:
  explicit DUIHUA(App& app);

  rt::TextField* sm = nullptr;   // the heading
  rt::TextField* wz = nullptr;   // the question
  std::array<rt::Node*, 4> a{};  // a1..a4: the answer clips `HUIDA`, each with a text `wz`
  rt::Node* jz = nullptr;        // the reporter's picture
  rt::Node* wj = nullptr;        // the manager's picture
  GGB* ggb = nullptr;            // the closing notice

 private:
  void show();
  void answerFun(int i);

  PressConference conference_;
};

}  // namespace fs
