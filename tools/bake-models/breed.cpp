/*
 * Turns the JSON breed table into Breed records, throwing at the first fault. LoadBreeds lays each
 * row over the defaults and pulls values out through a RowReader, whose lookups check presence and
 * type and name the file and breed when they fail. One reader serves the top of the table and
 * another is made for each row, all sharing one palette.
 */
#include "breed.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace bake {

namespace {

using nlohmann::json;

// Other code compares some of these words by spelling, such as "prick" and "tipped" for stiffer
// ears in the clips and "silky" for extra trinkets, so a renamed word must change there too.
const std::set<std::string> kEarTypes = {"prick", "tipped", "drop", "fold", "pom"};
const std::set<std::string> kTailTypes = {"whip", "pom", "brush", "sabre", "sickle", "curl", "stub"};
const std::set<std::string> kFurStyles = {"smooth", "plush", "silky", "clipped"};
constexpr float kDefaultSoftness = .012f;

struct RowReader {
  const json& palette;
  std::string where;  // "breeds.json, corgi"

  [[noreturn]] void Fail(const std::string& rule) const { throw std::runtime_error(where + ": " + rule); }

  const json& At(const json& parent, const char* key) const {
    if (!parent.is_object() || !parent.contains(key)) Fail(fmt::format("missing \"{}\"", key));
    return parent.at(key);
  }
  float Number(const json& parent, const char* key) const {
    const json& v = At(parent, key);
    if (!v.is_number()) Fail(fmt::format("\"{}\" is not a number", key));
    return v.get<float>();
  }
  std::string Text(const json& parent, const char* key) const {
    const json& v = At(parent, key);
    if (!v.is_string()) Fail(fmt::format("\"{}\" is not text", key));
    return v.get<std::string>();
  }
  std::string OneOf(const json& parent, const char* key, const std::set<std::string>& allowed) const {
    std::string v = Text(parent, key);
    if (!allowed.contains(v)) Fail(fmt::format("\"{}\" has no kind \"{}\"", key, v));
    return v;
  }
  // A palette name or "#rrggbb".
  vec3 Colour(const json& value) const {
    if (!value.is_string()) Fail("a colour is not text");
    // Text that is no palette name falls back to itself, so "#ff8000" reaches the hex check
    // unchanged. The lookup is made once: a palette entry that names another entry is refused.
    std::string hex = palette.value(value.get<std::string>(), value.get<std::string>());
    if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
      Fail(fmt::format("unknown colour \"{}\"", value.get<std::string>()));
    // Exactly six hex digits are left by now, so std::stoul can neither throw nor exceed 0xffffff.
    return Rgb(std::stoul(hex.substr(1), nullptr, 16));
  }
};

}  // namespace

std::vector<Breed> LoadBreeds(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot open " + path);
  json table;
  try {
    table = json::parse(file);
  } catch (const json::parse_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
  const std::string fileName = path.substr(path.find_last_of('/') + 1);
  // The braces bind the temporary palette straight to the reference member, which keeps it alive
  // as long as `top`; the row readers borrow the same one.
  RowReader top{table.value("palette", json::object()), fileName};
  const json& defaults = top.At(table, "defaults");
  std::vector<Breed> breeds;
  std::set<std::string> ids;
  for (const json& row : top.At(table, "breeds")) {
    json j = defaults;
    // Nested objects merge key by key, so a row may give only {"legs": {"bow": 1}} and keep the
    // other leg measures. Arrays such as coats are replaced whole, and a null removes the default,
    // so a required field then fails as missing.
    j.merge_patch(row);
    RowReader r{top.palette, fileName + ", " + j.value("id", "a breed with no id")};
    Breed& b = breeds.emplace_back();
    b.id = r.Text(j, "id"), b.name = r.Text(j, "name"), b.size = r.Number(j, "size");
    // BakeDogs names its output files by id, so two breeds sharing one would write the same files.
    if (!ids.insert(b.id).second) r.Fail("the id is used twice");
    const json &body = r.At(j, "body"), &legs = r.At(j, "legs"), &head = r.At(j, "head"), &muzzle = r.At(j, "muzzle");
    const json &eyes = r.At(j, "eyes"), &ears = r.At(j, "ears"), &tail = r.At(j, "tail"), &fur = r.At(j, "fur");
    // These lists fill the structs by position, and a swapped pair of floats still compiles, so
    // keep to the order in breed.h.
    b.body = {r.Number(body, "length"), r.Number(body, "chest"), r.Number(body, "waist"), r.Number(body, "width"),
              r.Number(body, "neck")};
    b.legs = {r.Number(legs, "length"), r.Number(legs, "radius"), r.Number(legs, "bow")};
    b.head = {r.Number(head, "radius"), r.Number(head, "width"),    r.Number(head, "height"),
              r.Number(head, "cheeks"), r.Number(head, "wrinkles"), r.Number(head, "egg")};
    b.muzzle = {r.Number(muzzle, "length"), r.Number(muzzle, "width"),
                r.Number(muzzle, "y"),      r.Number(muzzle, "jowls"),
                r.Number(muzzle, "nose"),   r.Number(muzzle, "smile"),
                r.Number(muzzle, "open"),   r.At(muzzle, "underbite").get<bool>()};
    b.eyes = {r.Number(eyes, "size"), r.Number(eyes, "spacing"), r.Number(eyes, "y"), r.Number(eyes, "droop")};
    b.ears = {r.OneOf(ears, "type", kEarTypes), r.Number(ears, "length"), r.Number(ears, "width"),
              r.Number(ears, "splay"), r.Number(ears, "tip")};
    b.tail = {r.OneOf(tail, "type", kTailTypes), r.Number(tail, "length"), r.Number(tail, "radius"),
              r.Number(tail, "fluff")};
    b.fur = {r.OneOf(fur, "style", kFurStyles),
             r.Number(fur, "cheeks"),
             r.Number(fur, "chest"),
             r.Number(fur, "ears"),
             r.Number(fur, "mane"),
             r.Number(fur, "length")};
    b.collar = r.Colour(r.At(j, "collar")), b.tongue = r.Colour(r.At(j, "tongue"));
    const json& coats = r.At(j, "coats");
    if (!coats.is_array() || coats.empty() || coats.size() > 3) r.Fail("a breed has 1 to 3 coats");
    for (const json& c : coats) {
      // The name is read first because Text fails unless `c` is an object, which the value() calls
      // after it need.
      Coat coat{r.Text(c, "name"),
                r.Colour(r.At(c, "base")),
                r.Colour(c.value("iris", json("eye-brown"))),
                r.Colour(c.value("nose", json("nose-black"))),
                {}};
      for (const json& l : c.value("layers", json::array())) {
        if (!l.is_array() || l.size() < 2 || !l[0].is_string()) r.Fail("coat " + coat.name + " has a malformed layer");
        // The third element is optional: ["socks", "#ffffff"] gets the default .012 edge,
        // ["socks", "#ffffff", 0.03] gets .03.
        coat.layers.push_back({l[0], r.Colour(l[1]), l.size() > 2 ? l[2].get<float>() : kDefaultSoftness});
      }
      b.coats.push_back(coat);
    }
  }
  return breeds;
}

}  // namespace bake
