/*
 * Lays out a full-page player record and fills it from the page's own record fields. The
 * constructor makes the texts and lamps once and lists each caption with its id. After that,
 * showIn writes the captions, while xianshi and sjxsFun write the values, so the record has to be
 * loaded before either of those two runs. After a change of edition, the nationality and money
 * texts keep their old wording until sjxsFun runs again.
 */
#include "screens/players/RecordPage.h"

#include "platform/Cat.h"
#include "screens/ui/Screen.h"

namespace fs {

namespace {
constexpr float kW = 900, kH = 496;
constexpr float kTop = 8;  // the page ends above the advertising banner's strip
constexpr float kAttrTop = 176, kRowH = 26, kColW = 290, kColX = 24;

// Makes a one-line text that starts empty; showIn fills the captions and sjxsFun fills the values.
rt::TextField& field(rt::Node& parent, const std::string& name, float x, float y, float w, float h,
                     float size, rt::Color color = look::kText, rt::Align align = rt::Align::Left) {
  auto& t = rt::addText(parent, name, {}, x, y, w, h, size, align);
  t.color = color;
  t.wrap = false;
  return t;
}
}  // namespace

RecordPage::RecordPage(std::string n) : PlayerWidget(std::move(n), kNode) {
  w = kW;
  h = kH;
  x = (rt::kStageWidth - kW) / 2;
  y = kTop;
  panel = look::kSheetLook;
  const rt::Color secondary = look::kSecondary;

  // Header: name, team and nationality on the left; ability, money and heroes on the right.
  // A name, team, nationality or heroes of any length shrink or are cut to fit.
  d1 = &rt::fitted(field(*this, "d1", 24, 18, 420, 36, look::kTitle), look::kBody);
  captions_.push_back(
      {&field(*this, "capd2", 24, 60, 84, 24, look::kCaption, secondary), "record.team"});
  d2 = &rt::fitted(field(*this, "d2", 110, 60, 330, 24, look::kBody), look::kBody);
  captions_.push_back(
      {&field(*this, "capd3", 24, 86, 84, 24, look::kCaption, secondary), "record.nationality"});
  d3 = &rt::fitted(field(*this, "d3", 110, 86, 330, 24, look::kBody), look::kBody);
  captions_.push_back(
      {&field(*this, "capd0", 470, 20, 100, 22, look::kCaption, secondary), "record.ability"});
  d0 = &field(*this, "d0", 470, 38, 100, 40, look::kTitle, look::kWarning);
  captions_.push_back(
      {&field(*this, "capd4", 590, 20, 66, 24, look::kCaption, secondary), "record.wage"});
  d4 = &field(*this, "d4", 660, 20, 220, 24, look::kBody);
  captions_.push_back(
      {&field(*this, "capd5", 590, 48, 66, 24, look::kCaption, secondary), "record.transfer"});
  d5 = &field(*this, "d5", 660, 48, 220, 24, look::kBody);
  captions_.push_back(
      {&field(*this, "cape1", 24, 114, 200, 22, look::kCaption, secondary), "record.heroes"});
  e1 = &rt::fitted(field(*this, "e1", 24, 138, 852, 26, look::kBody), look::kBody);

  // Three columns of ten attributes: label, value and lamp.
  const auto& attrs = attributes();
  for (int col = 0; col < 3; ++col) {
    const char* letter = col == 0 ? "a" : col == 1 ? "b" : "c";
    for (int row = 0; row < 10; ++row) {
      // Attribute numbers run down each column in turn. Column 2, row 4 gives number 25: its value
      // is named c5 and its label sits at x 604, y 280. The last row ends at 434, just above the
      // button row at 438.
      const int number = col * 10 + row + 1;
      const float cx = kColX + col * kColW, cy = kAttrTop + row * kRowH;
      auto& label =
          field(*this, cat("l", letter, row + 1), cx, cy, 170, 24, look::kBody, secondary);
      // The list keeps a view of the label, not a copy, so the text behind it must outlive the
      // page.
      captions_.push_back({&label, attrs[number - 1].label});
      auto& value = field(*this, cat(letter, row + 1), cx + 172, cy, 56, 24, look::kBody,
                          look::kText, rt::Align::Right);
      auto& lampNode = make<rt::Node>(cat(letter, letter, row + 1), "lamp");
      lampNode.picture = "lamp";
      // Frames 1 to 3 are the value bands; 4 and 5 are kLampRise and kLampDrop.
      lampNode.totalFrames = 5;
      lampNode.x = cx + 236;
      lampNode.y = cy + 3;
      lampNode.w = 18;
      lampNode.h = 18;
      lampNode.mouseEnabled = false;
      attributeNodes.insert(attributeNodes.end(), {&label, &value, &lampNode});
      (col == 0 ? a : col == 1 ? b : c)[row] = &value;
      (col == 0 ? aa : col == 1 ? bb : cc)[row] = &lampNode;
    }
  }
  // Runs last because it writes only the captions already listed; until here they are all empty.
  showIn(text::Edition::Original);
}

void RecordPage::showIn(text::Edition e) {
  edition = e;
  // A caption holds an id of the table, or an attribute's label as the record keeps it.
  for (const auto& [field, caption] : captions_)
    field->text =
        text::find(caption) != nullptr ? text::get(e, caption) : text::translate(e, caption);
}

rt::TextField& RecordPage::valueText(int number) {
  // Subtracting one first keeps the tens in their own column: 20 gives index 9 of b, and 21 gives
  // index 0 of c. The number is not checked, so callers must stay within 1 to 30.
  const int i = (number - 1) % 10;
  return *(number <= 10 ? a : number <= 20 ? b : c)[i];
}

rt::Node& RecordPage::lamp(int number) {
  const int i = (number - 1) % 10;
  return *(number <= 10 ? aa : number <= 20 ? bb : cc)[i];
}

void RecordPage::xianshi() {
  // Replaces whatever frame a lamp had, including a rise or drop mark; call sjxsFun alone to keep
  // those. A value of 59 gives frame 3, 60 gives frame 2 and 80 gives frame 1.
  for (int k = 1; k <= kAttributeCount; ++k) lamp(k).gotoAndStop(bandFrame(*attr(k)));
  sjxsFun();
}

void RecordPage::sjxsFun() {
  for (int k = 1; k <= kAttributeCount; ++k) valueText(k).text = std::to_string(*attr(k));
  d0->text = std::to_string(pzz);
  d1->text = namea;
  d2->text = zd;
  d3->text = text::translate(edition, gj);  // the nationality, as the row keeps it
  d4->text = text::get(edition, "record.money", {{"amount", num(yux)}});
  d5->text = text::get(edition, "record.money", {{"amount", num(zhf)}});
  std::string heroes;
  for (const auto& hero : scyx) {
    // The comma depends on the text gathered so far, so none leads the line; an empty list clears
    // what the previous player left.
    if (!heroes.empty()) heroes += ',';
    heroes += hero;
  }
  e1->text = heroes;
}

}  // namespace fs
