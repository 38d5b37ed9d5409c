#pragma once
// The pre-match press conference: three questions with four answers each,
// asked over the match screen before the tactics. An answer about a player may
// set his mood text, which the match turns into better or worse play. The
// screen shows what the conference rules say and saves the five mood texts in
// one flush when an answer set one.
#include <array>
#include <memory>

#include "rules/squad/Press.h"
#include "screens/ui/Screen.h"

namespace fs {

class PressConference : public Screen {
 public:
  static constexpr const char* kNode = "DUIHUA";  // its node name in the driver
  explicit PressConference(App& app);

  rt::TextField* sm = nullptr;   // the heading
  rt::TextField* wz = nullptr;   // the question
  std::array<rt::Node*, 4> a{};  // a1..a4: the answer clips `HUIDA`, each with a text `wz`
  rt::Node* jz = nullptr;        // the reporter's picture
  rt::Node* wj = nullptr;        // the manager's picture
  NoticeBox* ggb = nullptr;      // the closing notice

 private:
  void show();
  void answerFun(int i);

  PressSession conference_;
};

}  // namespace fs
