// Client: the guest on one pooled dog object. The object is made with the game scene and lives as long; it is
// a guest while active: it arrives at the entrance, walks the navigation mesh to the slots its needs ask for,
// uses them, talks with other guests and is stroked on the way, and after its stay queues at the kerb for the
// pickup car. Nothing of it runs per frame of its own: the client manager moves the crowd and sets the dog's
// place, and the guest's behaviour is a handful of routines. One source file for each concern, each with its
// state in a struct of its own: lifecycle (client_lifecycle.cpp), navigation (client_navigation.cpp), needs
// (client_needs.cpp), socializing and stroking (client_social.cpp), thoughts (client_thoughts.cpp) and room use
// (client_room_use.cpp).
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/tables/dog_records.h"
#include "game/world/need_rules.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace paw {

class ClientManager;
class Generator;
class GeneratorItem;

class Client : public engine::Component {
 public:
  // Who the dog is: its pool object's breed and colour, and what its profile made of it (set by
  // ClientManager::SetClientProfile).
  struct Dog {
    ClientProfile profile;
    std::string type;       // the breed's name
    int typeClass = 0;      // the breed's index, fixed for the pool object
    int typeVariation = 0;  // the colour's index, fixed for the pool object
    float weight = 0;       // kg
    int bonusGeneratorNo = 1;
    float voicePitch = 1;
    float speedDefault = 7;
    float speedAnimator = 1;
    float growth = 1;  // 0 newborn .. 1 full-sized
    const Trait* traitNeutral = nullptr;
    const Trait* traitNegative = nullptr;
    const ConversationTopic* topicFavourite = nullptr;
  };

  // Arrival, stay and going home (client_lifecycle.cpp).
  struct Lifecycle {
    float timeToSpend = 180;  // seconds, drawn at each arrival
    float timeSpent = 0;      // seconds, raised by the need routine
    bool readyForPickup = false;
    int runCycles = 0;  // walking polls outside any zone since the stay began
    engine::RoutineHandle leaveRoutine;
  };

  // Walking and choosing slots (client_navigation.cpp).
  struct Navigation {
    engine::NavAgent* navAgent = nullptr;
    engine::RoutineHandle navRoutine;
    GeneratorItem* currentTarget = nullptr;  // the slot it last headed for
    bool holdsTarget = false;                // it took that slot and has not let it go
    GeneratorItem* lastUsedGeneratorItem = nullptr;
    Generator* lastUsedGenerator = nullptr;
    int generatorRepeatCount = 0;
    glm::vec3 destination{0};  // the last Move's, kept to walk on after a conversation
    glm::vec3 myLastPosition{0};
    // While set, a tween places the dog and the crowd's agent follows it instead (a conversation's steps,
    // a bath's offset, the step into the car).
    bool placedByTween = false;
  };

  // The needs and the mood (client_needs.cpp).
  struct Needs {
    std::vector<float> value;  // one level a need, 0..1
    engine::RoutineHandle needRoutine;
    float moodAverageTotal = 0;
  };

  // Conversations and strokes (client_social.cpp).
  struct Social {
    int socializingCooldown = -1;  // seconds; negative is ready
    bool isBeingTouched = false;   // set by the touch handling while the player strokes this dog
    engine::RoutineHandle socializingRoutine, strokeRoutine;
  };

  // Using a slot (client_room_use.cpp).
  struct RoomUse {
    bool usingGenerator = false;
    engine::RoutineHandle generatorRoutine;
  };

  Dog dog;
  Lifecycle life;
  Navigation nav;
  Needs needs;
  Social social;
  RoomUse use;
  GuestThought thought;  // client_thoughts.cpp
  std::string status;
  ClientManager* clientManager = nullptr;
  engine::Animator* animator = nullptr;
  // Ground speeds of the walk and run clips at animator speed 1 and full size (units a second), set with the
  // dog's model; 0 leaves the animator at the breed's rate.
  float gaitSpeed = 0, runSpeed = 0;

  static constexpr float kCrossFade = 0.15f;     // seconds between two animations
  static constexpr float kHearingDistance = 30;  // units from the camera's focus
  static constexpr float kBarkLoudness = 5;      // volume × distance

  // Lifecycle.
  // Takes the guest out of the hotel: into the car (a short step to its door) or, immediately, off stage.
  void Leave(bool immediate);
  void SetStatus(std::string text);
  bool EqualsProfile(const ClientProfile& other) const { return &dog.profile == &other; }

  // Navigation.
  void Move(glm::vec3 destination);
  void Warp(glm::vec3 target);
  bool HasReachedDestination() const;
  GeneratorItem* GetAvailableGeneratorItem();
  // The index of the first room in the hub's list whose floor holds the guest, or -1.
  int GetCurrentAreaIndex() const;
  // Euler angles (degrees) that face the target across the ground.
  glm::vec3 GetLookRotation(glm::vec3 targetPos) const;
  glm::vec3 Position() const;
  void Bark();
  // Puts the dog where its agent walks; called by the manager once a frame after the crowd moved.
  void FollowAgent();

  // Needs.
  void ProcessNeedSatisfaction(const std::vector<NeedEffect>& processedEffects);
  float MoodNow() const;

  // Social.
  bool InSocializingGroup() const;
  bool IsAvailableToSocialize() const;
  bool IsTooCloseToGenerators(glm::vec3 pos) const;
  void SetStrokeThought();
  void SetSocialThought(bool leaving);
  void TopicCreate(bool withAnimation);
  void TopicRespond(bool withAnimation);
  // Leaves the hotel's conversation group, emptying it when one member would be left alone.
  void LeaveSocializingGroup();

  // Thoughts.
  void SetThought(const Thought& thoughtNew, bool forceSet);
  void SetThought(std::string emoji, std::string text, bool forceSet);
  // A random thought of a non-empty list.
  void SetRandomThought(const std::vector<Thought>& thoughts, bool forceSet);

  // Room use: an animation event of a use plays the slot's effects.
  void AnimateItemInUse();

  // Animations by state name; ignored when the dog's animator has no such state.
  void PlayAnimation(std::string_view state);
  bool AnimatorIsIn(std::string_view state) const;

  // Routines, started by the concerns above (named, parameters by value, see routine.h).
  static engine::Routine NavRoutine(Client* self);
  static engine::Routine NeedRoutine(Client* self);
  static engine::Routine LeaveRoutine(Client* self);
  static engine::Routine SocializingRoutine(Client* self);
  static engine::Routine StrokeRoutine(Client* self);
  static engine::Routine GeneratorBehaviour(Client* self, GeneratorItem* item);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Navigation's pieces.
  void BeginChoosing();
  GeneratorItem* ChooseNextSlot();
  void HeadFor(GeneratorItem& item);
  void WalkingPoll(const std::string& destinationStatus);
  glm::vec3 RandomFloorPoint();
  void ApplySpeed(float factor);
  void StopRoutine(engine::RoutineHandle& handle);
  // Room use's pieces.
  void BeginUse(GeneratorItem& item);
  void EndUse(GeneratorItem& item);
  void AfterUse(GeneratorItem& item);
  void DrainNeeds();
  void FillNeeds();
  void SetUpStay();
  static engine::Routine PotterRoutine(Client* self, GeneratorItem* item, float seconds, float range, bool sounds);
  static engine::Routine RideRoutine(Client* self, GeneratorItem* item, float seconds);
  static engine::Routine TrailRoutine(Client* self, GeneratorItem* item, float seconds);
};

}  // namespace paw
