/*
 * Loads JSON text into a tree and hands out light nodes that check types as they are read. Load
 * reads the file and leaves the rest to Parse, which builds the Table; Root then gives the first
 * node, and Object, Array and Elements give nodes further down, each carrying the path that led to
 * it. The typed readers look a member up through Member and check its type before converting.
 * Failed lookups and checks end in Fail, which throws a TableError built from that path.
 */
#include "engine/data/table.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

using nlohmann::json;

Table::Table(std::string name, std::unique_ptr<json> data) : name(std::move(name)), data(std::move(data)) {}
// The moves and the destructor are defined here because the header only forward-declares json, and
// unique_ptr needs the complete type to delete it.
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

Table Table::Load(const std::filesystem::path& file, const std::string& shownName) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw TableError(shownName + ": cannot be read (" + file.string() + ")");
  // An empty file gives empty text, which Parse then rejects as invalid JSON.
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), shownName);
}

Table Table::Parse(const std::string& text, const std::string& shownName) {
  // The last argument turns the parser's exceptions off. Bad text gives a discarded value instead,
  // so the error can carry the table's shown name.
  auto data = std::make_unique<json>(json::parse(text, nullptr, false));
  if (data->is_discarded()) throw TableError(shownName + ": is not valid JSON");
  return Table(shownName, std::move(data));
}

// Nodes keep the address of this Table as well as of its data, so take them once the Table is
// where it will stay. The empty path marks the root.
TableNode Table::Root() const { return TableNode(this, data.get(), ""); }

// A member whose value is null still counts as present, so the readers with a fallback fail on it
// rather than use the fallback.
bool TableNode::Has(const std::string& key) const { return value->is_object() && value->contains(key); }
bool TableNode::IsObject() const { return value->is_object(); }
bool TableNode::IsArray() const { return value->is_array(); }

std::string TableNode::Path() const {
  std::string shown = path.empty() ? "the top level" : path;
  if (value->is_object()) {
    auto name = value->find("name");
    if (name != value->end() && name->is_string()) shown += " \"" + name->get<std::string>() + "\"";
  }
  return shown;
}

void TableNode::Fail(const std::string& rule) const { throw TableError(table->Name() + ": " + Path() + ": " + rule); }

// Tells a missing member from one of the wrong type, so one call serves both cases.
void TableNode::FailMember(const std::string& key, const char* wanted) const {
  if (!Has(key)) Fail("needs " + key + " (" + wanted + ")");
  Fail(key + " must be " + wanted);
}

// Checks only that the member exists; its type is left to the caller. The reference points into
// the Table's own tree, which is why Object and Array can keep its address.
const json& TableNode::Member(const std::string& key, const char* wanted) const {
  if (!value->is_object()) Fail("must be an object");
  auto found = value->find(key);
  if (found == value->end()) FailMember(key, wanted);
  return *found;
}

std::string TableNode::String(const std::string& key) const {
  const json& member = Member(key, "a string");
  if (!member.is_string()) FailMember(key, "a string");
  return member.get<std::string>();
}

std::string TableNode::String(const std::string& key, const std::string& fallback) const {
  return Has(key) ? String(key) : fallback;
}

int64_t TableNode::Int(const std::string& key) const {
  const json& member = Member(key, "a whole number");
  // The test is on how the number is written: 3 passes, while 3.0 is stored as floating point and
  // fails.
  if (!member.is_number_integer()) FailMember(key, "a whole number");
  return member.get<int64_t>();
}

int64_t TableNode::Int(const std::string& key, int64_t fallback) const { return Has(key) ? Int(key) : fallback; }

double TableNode::Number(const std::string& key) const {
  const json& member = Member(key, "a number");
  if (!member.is_number()) FailMember(key, "a number");
  return member.get<double>();
}

double TableNode::Number(const std::string& key, double fallback) const { return Has(key) ? Number(key) : fallback; }

bool TableNode::Bool(const std::string& key) const {
  const json& member = Member(key, "true or false");
  if (!member.is_boolean()) FailMember(key, "true or false");
  return member.get<bool>();
}

bool TableNode::Bool(const std::string& key, bool fallback) const { return Has(key) ? Bool(key) : fallback; }

TableNode TableNode::Object(const std::string& key) const {
  const json& member = Member(key, "an object");
  if (!member.is_object()) FailMember(key, "an object");
  // Keys are joined by dots except at the root, so "size" inside "body" becomes "body.size".
  return TableNode(table, &member, path.empty() ? key : path + "." + key);
}

std::vector<TableNode> TableNode::Array(const std::string& key, bool optional) const {
  // Only absence is excused: a member that is present but no array still fails below.
  if (optional && !Has(key)) return {};
  const json& member = Member(key, "an array");
  if (!member.is_array()) FailMember(key, "an array");
  return TableNode(table, &member, path.empty() ? key : path + "." + key).Elements();
}

std::vector<TableNode> TableNode::Elements() const {
  if (!value->is_array()) Fail("must be an array");
  std::vector<TableNode> elements;
  elements.reserve(value->size());
  // The index goes straight after the path, so element 3 of "types" is "types[3]", and of a root
  // array "[3]".
  for (size_t i = 0; i < value->size(); ++i)
    elements.push_back(TableNode(table, &(*value)[i], path + "[" + std::to_string(i) + "]"));
  return elements;
}

std::vector<std::string> TableNode::Strings(const std::string& key, bool optional) const {
  std::vector<std::string> strings;
  // Each element is its own node, so a wrong one is reported with its index.
  for (const TableNode& element : Array(key, optional)) strings.push_back(element.AsString());
  return strings;
}

std::vector<double> TableNode::Numbers(const std::string& key, bool optional) const {
  std::vector<double> numbers;
  for (const TableNode& element : Array(key, optional)) numbers.push_back(element.AsNumber());
  return numbers;
}

std::string TableNode::AsString() const {
  if (!value->is_string()) Fail("must be a string");
  return value->get<std::string>();
}

double TableNode::AsNumber() const {
  if (!value->is_number()) Fail("must be a number");
  return value->get<double>();
}

}  // namespace engine
