#pragma once
// The page's shelf of career files: a file kept is the browser's download,
// a file chosen comes from the browser's file choice. The choice answers
// later: the page reads the file, then calls chosenInPage().
#include <string>

#include "platform/store/FileShelf.h"

namespace fs::web {

class PageShelf : public FileShelf {
 public:
  void keep(const std::string& name, const std::string& text, KeptFn done) override;
  void choose(ChosenFn chosen) override;
  // The page has the player's choice (a file, a failure, or none): the
  // waiting choice is answered with it.
  void chosenInPage();

 private:
  ChosenFn waiting_;
};

}  // namespace fs::web
