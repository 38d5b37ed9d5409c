#pragma once
// The application context: owns the career and the class-wide fields of the
// screens, and holds the services every screen uses. Screens get it by
// reference; nothing lives in process globals, so a test can start a fresh game.
#include <functional>
#include <string>

#include "content/Texts.h"
#include "platform/ads/Ads.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/FileShelf.h"
#include "rules/career/Career.h"
#include "rules/career/Random.h"

namespace fs {

// How the save store came up at program start.
enum class StoreStatus {
  Opened,           // the saved career, or an empty store
  RecoveredDamage,  // the file could not be read; it was kept aside and a new store started
  ReadOnly,         // the career was read but the file cannot be written; this one does not save
  OpenElsewhere,    // another running game holds the store; this one does not save
  Unavailable,      // the store could not be opened at all; this one does not save
};

// The store key of the chosen edition: a setting of the device, which no new
// game removes and no career file carries.
inline constexpr const char* kEditionKey = "edition";
// The edition kept in the store; anything but the number of an edition is the original.
text::Edition storedEdition(const Store& store);

struct App {
  App(rt::Runtime& runtime, Store& store, Random& random, Ads& adService, StoreStatus status,
      std::string movedAside = {});
  rt::Runtime& rt;
  Random& rng;
  Ads& ads;
  Career career;
  ClassFields cls;
  StoreStatus storeStatus;
  std::string damagedFile;  // where a damaged store file was kept
  // Called once a new career has been founded and written (the founding draft
  // completed): a back end whose saves the system may clear asks to keep them.
  std::function<void()> onCareerFounded;
  // Where the player's career files go and come from (export and import);
  // set by the program that runs the game, none where it keeps no files.
  FileShelf* files = nullptr;
  // The edition every screen draws its texts in (the original by default).
  text::Edition edition = text::Edition::Original;
  // The text of an id of the text table in the current edition, filled.
  std::string tr(std::string_view id, std::initializer_list<text::Arg> args = {}) const {
    return text::get(edition, id, args);
  }
  // A text kept in the original edition (a stored message, a mood, a grade,
  // what a rule said) as the current edition shows it.
  std::string shown(std::string_view original) const { return text::translate(edition, original); }
  // The player's choice of edition: shown from now on and kept on the device
  // under its own key, apart from any career.
  void chooseEdition(text::Edition chosen);
};

}  // namespace fs
