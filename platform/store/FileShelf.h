#pragma once
// Where the player's own files go and come from: the career files of export
// and import. The window keeps them in a folder of the user's documents, the
// page hands them to the browser as a download and takes them from the
// browser's file choice, the driver keeps them where its commands say.
#include <functional>
#include <optional>
#include <string>

namespace fs {

class FileShelf {
 public:
  // Where a kept file went (a path, a download's name), or why it could not go.
  struct Kept {
    bool ok = false;
    std::string where;
  };
  // A file the player chose: its name and its text.
  struct Chosen {
    std::string name;
    std::string text;
  };
  using KeptFn = std::function<void(const Kept&)>;
  // The chosen file, or nothing with why (empty when the player chose none).
  using ChosenFn = std::function<void(std::optional<Chosen>, const std::string& problem)>;

  virtual ~FileShelf() = default;
  // Keeps `text` as a file named `name`; `done` is told how that went, at once
  // or later.
  virtual void keep(const std::string& name, const std::string& text, KeptFn done) = 0;
  // Lets the player choose a file; `chosen` is called once, at once or later.
  virtual void choose(ChosenFn chosen) = 0;
};

}  // namespace fs
