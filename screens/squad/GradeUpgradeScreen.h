// The card grade upgrade: one attempt, opened from the market, to raise the
// card grade of one squad player by one step. The odds come first; their "Ok"
// pays for the attempt and draws it at once, the payment and the outcome
// stored together. Then two cards of the player glide together while the
// result shows: the rising card `SJJT` for a success, the cracked card `JJJT`
// for a failure. Its one button closes the screen and the market is visible
// again.
//
// It reads the slot from `huan` of ZHUI and the grade the attempt is for from
// `huanStr` of ZHUI (both in App::cls) when the attempt starts.
#include <functional>

#include "rules/squad/GradeUpgrade.h"
#include "screens/players/PlayerCard.h"
#include "screens/ui/Screen.h"

namespace fs {

class GradeUpgradeScreen : public Screen {
 public:
  static constexpr const char* kNode = "HEC";  // its node name in the driver
  explicit GradeUpgradeScreen(App& app);

  NoticeBox& ggb;                    // the odds notice
  PlayerCard* A1 = nullptr;          // the player's card gliding in from the left
  PlayerCard* A2 = nullptr;          // the same player's card gliding in from the right
  rt::Node* sjjt = nullptr;          // `SJJT`: the success picture
  rt::Node* jjjt = nullptr;          // `JJJT`: the failure picture
  rt::TextField* outcome = nullptr;  // what the attempt did, in words
  Button* done = nullptr;            // "Done": closes the screen

  // Told once, as the screen closes, what the attempt did; not told when the
  // screen goes before an attempt was made.
  std::function<void(const grade::Result&)> onClosed;

  bool attempted() const { return attempted_; }
  const grade::Result& result() const { return result_; }

  static constexpr double kGlideMs = 2000;

 private:
  void startFun();
  void doneFun();

  grade::Result result_;
  bool attempted_ = false;
  bool closed_ = false;
};

}  // namespace fs
