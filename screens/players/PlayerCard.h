#pragma once
// The player card: a small card with a portrait, a name line and three value
// lines, and the grade badge. Frame 1 is the full card; frame 2 the compact
// form of the squad panel and the match, with the texts 100 units higher.
#include "content/Texts.h"
#include "platform/runtime/Runtime.h"
#include "rules/career/Random.h"
#include "screens/players/PlayerWidget.h"

namespace fs {

class PlayerCard : public PlayerWidget {
 public:
  static constexpr const char* kNode = "ZHK";  // its node name in the driver
  // Chooses the portrait at once from the random source.
  PlayerCard(std::string name, rt::Runtime& rt, Random& rng);

  rt::TextField& xmtext;  // name line
  rt::TextField& zhtext;  // first value line
  rt::TextField& gztext;  // second value line
  rt::TextField& nltext;  // third value line
  // The card's children are made in drawing order, back to front: the lines,
  // the portrait, the order line, then the badge over them all.
  rt::Node& tx;         // portrait, 13 frames
  rt::TextField& grzs;  // the individual order given in a match; empty otherwise
  rt::Node& nml;        // grade badge, frames 1 to 5
  double ramzb = 0;     // the portrait frame chosen for this card
  // The edition its lines are written in; the screen that makes the card sets it.
  text::Edition edition = text::Edition::Original;

  static constexpr float kWidth = 168, kFullHeight = 236, kCompactHeight = 136;

  // Frame 1 full, frame 2 compact.
  void setForm(int frameNumber);
  // Sets the badge to the grade's frame; any other text leaves it unchanged.
  void setGrade(const std::string& grade);
  // Sizes the lines so they read at body size once the card is drawn at `scale`.
  void readableAt(float scale);

  // Display operations: position views 1 to 5 from the card's own fields.
  void ONE1();
  void TWO();
  void THREE();
  void FOUR();
  void FIVE();
  // Position views from a record passed in.
  void onea(const Player& r);
  void twoa(const Player& r);
  void threea(const Player& r);
  void foura(const Player& r);
  void fivea(const Player& r);
  // Training view, database view (loads `dh` first) and money view.
  void XLZ();
  void GEI();
  void SHUZI();
  // Position view k (1 to 5) from the card's fields.
  void positionView(int k);
  // Position view k from a record, as onea .. fivea.
  void positionViewOf(int k, const Player& r);

 private:
  void lines(const std::string& zh, const std::string& gz, const std::string& nl);
  // A value line: the attribute's label and its value.
  std::string valueLine(std::string_view labelId, std::int32_t value) const;
  void djFun();
  void huifu();
  rt::Runtime& rt_;
};

// The record-to-card copy: the widget's `dh` becomes the record's id and the
// forty fields are copied in; the caller then runs one display operation.
void GEIZI(PlayerWidget& widget, const Player& record);
void GEIZIz(PlayerWidget& widget, const Player& record);
// The copy for own match and layout cards: copies, then shows the position view
// of the lineup index 0 to 4 from the record.
void GEITT(PlayerCard& card, const Player& record, const std::string& name, int lineupIndex);

// The card-to-record write-back: the widget's fields pass through the scratch
// record and come out as a new record of their own.
Player sjFun(const PlayerWidget& widget, Player& heroSJ);

}  // namespace fs
