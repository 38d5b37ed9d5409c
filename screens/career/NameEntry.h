#pragma once
// The name-entry screen: the user types his team name, confirms it, and the
// founding draft opens on top. When the draft has a complete squad the screen
// closes with everything inside it and raises the hand-off flag.
#include <functional>

#include "screens/ui/Screen.h"

namespace fs {

class DraftScreen;

class NameEntry : public Screen {
 public:
  static constexpr const char* kNode = "BEGIN";  // its node name in the driver
  NameEntry(App& app, std::function<void()> onClosed);

  rt::TextField* zdmc = nullptr;  // the team name field
  Button* qd = nullptr;           // confirm button "确定", shown while the field holds text
  NoticeBox& ggb;                 // the confirmation box
  DraftScreen* gmdy = nullptr;    // the founding draft, while it is open

 private:
  void zdmcFun();
  void qdFun();
  void frameFun();

  rt::TextField* placeholder_ = nullptr;  // the hint shown while the field is empty
  rt::TextField* count_ = nullptr;        // "7 / 16": the name's length against its limit
  bool firstTapDone_ = false;             // the first tap on the field empties it
  bool draftCompleted_ = false;
  std::function<void()> onClosed_;
};

}  // namespace fs
