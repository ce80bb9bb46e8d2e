// A fresh data folder holding a copy of one of the prepared saves (tests/saves), removed when it goes, for
// the benches that run the whole game.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

struct SaveCopy {
  std::filesystem::path path;
  explicit SaveCopy(const std::string& save);
  ~SaveCopy();
  SaveCopy(const SaveCopy&) = delete;
  SaveCopy& operator=(const SaveCopy&) = delete;
};

}  // namespace bench
