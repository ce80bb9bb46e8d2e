#include "scenes/world/rooms.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/sound_manifest.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager_source.h"
#include "game/tables/game_tables.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/generator.h"
#include "game/world/generator_item.h"
#include "scenes/panels/room_popup.h"
#include "scenes/scenes.h"
#include "scenes/world/rooms_labels.h"

namespace paw::rooms {

namespace {

constexpr int kLooks = 4;
constexpr float kNameHeight = 5;    // world units above the floor where the room's name floats
constexpr float kTapHeight = 0.5f;  // world units: the floor's tap box reaches this high
constexpr int kRoomSoundVariants = 10;
constexpr const char* kRoomSoundFamily = "room";
constexpr float kCameraFocusReach = 100;  // the camera looks at the point this far ahead
// The room whose use is a walk, and how far inside its walls the walk runs (world units): round the two rows
// of leash posts, clear of the walls.
constexpr int kTrailRoomNo = 10;
constexpr float kTrailInsetX = 4.5f, kTrailInsetZ = 1.5f;

std::vector<PropModel*>& Active() {
  static std::vector<PropModel*> active;
  return active;
}

glm::vec4 ParseColour(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') return glm::vec4(1);
  unsigned value = std::stoul(hex.substr(1), nullptr, 16);
  return {((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f, 1};
}

engine::Object& Child(engine::Object& parent, std::string name) {
  return parent.GetScene().CreateObject(std::move(name), &parent);
}

engine::Object& Prop(engine::Object& parent, std::string name, std::string file) {
  engine::Object& object = Child(parent, std::move(name));
  object.AddComponent<PropModel>(std::move(file));
  return object;
}

// When the scene wakes, after the hub has loaded the save and before anything starts: the rooms take their
// saved state, the rooms of later hotel levels stand aside, and the hub's refresh takes them over.
class RoomsStart : public engine::Component {
 public:
  std::vector<Generator*> rooms;

 protected:
  void Awake() override {
    GameManager* hub = GameManager::instance;
    const Cache* cache = Cache::instance;  // the hub's load has brought the saved records into it
    for (size_t i = 0; i < rooms.size(); ++i) {
      Generator& room = *rooms[i];
      if (cache != nullptr && i < cache->generatorStates.size()) {
        const Cache::GeneratorState& state = cache->generatorStates[i];
        room.unlocked = state.unlocked;
        room.level = std::clamp(state.level, 1, Generator::kMaxLevel);
        room.stack = std::clamp(state.stack, 1, Generator::kMaxStack);
        room.time = std::clamp(state.time, 0, room.SpeedCap());
      }
      room.ApplyLoadedTimespan();
      int prestige = hub != nullptr ? hub->economy.currentPrestige : 1;
      room.GetObject().SetActive(room.generatorPrestige <= prestige);
      room.EditorRefresh();
    }
    if (hub != nullptr) {
      hub->hooks.roomsIncomeRate = [hub] { return Generator::RefreshRooms(*hub); };
      hub->Refresh();
    }
  }
};

Generator& BuildRoom(engine::Object& parent, const RoomType& record, const RoomLayout* layout) {
  // Taps are routed by the words in object names: "Gen <number>" is this room.
  engine::Object& object = Child(parent, fmt::format("Gen {} {}", record.generatorNo, record.name));
  object.GetTransform().SetPosition({record.centre[0], 0, record.centre[1]});
  Generator& room = object.AddComponent<Generator>();
  room.ApplyRecord(record);
  room.icon = IconSprite(record.name);
  room.iconModel = room.icon;
  room.popupGradientColor1 = ParseColour(record.popupGradientColor1);
  room.popupGradientColor2 = ParseColour(record.popupGradientColor2);
  const std::string id = ModelId(record.name);

  // "Ground" marks the floors among the tappable objects; the name reads as the room for the driver's scripts.
  room.floor = &Child(object, fmt::format("Gen {} {} Ground", record.generatorNo, record.name));
  room.floor->SetLayer(CameraController::kLayerScenery);
  room.grass = room.floor;
  // The floor takes the taps on the room: a thin box over its whole area.
  auto& tapArea = room.floor->AddComponent<engine::BoxCollider>();
  tapArea.size = {record.size[0], kTapHeight, record.size[1]};
  tapArea.center = {0, kTapHeight / 2, 0};
  room.groupContent = &Child(object, "Content");
  room.groupLockByCash = &Child(object, "LockByCash");
  room.groupLockByRenovation = &Child(object, "LockByRenovation");
  room.indicator = &Child(object, "Indicator");
  room.indicator->GetTransform().SetLocalPosition({0, kNameHeight, 0});

  engine::Object& slots = Child(*room.groupContent, "Slots");
  int count = layout ? static_cast<int>(layout->slots.size()) : 0;
  for (int i = 0; i < count; ++i) {
    const SlotPlace& place = layout->slots[i];
    engine::Object& slot = Child(slots, fmt::format("Slot {}", i + 1));
    slot.GetTransform().SetLocalPosition({place.x, 0, place.z});
    slot.GetTransform().SetLocalEulerAngles({0, place.heading, 0});
    GeneratorItem& item = slot.AddComponent<GeneratorItem>();
    item.generator = &room;
    item.myTransform = &slot.GetTransform();
    item.itemOriginalPosition = slot.GetTransform().Position();
    for (int look = 0; look < kLooks; ++look) {
      engine::Object& model = Prop(slot, fmt::format("Look {}", look), fmt::format("rooms/{}-slot-{}.prop", id, look));
      item.modelMilestones.push_back(&model.GetTransform());
    }
    item.model = item.modelMilestones.front();
    item.modelCustomLocalPosition = glm::vec3(0);
    room.items.push_back(&item);
  }
  room.decoration = &Child(object, "Decoration");
  for (int look = 0; look < kLooks; ++look) {
    room.milestoneRenderers.push_back(
        &Prop(*room.decoration, fmt::format("Look {}", look), fmt::format("rooms/{}-decor-{}.prop", id, look)));
  }
  // An unbuilt room has a heap of packing boxes where each of its slots will stand.
  room.boxes = &Child(object, "Boxes");
  for (int i = 0; i < count; ++i) {
    const SlotPlace& place = layout->slots[i];
    engine::Object& heap = Prop(*room.boxes, fmt::format("Heap {}", i + 1), fmt::format("rooms/{}-unbuilt.prop", id));
    heap.GetTransform().SetLocalPosition({place.x, 0, place.z});
    heap.GetTransform().SetLocalEulerAngles({0, place.heading, 0});
  }
  if (record.generatorNo == kTrailRoomNo) {
    // A loop round the room, from the far corner on the entrance's side and back to it.
    PathConstructor& path = Child(object, "Trail").AddComponent<PathConstructor>();
    const glm::vec3 centre = object.GetTransform().Position();
    const float x = record.size[0] / 2 - kTrailInsetX, z = record.size[1] / 2 - kTrailInsetZ;
    for (const glm::vec2 corner :
         {glm::vec2(-x, z), glm::vec2(x, z), glm::vec2(x, -z), glm::vec2(-x, -z), glm::vec2(-x, z)})
      path.waypoints.push_back(centre + glm::vec3(corner.x, 0, corner.y));
    room.customPath = &path;
  }
  return room;
}

// The room's own sounds: the room family's clips numbered from ten times the room number.
void AddRoomSounds(Generator& room, engine::Audio& audio, const engine::SoundManifest& manifest) {
  room.audioObject = &Child(room.GetObject(), "Audio");
  for (int variant = 0; variant < kRoomSoundVariants; ++variant) {
    const engine::SoundEntry* entry = manifest.Find(kRoomSoundFamily, room.generatorNo * kRoomSoundVariants + variant);
    if (entry == nullptr) continue;
    room.sounds.push_back(&room.audioObject->AddComponent<SoundSource>(audio, audio.LoadClip(entry->clip)));
  }
}

// What the rooms reach in the running scene: the clock, the camera, chance and the interface's toasts.
void BindRooms(engine::Scene& scene) {
  Generator::Bindings& b = Generator::bindings;
  b = {};
  engine::World* world = &scene.GetWorld();
  b.realTime = [world] { return static_cast<float>(world->GetClock().UnscaledTime()); };
  // The game's one seeded generator, so that a run with the same seed sounds the same.
  b.random = [world](float low, float high) { return world->GetRandom().Range(low, std::max(low, high)); };
  b.cameraFocus = [] {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return glm::vec3(0);
    const engine::Transform& t = camera->GetTransform();
    return t.Position() + kCameraFocusReach * t.Forward();
  };
  UIManager* ui = nullptr;
  scene.ForEachObject([&ui](engine::Object& object) {
    if (ui == nullptr) ui = object.GetComponent<UIManager>();
  });
  if (ui == nullptr) return;
  b.showMessage = [ui](const std::string& text) { ui->ShowMessage(text); };
  b.mainScreenOrPopupOpen = [ui] { return UIManager::IsOpen(ui->panelInGame) || UIManager::IsOpen(ui->panelChoice); };
}

}  // namespace

std::span<PropModel* const> PropModel::All() { return Active(); }
void PropModel::OnEnable() { Active().push_back(this); }
void PropModel::OnDisable() { std::erase(Active(), this); }

std::string ModelId(const std::string& roomName) {
  std::string id;
  for (unsigned char c : roomName) id += c == ' ' ? '-' : static_cast<char>(std::tolower(c));
  return id;
}

std::string IconSprite(const std::string& roomName) {
  std::string id = ModelId(roomName);
  if (id == "puzzle-room") id = "puzzle";
  return "room-" + id;
}

std::vector<RoomLayout> ReadLayouts(const std::string& file) {
  std::ifstream in(file);
  if (!in) return {};
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  std::vector<RoomLayout> layouts;
  if (!doc.is_object() || !doc.contains("rooms") || !doc["rooms"].is_array()) return layouts;
  for (const auto& row : doc["rooms"]) {
    RoomLayout layout;
    layout.id = row.value("id", "");
    for (const auto& s : row.value("slots", nlohmann::json::array())) {
      if (!s.is_array() || s.size() != 3) continue;
      layout.slots.push_back({s[0].get<float>(), s[1].get<float>(), s[2].get<float>()});
    }
    layouts.push_back(std::move(layout));
  }
  return layouts;
}

glm::vec3 SlotPosition(const RoomType& room, const SlotPlace& slot) {
  return {room.centre[0] + slot.x, 0, room.centre[1] + slot.z};
}

Rooms BuildRooms(engine::Scene& scene, const GameTables& tables, const std::vector<RoomLayout>& layouts) {
  Rooms built;
  built.root = &scene.CreateObject("Rooms");
  Generator::generators.clear();
  Generator::generatorItemsAvailable.clear();
  for (const RoomType& record : tables.rooms) {
    const std::string id = ModelId(record.name);
    auto found = std::find_if(layouts.begin(), layouts.end(), [&id](const RoomLayout& l) { return l.id == id; });
    Generator& room = BuildRoom(*built.root, record, found != layouts.end() ? &*found : nullptr);
    built.generators.push_back(&room);
    Generator::generators.push_back(&room);
  }
  built.root->AddComponent<RoomsStart>().rooms = built.generators;
  return built;
}

Rooms BuildRooms(engine::Scene& scene, const scenes::SceneContext& context) {
  std::vector<RoomLayout> layouts = ReadLayouts((context.assets / "models" / "rooms.json").string());
  if (layouts.empty()) spdlog::warn("the rooms' slot layout is missing; the rooms stand empty");
  Rooms built = BuildRooms(scene, *context.tables, layouts);
  if (context.audio != nullptr) {
    if (auto manifest = engine::ReadSoundManifest(context.assets / "audio" / "sounds.json")) {
      for (Generator* room : built.generators) AddRoomSounds(*room, *context.audio, *manifest);
    }
  }
  BindRooms(scene);
  // The interface: the rooms' names over the world, and the popup beside the other panels.
  UIManager* ui = nullptr;
  scene.ForEachObject([&ui](engine::Object& object) {
    if (ui == nullptr) ui = object.GetComponent<UIManager>();
  });
  if (ui != nullptr) {
    BuildRoomLabels(ui->GetObject(), built.generators, ui);
    panels::RoomPopup popup = panels::BuildRoomPopup(ui->GetObject(), *ui);
    std::vector<Panel*> all = ui->allPanels;
    all.push_back(popup.panel);
    ui->AdoptPanels(all);
  }
  return built;
}

}  // namespace paw::rooms
