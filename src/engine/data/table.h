// Reading the game's tables (JSON files among the assets) with errors that a person can act on: every
// failure names the file, the entry and the rule, as in
//   tables/breeds.json: types[3] "Beagle": weightRange must hold two ascending numbers
// A Table owns the parsed file; its nodes point into it and live as long as the Table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Table;

// One value inside a table: an object, an array or a plain value, with the path that leads to it.
class TableNode {
 public:
  bool Has(const std::string& key) const;
  bool IsObject() const;
  bool IsArray() const;

  // A member of an object; each fails when the member is missing or of another type, unless a
  // fallback is given (a missing member then gives the fallback; one of another type still fails).
  std::string String(const std::string& key) const;
  std::string String(const std::string& key, const std::string& fallback) const;
  int64_t Int(const std::string& key) const;
  int64_t Int(const std::string& key, int64_t fallback) const;
  double Number(const std::string& key) const;
  double Number(const std::string& key, double fallback) const;
  bool Bool(const std::string& key) const;
  bool Bool(const std::string& key, bool fallback) const;
  TableNode Object(const std::string& key) const;
  // The elements of an array member (an absent member, with `optional`, gives none).
  std::vector<TableNode> Array(const std::string& key, bool optional = false) const;
  // The elements of this node, which must be an array.
  std::vector<TableNode> Elements() const;
  std::vector<std::string> Strings(const std::string& key, bool optional = false) const;
  std::vector<double> Numbers(const std::string& key, bool optional = false) const;

  // This node's own plain value.
  std::string AsString() const;
  double AsNumber() const;

  // Throws a TableError naming the file, this node's path and the rule.
  [[noreturn]] void Fail(const std::string& rule) const;
  // Fails unless the condition holds.
  void Require(bool condition, const std::string& rule) const {
    if (!condition) Fail(rule);
  }

  // "types[3] \"Beagle\"": the path from the root, with the entry's name where it has one.
  std::string Path() const;

 private:
  friend class Table;
  TableNode(const Table* table, const nlohmann::json* value, std::string path)
      : table(table), value(value), path(std::move(path)) {}
  const nlohmann::json& Member(const std::string& key, const char* wanted) const;
  [[noreturn]] void FailMember(const std::string& key, const char* wanted) const;

  const Table* table;
  const nlohmann::json* value;
  std::string path;
};

class Table {
 public:
  // Reads and parses a file; `shownName` is how errors name it (such as "tables/breeds.json").
  static Table Load(const std::filesystem::path& file, const std::string& shownName);
  // Parses text, for tests and for tables that arrive from elsewhere.
  static Table Parse(const std::string& text, const std::string& shownName);

  Table(Table&&) noexcept;
  Table& operator=(Table&&) noexcept;
  ~Table();

  TableNode Root() const;
  const std::string& Name() const { return name; }

 private:
  Table(std::string name, std::unique_ptr<nlohmann::json> data);
  std::string name;
  std::unique_ptr<nlohmann::json> data;
};

}  // namespace engine
