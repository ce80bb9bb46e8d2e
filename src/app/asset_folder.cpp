/*
 * Tries a fixed order of candidate folders and returns the first that holds settings.json, so an
 * earlier place overrides a later one.
 */
#include "app/asset_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace paw::app {
namespace {

std::filesystem::path ProgramFolder() {
  std::error_code error;
  // The error code keeps a failed read of the link from throwing; the working folder then stands
  // in for the program's.
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : program.parent_path();
}

}  // namespace

std::optional<std::filesystem::path> FindAssetFolder() {
  std::vector<std::filesystem::path> candidates;
  if (const char* named = std::getenv("PAWTALLOW_ASSETS"); named && *named) candidates.emplace_back(named);
  const auto folder = ProgramFolder();
  candidates.push_back(folder / "assets");
  candidates.push_back(folder.parent_path() / "share" / "pawtallow" / "assets");
  candidates.emplace_back(PAWTALLOW_ASSET_DIR);
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::exists(candidate / "settings.json", error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace paw::app
