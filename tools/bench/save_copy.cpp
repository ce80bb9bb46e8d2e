#include "save_copy.h"

#include <system_error>

#include <unistd.h>

namespace bench {

SaveCopy::SaveCopy(const std::string& save) {
  static int made = 0;
  path = std::filesystem::temp_directory_path() /
         ("pawtallow-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  std::filesystem::copy(std::filesystem::path(PAWTALLOW_SAVES_DIR) / save, path,
                        std::filesystem::copy_options::recursive);
}

SaveCopy::~SaveCopy() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace bench
