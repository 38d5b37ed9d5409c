#pragma once
// The record panel: a full page with every field of a player record, the
// thirty attributes in three rows of ten with a band lamp beside each value.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "content/Texts.h"
#include "screens/players/PlayerWidget.h"

namespace fs {

class RecordPage : public PlayerWidget {
 public:
  static constexpr const char* kNode = "XUANS";  // its node name in the driver
  explicit RecordPage(std::string name = "XUANS");

  std::array<rt::TextField*, 10> a{};  // a1..a10: attributes 1 to 10 (a[k-1] is ak)
  std::array<rt::TextField*, 10> b{};  // b1..b10: attributes 11 to 20
  std::array<rt::TextField*, 10> c{};  // c1..c10: attributes 21 to 30
  std::array<rt::Node*, 10> aa{};      // aa1..aa10: band lamps of a1..a10
  std::array<rt::Node*, 10> bb{};      // bb1..bb10: band lamps of b1..b10
  std::array<rt::Node*, 10> cc{};      // cc1..cc10: band lamps of c1..c10
  rt::TextField* d0 = nullptr;         // ability
  rt::TextField* d1 = nullptr;         // name
  rt::TextField* d2 = nullptr;         // team
  rt::TextField* d3 = nullptr;         // nationality
  rt::TextField* d4 = nullptr;         // wage followed by "   K"
  rt::TextField* d5 = nullptr;         // transfer fee followed by "   K"
  rt::TextField* e1 = nullptr;         // favourite heroes joined with commas
  // Every label, value and lamp of the thirty attributes, which a page that
  // takes their place (the record panel's season) hides.
  std::vector<rt::Node*> attributeNodes;

  // The value text and the lamp of attribute number 1 to 30.
  rt::TextField& valueText(int number);
  rt::Node& lamp(int number);

  // Sets the thirty lamps from the panel's own values, then writes every text.
  void xianshi();
  // Writes every text and leaves the lamps as they were.
  void sjxsFun();

  // Writes the captions in this edition; the texts that follow are written in it too.
  void showIn(text::Edition e);
  text::Edition edition = text::Edition::Original;  // the edition of its texts

  // Where screens put their buttons ("Buy", "Close", ...) along the bottom.
  static constexpr float kButtonRow = 438;

 private:
  // The captions with what each shows: an id of the table or an attribute's label.
  std::vector<std::pair<rt::TextField*, std::string_view>> captions_;
};

}  // namespace fs
