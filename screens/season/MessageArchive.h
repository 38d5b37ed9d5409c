#pragma once
// The read messages: a panel over the hub with the messages already read,
// newest first, a page of rows at a time. A row shows the start of its
// message; a tap on it shows the message whole in the panel's notice box.
// Closed by "Close".
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "screens/ui/Screen.h"

namespace fs {

class MessageArchive : public Screen {
 public:
  static constexpr const char* kNode = "READ";  // its node name in the driver
  static constexpr std::size_t kRows = 5;       // messages on a page
  explicit MessageArchive(App& app);

  Button* close = nullptr;                      // closes the panel
  Button* newer = nullptr;                      // the page before: newer messages
  Button* older = nullptr;                      // the page after: older messages
  std::size_t first() const { return first_; }  // index of the top row's message, newest 0

 private:
  void fill();                    // the rows of the page from `first_`
  void turn(int pages);           // a page forward (older) or back (newer)
  void readFun(std::size_t row);  // a tap on a row: the message whole
  void frameFun();                // a message read on the hub meanwhile joins the list

  std::vector<std::string> messages_;  // the read messages, newest first
  std::vector<std::string> seen_;      // the career's archive the list was made from
  std::size_t first_ = 0;
  std::array<rt::Node*, kRows> rows_{};
  std::array<rt::TextField*, kRows> rowTexts_{};
  rt::TextField* page_ = nullptr;   // "1-5 of 12"
  rt::TextField* empty_ = nullptr;  // shown while nothing was read yet
  NoticeBox& ggb_;                  // the message read whole
};

}  // namespace fs
