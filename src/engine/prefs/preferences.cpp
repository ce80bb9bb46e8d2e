/*
 * Keeps small keyed values in one in-memory JSON object that the constructor fills from disk.
 * Getters read that object and never touch the file. Every setter and deletion changes memory
 * first and then has Write() save the whole object, so the cost of a change grows with the number
 * of stored keys.
 */
#include "engine/prefs/preferences.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace engine {

// The constructor and the methods here keep json an object, which the lookups by key depend on.
struct Preferences::Values {
  nlohmann::json json = nlohmann::json::object();
};

// A missing or unreadable file leaves the object empty. Parsing is told not to throw, so broken
// text yields a discarded value that fails is_object(), as does valid JSON such as an array.
Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)), values_(std::make_unique<Values>()) {
  std::ifstream in(file_);
  if (!in) return;
  nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
  if (parsed.is_object()) {
    values_->json = std::move(parsed);
    return;
  }
  in.close();
  std::error_code error;
  std::filesystem::path aside = file_;
  aside += ".bad";
  std::filesystem::rename(file_, aside, error);
  spdlog::warn("preferences: {} does not parse; set aside as {}", file_.string(), aside.string());
}

// Defined here because unique_ptr needs the complete Values type to delete it.
Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
  auto it = values_->json.find(key);
  return it != values_->json.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// A whole number typed into the file as 3 counts as an integer and gives the fallback; 3.0 is
// accepted.
float Preferences::GetFloat(std::string_view key, float fallback) const {
  auto it = values_->json.find(key);
  return it != values_->json.end() && it->is_number_float() ? it->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_->json.find(key);
  return it != values_->json.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const { return values_->json.contains(key); }

bool Preferences::SetInt(std::string_view key, int value) {
  values_->json[std::string(key)] = value;
  return Write();
}

bool Preferences::SetFloat(std::string_view key, float value) {
  // Stored as a double so that it reads back as a float even when it is whole.
  values_->json[std::string(key)] = static_cast<double>(value);
  return Write();
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
  values_->json[std::string(key)] = std::string(value);
  return Write();
}

// Deleting an absent key succeeds without touching the file.
bool Preferences::DeleteKey(std::string_view key) {
  if (!values_->json.contains(key)) return true;
  values_->json.erase(std::string(key));
  return Write();
}

bool Preferences::DeleteAll() {
  values_->json = nlohmann::json::object();
  return Write();
}

bool Preferences::Write() const {
  std::error_code error;
  // A failure here is not checked, as fopen then fails and reports it.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  std::filesystem::path temporary = file_;
  temporary += ".tmp";
  std::string text = values_->json.dump(2);
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) {
    spdlog::warn("preferences: cannot write {}", temporary.string());
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // Each call stands left of && so that it runs even after an earlier failure; the file is thus
  // closed in every case.
  ok = std::fflush(out) == 0 && ok;
  ok = fsync(fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  if (ok) {
    // The old file is replaced only after the new one was written, synced and closed without
    // error.
    std::filesystem::rename(temporary, file_, error);
    ok = !error;
  }
  if (!ok) {
    std::filesystem::remove(temporary, error);
    spdlog::warn("preferences: cannot write {}", file_.string());
  }
  return ok;
}

}  // namespace engine
