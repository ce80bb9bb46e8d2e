/*
 * Turns members of a table node into checked values: ranges, whole numbers, amounts, card
 * enumerations, counted arrays and need effects. Each reader takes the raw value from the node,
 * tests it through Require or Fail with a message that starts with the key, and then converts it.
 * The code after a check relies on the check having held, so a failing Require or Fail must not
 * return to its caller. No state is kept between calls.
 */
#include "game/tables/table_reading.h"

#include <cmath>

namespace paw::table_reading {

namespace {

template <typename Enum, size_t N>
Enum ReadEnum(const engine::TableNode& node, const std::string& key, const std::array<std::string_view, N>& names,
              const char* what) {
  std::string name = node.String(key);
  // An unknown name gives an empty optional. Fail has to leave the function then, because the last
  // line dereferences the value without another test.
  std::optional<Enum> value = EnumFromName<Enum>(names, name);
  if (!value) node.Fail(key + " \"" + name + "\" is not a " + what);
  return *value;
}

}  // namespace

Range ReadRange(const engine::TableNode& node, const std::string& key) {
  std::vector<double> numbers = node.Numbers(key);
  // The size is tested first, so a shorter array is never indexed. Equal ends pass: [3, 3] is a
  // range of one value.
  node.Require(numbers.size() == 2 && numbers[0] <= numbers[1], key + " must hold two ascending numbers");
  return Range{numbers[0], numbers[1]};
}

std::vector<int> ReadInts(const engine::TableNode& node, const std::string& key, bool optional) {
  std::vector<int> result;
  for (double number : node.Numbers(key, optional)) {
    // The bound comes before the cast and keeps it within int. 2.5 fails because its floor is 2,
    // and 1e9 itself is already too large.
    node.Require(std::floor(number) == number && std::fabs(number) < 1e9, key + " must hold whole numbers");
    result.push_back(static_cast<int>(number));
  }
  return result;
}

Ombrix ReadAmount(const engine::TableNode& node, const std::string& key) {
  double number = node.Number(key);
  // Zero passes. Infinity would satisfy the comparison alone, so finiteness is tested as well.
  node.Require(std::isfinite(number) && number >= 0, key + " must be an amount of 0 or more");
  return Ombrix(number, 0);
}

CardID ReadCardID(const engine::TableNode& node, const std::string& key) {
  return ReadEnum<CardID>(node, key, kCardIDNames, "card id");
}
CardType ReadCardType(const engine::TableNode& node, const std::string& key) {
  return ReadEnum<CardType>(node, key, kCardTypeNames, "card type");
}
PackType ReadPackType(const engine::TableNode& node, const std::string& key) {
  return ReadEnum<PackType>(node, key, kPackTypeNames, "pack type");
}
UnlockMethod ReadUnlockMethod(const engine::TableNode& node, const std::string& key) {
  return ReadEnum<UnlockMethod>(node, key, kUnlockMethodNames, "unlock method");
}

// The key serves only the message; the caller does the counting and passes the result as `actual`.
void RequireCount(const engine::TableNode& node, const std::string& key, size_t actual, size_t count) {
  node.Require(actual == count,
               key + " must hold " + std::to_string(count) + " entries (it holds " + std::to_string(actual) + ")");
}

void RequireAtLeast(const engine::TableNode& node, const std::string& key, size_t actual, size_t count) {
  node.Require(actual >= count, key + " must hold at least " + std::to_string(count) + " entries (it holds " +
                                    std::to_string(actual) + ")");
}

std::vector<engine::TableNode> ReadArray(const engine::TableNode& node, const std::string& key, size_t count) {
  std::vector<engine::TableNode> elements = node.Array(key);
  // Once this has passed, callers may index the elements from 0 to count - 1 without further
  // tests.
  RequireCount(node, key, elements.size(), count);
  return elements;
}

std::vector<engine::TableNode> ReadArrayAtLeast(const engine::TableNode& node, const std::string& key, size_t count) {
  std::vector<engine::TableNode> elements = node.Array(key);
  RequireAtLeast(node, key, elements.size(), count);
  return elements;
}

std::vector<NeedEffect> ReadNeedEffects(const engine::TableNode& node, const std::string& key) {
  // No count is required here: an empty array gives an empty list, and entries keep the order of
  // the table.
  std::vector<NeedEffect> effects;
  for (const engine::TableNode& element : node.Array(key)) {
    effects.push_back({static_cast<float>(element.Number("rateEffect")),
                       static_cast<float>(element.Number("rateEffectOnOthers", 0))});
  }
  return effects;
}

}  // namespace paw::table_reading
