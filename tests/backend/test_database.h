// A fresh database for one test: the one that PAWTALLOW_TEST_DATABASE names (emptied first, so that it
// must be a PostgreSQL database kept for tests), or else a temporary SQLite file, removed afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "backend/sql.h"

namespace backend::testing {

inline const char* const kTables[] = {"schema_version",   "accounts",  "tokens",      "devices",      "statistics",
                                      "statistic_counts", "user_data", "cloud_saves", "remote_values"};

class TestDatabase {
 public:
  explicit TestDatabase(const std::string& name) {
    if (const char* named = std::getenv("PAWTALLOW_TEST_DATABASE"); named && *named) {
      if (std::string(named).rfind("sqlite3:", 0) != 0) {
        url = named;
        bool postgres = true;
        auto pool = sql::Open(url, 1, postgres);
        soci::session& session = pool->at(0);
        for (const char* table : kTables) session << "DROP TABLE IF EXISTS " << table;
        return;
      }
    }
    file = std::filesystem::temp_directory_path() / ("pawtallow-backend-" + std::to_string(::getpid()) + "-" + name);
    Remove();
    url = "sqlite3:" + file.string();
  }
  ~TestDatabase() { Remove(); }

  std::string url;
  std::filesystem::path file;  // empty on PostgreSQL

 private:
  void Remove() {
    if (file.empty()) return;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  }
};

// The name of the test running now, for files of its own.
inline std::string CurrentTestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "-" + info->name();
}

}  // namespace backend::testing
