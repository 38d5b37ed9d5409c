#pragma once
// The draw panel of the training screen: the upgrade card being raised, with
// its rise and drop counts, the chance hint, the two draw clips and the
// buttons "Upgrade" (one attempt) and "Complete" (keep the card).
#include "content/Texts.h"
#include "platform/runtime/Runtime.h"
#include "screens/squad/DrawClips.h"
#include "screens/ui/Button.h"

namespace fs {

class DrawPanel : public rt::Node {
 public:
  static constexpr const char* kNode = "SJKP";  // its node name in the driver
  // Its texts are written in the edition given.
  DrawPanel(rt::Runtime& rt, text::Edition edition);

  Button& sjan;         // "Upgrade": one attempt to add a rise to the card
  rt::TextField& ss;    // "Rise:" and the rise count
  rt::TextField& xj;    // "Reduce:" and the drop count
  rt::TextField& sjts;  // the chance hint of the last attempt
  SJJT& sjt;            // the rising-card clip
  JJJT& jjt;            // the cracking-card clip
  Button& fqan;         // "Complete": keep the card and choose a player; shown after a success

  // Writes the two counts.
  void counts(int rises, int drops);
  // Both clips from their first frame, or back to it.
  void playClips();
  void stopClips();

  text::Edition edition;  // the edition of its texts

  static constexpr float kX = 20, kY = 262, kWidth = 920, kHeight = 234;
};

}  // namespace fs
