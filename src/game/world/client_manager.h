// ClientManager: owns the hotel's dog guests, one scene component made with the game scene and destroyed
// with it. Guests are never made or destroyed while the game runs: the scene holds a fixed pool of dog
// objects, one for each breed, colour and card milestone, each with its Client; a guest arrives when an
// inactive object is given a profile and activated, and leaves when it is deactivated again. The manager
// runs the five-second spawner, draws new guests' profiles, re-creates the player's own dogs, keeps the
// hotel's one conversation group and the pickup queue at the kerb, and once a frame moves the crowd of
// walking dogs on the level's navigation mesh. Its concerns are source files of their own: the pool and
// spawner (client_manager.cpp) and profiles (client_manager_profiles.cpp).
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/time/random.h"
#include "game/collection/card_rules.h"
#include "game/tables/dog_records.h"
#include "game/tables/room_records.h"

namespace engine {
class NavAgent;
class NavCrowd;
class Object;
}  // namespace engine

namespace paw {

class Client;
class Generator;
class GeneratorItem;
struct GameTables;

class ClientManager : public engine::Component {
 public:
  // The entrance every guest appears at, and the two points that decide whether a guest may walk in unseen.
  static constexpr glm::vec3 kEntrance{-42, -0.3333521f, -7.1f};
  static constexpr glm::vec3 kArrivalNear{-40, 0, -5.5f};
  static constexpr glm::vec3 kArrivalKerb{-42, 0, -18};
  static constexpr glm::vec3 kCarDoor{-44, 0, -17.5f};
  static constexpr glm::vec3 kParked{-1000, 0, 1000};       // where a guest that left waits off stage
  static constexpr glm::vec3 kHidden{-1000, -1000, -1000};  // where a hidden guest waits
  static constexpr float kSampleRadius = 500;               // how far a point is snapped to the mesh
  static constexpr double kSpawnerSeconds = 5;

  // Animator states of the dogs.
  static constexpr const char* animationIdle = "Idle";
  static constexpr const char* animationWalk = "Walk";
  static constexpr const char* animationRun = "Run";
  static constexpr const char* animationStroke = "Stroke";
  static constexpr const char* animationStroking = "Stroking";
  static constexpr const char* animationSpeak = "Speak";
  static constexpr const char* animationJump = "Jump";
  static constexpr const char* animationSpin = "Spin";

  std::string statusStringStroke = "Being stroked...";
  std::string statusStringIdle = "Looking for a thing to do...";
  std::string statusStringSocializing = "Socializing...";

  // A zone with a walk of its own (the pool's water: the dogs swim there).
  struct AreaNavigationBehavior {
    glm::vec3 centre{0};
    float width = 0, height = 0;  // extent along x and z
    std::string animationTag;
  };

  // The hotel's one conversation: at most three guests round a meeting point.
  struct SocializingGroup {
    std::vector<Client*> clients;
    glm::vec3 position{0};
    const ConversationTopic* topic = nullptr;
    int topicResponseCount = 0;
    double lastSpokeTime = 0;  // real seconds
    Client* clientLastSpoke = nullptr;
    Client* clientLastTopicStarter = nullptr;
    void Reset();
  };

  // The guests waiting at the kerb for the car, first to be fetched first. The car takes them from here.
  struct PickupQueue {
    std::vector<Client*> clientsToPickup;
    Client* clientToPickup = nullptr;  // the guest the car is fetching now
    int clientsToCreate = 0;           // guests the next car brings (both arrival points were in view)
  };

  // What the manager reads from the rest of the scene; each may be empty.
  struct Hooks {
    std::function<int()> openSlotCount;                           // the hub's open slots of built rooms
    std::function<std::vector<GeneratorItem*>()> availableSlots;  // those slots, in the hub's order
    std::function<bool(glm::vec3)> positionVisible;               // inside the camera's view
    std::function<bool()> ftueDone;
    std::function<const CardCollection&()> cards;  // the collection that sets the capacity
    std::function<UnlockProgress()> unlockProgress;
    std::function<glm::vec3()> cameraFocus;  // the point the camera looks at, for sound distances
    std::function<void(Client&, const std::string& emoji)> showEmoji;
    std::function<void(Client&)> showHearts;
    std::function<void(float volume, float pitch)> bark;
    std::function<void(float volume)> incomeSound;
    std::function<void(float voicePitch)> rumble;  // the stroked dog's contentment, unless already playing
    std::function<void()> vibrateStroke;
    std::function<float()> speedBoost;        // 1.5 while the speed boost runs
    std::function<void(Client&)> profileSet;  // a dog has its profile: the scene fits its clips to its age
  };

