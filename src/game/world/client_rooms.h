// What the guests read and change of the rooms and their slots, in one place: the guest's concerns reach the
// rooms only through these, so the room components stay free to arrange their own fields.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "game/tables/dog_records.h"

namespace paw {

class Generator;
class GeneratorItem;

int RoomNumber(const Generator& room);  // generatorNo, 1..10
bool RoomBuilt(const Generator& room);
glm::vec3 RoomFloor(const Generator& room);      // the floor's centre
glm::vec2 RoomFloorSize(const Generator& room);  // along x and z
float RoomTimespan(const Generator& room);       // seconds of a use before the speed boost
const std::string& RoomName(const Generator& room);
const std::string& RoomActivityVerb(const Generator& room);
const std::string& RoomEmoji(const Generator& room);
const std::vector<Thought>& RoomThoughtsBefore(const Generator& room);
const std::vector<Thought>& RoomThoughtsDuring(const Generator& room);
const std::vector<Thought>& RoomThoughtsAfter(const Generator& room);
// Every slot of the room, open or not (for the talk rule's distance to slots).
std::vector<glm::vec3> RoomSlotPositions(const Generator& room);

Generator& SlotRoom(const GeneratorItem& item);
bool SlotInUse(const GeneratorItem& item);
void SetSlotInUse(GeneratorItem& item, bool inUse);
bool SlotActive(const GeneratorItem& item);
glm::vec3 SlotPosition(const GeneratorItem& item);
// Frees the slot, hides its effects and meter, and puts a slot that rode with a guest back in its place.
void ResetSlot(GeneratorItem& item);

}  // namespace paw
