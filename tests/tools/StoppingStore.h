#pragma once
// The game's store for the crash children, with a count of its changes and a
// stop at one of them: every write, removal and flush counts, and the process
// kills itself just before the one numbered STOP (1 is the first; 0 never).
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace fs::testing {

class StoppingStore : public Store {
 public:
  StoppingStore(std::unique_ptr<Store> inner, long stopAt)
      : inner_(std::move(inner)), stopAt_(stopAt) {}
  std::optional<nlohmann::json> readJson(const std::string& key) const override {
    return inner_->readJson(key);
  }
  void write(const std::string& key, const Value& value) override {
    step();
    inner_->write(key, value);
  }
  void remove(const std::string& key) override {
    step();
    inner_->remove(key);
  }
  bool flush(std::size_t minRoom) override {
    step();
    return inner_->flush(minRoom);
  }
  std::vector<std::string> keys() const override { return inner_->keys(); }
  void dropStaged() override { inner_->dropStaged(); }
  void rest() override { inner_->rest(); }

 private:
  // The game dies here as if the device lost power: whatever was staged and
  // not flushed is gone.
  void step() {
    if (++calls_ == stopAt_) ::kill(::getpid(), SIGKILL);
  }
  std::unique_ptr<Store> inner_;
  long stopAt_;
  long calls_ = 0;
};

}  // namespace fs::testing