  explicit ClientManager(const GameTables& tables);
  ~ClientManager() override;

  static inline ClientManager* instance = nullptr;

  const GameTables& tables;
  Hooks hooks;
  int clientCapacityCurrent = 0;
  int clientCountCurrent = 0;
  float clientRatio = 1;
  std::vector<Client*> clientPool;  // in scene order; a guest that leaves moves to the next-to-last place
  glm::vec3 scalePuppyOverall{0.55f};
  double lastBarkSoundPlayTime = 0;
  int randomOffset = 0;
  std::vector<AreaNavigationBehavior> areaNavigationBehaviors;
  std::vector<ClientProfile> customClients;  // the player's own dogs, saved as "CustomClients"
  SocializingGroup socializingGroup;
  PickupQueue pickup;
  Client* clientInFocus = nullptr;  // the guest the profile panel shows
  engine::NavCrowd* crowd = nullptr;

  // Adds a dog to the pool: an inactive object named after its breed, with its Client, its agent on the
  // crowd (owned by whoever owns the crowd, and outliving the dog) and a starting profile of that breed and
  // colour. Called while the scene is built.
  Client& AddToPool(engine::Object& dogObject, int type, int variation, engine::NavAgent* agent);

  int CalculateClientCapacity();
  // The activated guest, or null when no pooled dog fits.
  Client* CreateClient(std::optional<glm::vec3> customPos = std::nullopt,
                       const ClientProfile* customClientProfile = nullptr);
  void CreateClients(int amount);
  void CreateMissingCustomClients();
  // Applies a profile, or a random one of the dog's breed and colour when none is given.
  void SetClientProfile(Client& clientScript, const ClientProfile* clientProfile);
  // Takes the dog out of the hotel: the slot it holds is freed, it leaves the queue and the conversation,
  // and it waits off stage.
  void HideClient(Client& client);
  void HideAllClients();
  void SetNewGeneratorThoughts(const std::vector<Thought>& newGenThoughts);
  int GetTypeIndexFromCardID(int cid) const;
  int GetTypeIndexFromClientObjectName(std::string_view text) const;
  int GetTraitIndexFromHash(int traitHash) const;
  const Trait* GetTrait(int traitHash) const;
  std::optional<glm::vec3> GetClosestNavigationPosition(glm::vec3 point) const;
  // Whether the floor reaches kTalkRoom units every way from the point, so that a conversation there leaves
  // others a way past (a corridor is too narrow).
  bool HasRoomToTalk(glm::vec3 point) const;
  static constexpr float kTalkRoom = 3;
  void CreateClientWithDelay();
  bool IsUnlocked(int type) const;
  bool IsAvailable(int type) const;
  // The cards that set which breeds are unlocked: the hooked collection, else what the non-card unlocks grant.
  const CardCollection& Cards() const { return hooks.cards ? hooks.cards() : grantedCards; }

  // The queue at the kerb.
  void JoinPickupQueue(Client& client);
  void LeavePickupQueue(Client& client);
  void RearrangePickupQueue();

  // One spawner step (the routine runs it every five seconds).
  void SpawnerStep();

  // Real seconds since the game started, for thoughts and speeches.
  double RealTime() const;
  float SpeedBoost() const;
  int OpenSlotCount() const;
  // The hub's room list, in order.
  const std::vector<Generator*>& Rooms() const;
  std::vector<GeneratorItem*> AvailableSlots() const;
  bool PositionVisible(glm::vec3 point) const;
  int ActiveCount() const;

  // The room record of room number `generatorNo` (1..10).
  const RoomType* RoomRecord(int generatorNo) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  static engine::Routine SpawnerRoutine(ClientManager* self);
  static engine::Routine CreateClientLater(ClientManager* self);
  Client* ActivateAt(Client& client, std::optional<glm::vec3> customPos, const ClientProfile* profile);

  // The dogs' stable draws (weight, favourite room) come from a generator of their own, so applying a
  // profile leaves the game's generator as it was.
  engine::RandomGenerator profileRandom;
  // Until a card collection is hooked in: what the non-card unlocks grant (the base breeds).
  CardCollection grantedCards;
};

}  // namespace paw
