#pragma once
// The choice of the game's language over the start menu: the three editions
// of the game's texts, the one in use framed, and a way back. A tap on an
// edition chooses it and closes the choice; the start menu applies it.
#include <functional>
#include <optional>

#include "screens/ui/Screen.h"

namespace fs {

class LanguageChoice : public Screen {
 public:
  static constexpr const char* kNode = "YUYAN";  // its node name in the driver
  // `onClosed` hears the chosen edition, or nothing when the player went back.
  LanguageChoice(App& app, std::function<void(std::optional<text::Edition>)> onClosed);

  // The button of an edition: `original`, `english`, `chinese`.
  static const char* buttonName(text::Edition e);

 private:
  void close(std::optional<text::Edition> chosen);
  std::function<void(std::optional<text::Edition>)> onClosed_;
  bool closed_ = false;
};

}  // namespace fs
