// Small readers shared by the table loaders: ranges, enumerations by name, big amounts and counts, each
// failing with the file, the entry and the rule. Used only while GameTables loads.
#pragma once

#include <string>
#include <vector>

#include "engine/data/table.h"
#include "game/core/ombrix.h"
#include "game/tables/card_enums.h"
#include "game/tables/dog_records.h"

namespace paw::table_reading {

// A two-number [min, max] member with min <= max.
Range ReadRange(const engine::TableNode& node, const std::string& key);
// A whole-number array member.
std::vector<int> ReadInts(const engine::TableNode& node, const std::string& key, bool optional = false);
// A plain JSON number (such as 2.5e81) as an amount; it must be finite and not negative.
Ombrix ReadAmount(const engine::TableNode& node, const std::string& key);
// A fixed-size number array member, such as a position.
template <size_t N>
std::array<float, N> ReadVector(const engine::TableNode& node, const std::string& key) {
  std::vector<double> numbers = node.Numbers(key);
  node.Require(numbers.size() == N, key + " must hold " + std::to_string(N) + " numbers");
  std::array<float, N> result{};
  for (size_t i = 0; i < N; ++i) result[i] = static_cast<float>(numbers[i]);
  return result;
}

CardID ReadCardID(const engine::TableNode& node, const std::string& key);
CardType ReadCardType(const engine::TableNode& node, const std::string& key);
PackType ReadPackType(const engine::TableNode& node, const std::string& key);
UnlockMethod ReadUnlockMethod(const engine::TableNode& node, const std::string& key);

// Fails on `node` unless the array member has exactly `count` elements (the rule names what they are).
void RequireCount(const engine::TableNode& node, const std::string& key, size_t actual, size_t count);
void RequireAtLeast(const engine::TableNode& node, const std::string& key, size_t actual, size_t count);
// The array member `key` of `node`, which must hold exactly (or at least) `count` elements.
std::vector<engine::TableNode> ReadArray(const engine::TableNode& node, const std::string& key, size_t count);
std::vector<engine::TableNode> ReadArrayAtLeast(const engine::TableNode& node, const std::string& key, size_t count);

std::vector<NeedEffect> ReadNeedEffects(const engine::TableNode& node, const std::string& key);

}  // namespace paw::table_reading
