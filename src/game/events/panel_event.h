// PanelEvent: the daily dog show, one component on the show's panel that lives as long as the game scene.
// It keeps the calendar (which challenge is live, its dates and countdown), the tickets, the intro, start
// and result views, a run with its one second chance, the show stage's camera and audience flashes, the
// dispatch of touches, and the four games: tapping (running), holding (jumping), singing and dancing.
// Each concern has a source file of its own (panel_event_<concern>.cpp) and its state in a struct of its
// own; the judgements are the free functions of show_game_rules.h and the scoring is ShowScore.
//
// Everything it shows is built by the scene and handed in as the pointers below; a missing one is left
// alone. What it reaches outside the show (saving, tickets, sounds, the stage dog's looks) comes in as hooks.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/input/listeners.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"
#include "game/events/score_rules.h"
#include "game/events/show_game_rules.h"
#include "game/tables/dog_records.h"
#include "game/tables/event_records.h"

namespace engine {
class Animator;
struct Blob;
class CanvasGroup;
class Camera;
struct Finger;
class Graphic;
class Image;
class Object;
class RectTransform;
class Text;
class Touch;
class Transform;
}  // namespace engine

namespace paw {

class ButtonAnimate;
class LeaderboardGroup;
class PanelEvent;
class ProgressRing;
class StarAnimation;

// One lane button of the singing game: it holds the lane's falling notes, oldest first, and judges a press.
class ButtonNote {
 public:
  struct NoteGroup {
    SongNote note;
    engine::RectTransform* noteRT = nullptr;
  };
  engine::RectTransform* rect = nullptr;
  glm::vec4 pressLineColour{1};
  PanelEvent* panelEventScript = nullptr;
  std::vector<NoteGroup> targetNoteGroups;

  void AddNote(engine::RectTransform& noteRT, const SongNote& note);
  void ClearNoteGroups() { targetNoteGroups.clear(); }
  void Press();
  void WrongPress();
};

class PanelEvent : public engine::Component {
 public:
  enum class State {
    None = 0,
    Running = 1,
    Jumping = 2,
    Singing = 3,
    Dancing = 4,
    ScoreRunning = 5,
    ScoreJumping = 6,
    ScoreSinging = 7,
    ScoreDancing = 8,
    SecondChance = 9
  };
  static const char* StateName(State state);

  // One challenge of the rotation and its tab in the schedule.
  struct Category {
    ChallengeCategory rules;
    std::chrono::sys_days date{};
    engine::Object* group = nullptr;  // the challenge's game interface
    engine::Text* textDate = nullptr;
    engine::Text* textName = nullptr;
    engine::Text* imageIcon = nullptr;
    engine::Graphic* tabImage = nullptr;
    engine::RectTransform* tabRT = nullptr;
  };

  static constexpr float kOverlayFadeSeconds = 0.4f;
  static constexpr float kSecondChanceSeconds = 5;
  static constexpr double kAwayQuitSeconds = 120;
  static constexpr float kFlashEarliest = 0.25f, kFlashLatest = 3;
  static constexpr const char* kTodayKey = "DogShowTodayScore";
  static constexpr const char* kBestKey = "DogShowHighScore";

  // The rest of the game, bound by the scene; each may be empty.
  struct Hooks {
    std::function<int()> tickets;
    std::function<void(int amount, const std::string&type, const std::string&id)> earnTicket, spendTicket;
    std::function<std::vector<ClientProfile>()> customClients;
    std::function<std::string(const ClientProfile&)> participantLabel;
    std::function<void(const ClientProfile&)> dressStageDog;  // the stage dog takes the profile's looks
    std::function<void(const std::string&)> designEvent;
    std::function<void()> closeShow;            // hides this panel and shows the main screen
    std::function<void(bool open)> showOpened;  // the stage takes over from the hotel while the show is open
    std::function<void(float level)> slideVolumeSound;
    std::function<int()> storedVolumeSound;
    std::function<void()> switchAdWatchButtons;
    std::function<float()> panelWidth;
    std::function<void(const std::string& leaderboardID)> showLeaderboard;  // the platform's own boards
    std::function<void(bool play)> confetti;  // the burst over the results for a new best of the day, or stop it
  };

  // Calendar and intro view.
  struct Intro {
    engine::RoutineHandle eventRefreshRoutine;
    std::vector<Category> categories;
    int currentEventDay = -1;
    engine::Text* textEventDates = nullptr;
    engine::CanvasGroup* groupIntroduction = nullptr;
    engine::RectTransform* groupIntro = nullptr;
    engine::RectTransform* groupStart = nullptr;
    engine::CanvasGroup* groupSchedule = nullptr;
    engine::CanvasGroup* groupStandings = nullptr;
    engine::Object* groupCustomClientPresent = nullptr;
    engine::Object* groupCustomClientAbsent = nullptr;
    engine::Graphic* imageLiveLight = nullptr;
    engine::Text* scoreTextIntroduction = nullptr;
    engine::Text* bestScoreTextIntroduction = nullptr;
    engine::Text* textTicketsLeftIntroduction = nullptr;
    engine::Text* textTicketsLeftResult = nullptr;
    engine::Text* playLabelIntroduction = nullptr;
    engine::Text* playLabelResult = nullptr;
    engine::Object* playButtonIntroduction = nullptr;
    engine::Object* playButtonResult = nullptr;
    engine::Object* adGroupIntroduction = nullptr;
    engine::Object* adGroupResult = nullptr;
    engine::Text* eventHeaderTextStart = nullptr;
    engine::Text* eventHeaderIconStart = nullptr;
    engine::Text* textTimeLeftStart = nullptr;
    engine::Text* eventHeaderTextResult = nullptr;
    engine::Text* eventHeaderIconResult = nullptr;
    engine::Text* textTimeLeftResult = nullptr;
    engine::Text* participantText = nullptr;  // the picked dog on the start view
    int scheduleTab = 0;                      // 0 schedule, 1 standings
    // The boards of the intro's standings, the start view and the results: the first tab the day's bests
    // of the live challenge, the second its bests ever; each may be missing.
    LeaderboardGroup* leaderboardGroupIntro = nullptr;
    LeaderboardGroup* leaderboardGroupStart = nullptr;
    LeaderboardGroup* leaderboardGroupResult = nullptr;
  };

  // A run and its results.
  struct Run {
    int startedEventDay = -1;
    ShowScore score;  // currentScore and currentCombo
    float currentSpeed = 1;
    bool canOfferSecondChance = false;
    int participant = 0;
    std::vector<ClientProfile> participants;
    engine::Object* groupResult = nullptr;
    engine::CanvasGroup* groupResultCG = nullptr;
    engine::Text* lastScoreTextResult = nullptr;
    engine::Text* todayScoreTextResult = nullptr;
    engine::Text* bestScoreTextResult = nullptr;
    engine::RectTransform* scoreBoxResult = nullptr;
    engine::RectTransform* scoreLastBoxResult = nullptr;
    engine::RectTransform* groupButtonResult = nullptr;
    engine::RectTransform* groupLeaderboardResult = nullptr;
    engine::RectTransform* bannerBestTodayResult = nullptr;
    engine::RectTransform* bannerBestOverallResult = nullptr;
    StarAnimation* starAnimationScoreResult = nullptr;           // sparkle of a new best
    engine::RectTransform* popScoreBestTodayResult = nullptr;    // flashes that widen behind a new best
    engine::RectTransform* popScoreBestOverallResult = nullptr;  // (each with a canvas group)
    engine::Graphic* imageGlowEffectResult = nullptr;            // the glow behind the bests
    engine::RectTransform* popupSecondChanceRT = nullptr;
    engine::Text* timerTextSecondChance = nullptr;
    ProgressRing* timerFillImageSecondChance = nullptr;  // the ring that empties with the countdown
    engine::Tween secondChanceTimerTween;
    float secondChanceTimer = 0;
    int shownScore = 0;
    double popSoundTime = -1;
    float countUp = 0;
    engine::RoutineHandle resultRoutine;  // the timeline, killed when the view leaves
  };

  // The stage: its camera, the dog and the props.
  struct Stage {
    engine::Object* objectsDogShow = nullptr;
    engine::Transform* cameraTransform = nullptr;
    engine::Camera* camera = nullptr;
    glm::vec3 camLookAtPosition{0};
    glm::vec3 cameraPositionOffset{-6.5f, 2.6f, 4.5f};
    // How far along x the framed point shifts per unit of the dog's local depth; a stage whose runway runs
    // along the camera's depth (x) follows with -0.5, ours runs across it and frames the dog itself.
    float cameraDepthShift = -0.5f;
    glm::vec3 camRotationNoise{0};
    engine::Tween camRotationTween;
    engine::Graphic* flash = nullptr;
    double nextFlashTime = 0;
    engine::Transform* eventPlayerTransform = nullptr;
    std::function<engine::Animator*()> eventPlayerAnimator;  // made anew for each participant
    float* eventPlayerShadow = nullptr;                      // the alpha of the dog's ground shadow, owned by the stage
    engine::Blob* circleEffect = nullptr;                    // the ring where the dog lands a jump, owned by the stage
    std::vector<glm::vec3> walkingWaypoints;                 // local to the stage
    int currentWalkingWaypoint = 0;
    engine::Transform* hoopTransform = nullptr;
    bool hoopGoesLeft = true;
    engine::Transform* noteSheetTransform = nullptr;
    engine::Transform* microphoneTransform = nullptr;
    std::array<engine::Transform*, 2> noteSpriteTransforms{};
    glm::vec4 comboColor{1, 0.8f, 0.25f, 1};
  };

  // Touches: which target is open, and the flags of the hold and dancing games.
  struct Touches {
    int targetCurrent = 0;
    int targetLastInteracted = -1;
    bool swipeEnabled = false;
    bool holdValid = false;
    bool danceInputEnabled = false;
    std::vector<engine::Subscription> subscriptions;
  };

  // The parts every game's interface has.
  struct GameParts {
    engine::Object* group = nullptr;
    engine::CanvasGroup* groupCG = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* comboText = nullptr;
  };

  struct Tap {
    GameParts parts;
    engine::RectTransform* tapMeterRT = nullptr;
    engine::RectTransform* tapTargetRT = nullptr;
    engine::Graphic* tapTargetImage = nullptr;
    engine::RectTransform* tapIndicator = nullptr;
    engine::Graphic* tapGlow = nullptr;
    engine::RectTransform* tapTargetBrokenLeftRT = nullptr;
    engine::RectTransform* tapTargetBrokenRightRT = nullptr;
    StarAnimation* tapStarEffect = nullptr;
  };

  struct Hold {
    GameParts parts;
    engine::RectTransform* holdMeterRT = nullptr;
    engine::RectTransform* holdTargetRT = nullptr;
    engine::Graphic* holdTargetImage = nullptr;
    engine::RectTransform* holdIndicatorZone = nullptr;
    engine::Graphic* holdGlow = nullptr;
    StarAnimation* holdStarEffect = nullptr;
    engine::Tween jumpTween;
  };

  struct Sing {
    GameParts parts;
    std::vector<Song> songs;
    int currentSongIndex = 0;
    engine::RoutineHandle songRoutine;
    bool songPaused = false;
    std::vector<ButtonNote> noteButtons = std::vector<ButtonNote>(3);
    std::array<glm::vec4, 3> noteButtonColors{};
    std::vector<engine::RectTransform*> noteRTs;  // the pool, taken in turn across passes
    int nextNoteImage = 0;
    engine::RectTransform* singPressLine = nullptr;
    engine::RectTransform* singPressEffect = nullptr;
    engine::Graphic* singPressGlow = nullptr;                 // glow on the line at the pressed lane
    engine::RectTransform* singTargetBrokenUpRT = nullptr;    // the halves a perfectly sung note breaks in,
    engine::RectTransform* singTargetBrokenDownRT = nullptr;  // each with an image
    engine::Text* singDescriptionText = nullptr;
    StarAnimation* singStarEffect = nullptr;
    std::vector<engine::RectTransform*> lanes;  // the lane buttons' rectangles
  };

  struct Dance {
    GameParts parts;
    int dancingStep = 1;
    std::vector<DanceMove> dancingSequence;
    int dancingSequenceStep = 0;
    std::vector<engine::RectTransform*> danceBoxes;
    engine::RectTransform* danceCueBox = nullptr;
    engine::RectTransform* arrowDancingCue = nullptr;
    engine::Graphic* arrowImage = nullptr;
    engine::Graphic* danceGameAreaImage = nullptr;
    engine::RectTransform* danceGlowRT = nullptr;           // feedback over the box of the swipe
    engine::RectTransform* danceCorrectEffectRT = nullptr;  // a ring that widens from it
    engine::Text* danceDescriptionText = nullptr;
    engine::RoutineHandle showRoutine;
  };

  State state = State::None;
  Hooks hooks;
  std::chrono::system_clock::time_point pausedAt{};
  engine::Touch* touch = nullptr;
  Intro intro;
  Run run;
  Stage stage;
  Touches touches;
  Tap tap;
  Hold hold;
  Sing sing;
  Dance dance;

  int CurrentScore() const { return run.score.score; }
  int CurrentCombo() const { return run.score.combo; }
  float CurrentSpeed() const { return run.currentSpeed; }

  // Calendar, tickets and intro (panel_event.cpp).
  void CalculateEventDateTime();
  void Prepare();
  void StartNewEventDay();
  void GetFreeTry();
  void RefreshPlayButtonGroups();
  void SelectIntroTab(int tab);
  // Opens the platform's leaderboard of the show; nothing here submits a score to it.
  void ShowLeaderboard();
  const Category* LiveCategory() const;
  static int StoredBest(const std::string& prefix, const std::string& name);
  // The statistics a run sends: each tab of the result board with the player's value under its save key.
  std::vector<std::pair<std::string, int64_t>> ResultStatistics() const;

  // Runs and results (panel_event_run.cpp).
  void PressContinue();
  void PressStartBack();
  void SelectParticipant(int index);
  void PressIntroductionNext();
  void StartGame();
  void FinishGame();
  void ShowPopUpSecondChance();
  void StopSecondChanceTimer();
  void HidePopUpSecondChance();
  void ActivateSecondChance();
  void ShowResult();
  void PressResultNext();
  void PressResultBack();
  void QuitEvent();
  void ResetPlayerToCenterSpot();
  bool GameRunning() const;

  // Stage and touch dispatch (panel_event_stage.cpp).
  void ScreenShake(float strength);
  void CameraFlash();
  void HandleFingerDown(const engine::Finger& finger);
  void HandleFingerUpdate(const engine::Finger& finger);
  void HandleFingerUp(const engine::Finger& finger);

  // The games, one file each.
  void StartRun(bool isSecondChance);
  void StartJump(bool isSecondChance);
  void StartSing(bool isSecondChance);
  void StartDance(bool isSecondChance);
  void TapJudgement();
  void DoDanceMove(DanceMove thisMove);
  // Called by the song and the dance routines.
  void NoteArrived(int lane, engine::RectTransform* note, float ratio);
  void PauseSong(bool paused);
  void ShowDanceArrowCue(DanceMove move, size_t k);

  // Plays a state on the stage dog (cross-fading when fade > 0) at a speed; nothing without an animator.
  void DogPlay(const char* state, float fade, float speed = -1);
  void DogSpeed(float speed);

  // Stops whatever game is running with its routines and tweens, and hides the game groups and props.
  void StopGames();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
  // A return after kAwayQuitSeconds or more with the show open closes it; the run is not recorded.
  void OnApplicationPause(bool paused) override;

 private:
  friend class ButtonNote;
  void ScoreHit(bool perfect, GameParts& parts);
  void ShowCombo(GameParts& parts, glm::vec2 at, float slideX, float slideY, const std::string& text);
  void ShowGroup(GameParts& parts);
  void StartChallenge(int index, bool isSecondChance);
  void HideProps(bool hoop, bool sheet, bool mic);
  double Now() const;
  float Random(float a, float b);
  int RandomInt(int a, int b);
  std::chrono::sys_seconds UtcNow() const;
  // The show's chance is a stream of its own, seeded from the wall clock when the scene wakes, so the
  // hotel's draws never change which song or which dance moves a run gets.
  engine::RandomGenerator random_;

  // Tap game.
  void ResetTapTarget(float speed);
  void CorrectTap(bool perfectTap);
  void WrongTap();
  void MissedTap();
  // Hold game.
  void ResetHoldTarget(float speed);
  void HoldRelease();
  void CorrectHold(bool perfectHold);
  void WrongHold();
  void RepositionHoops();
  void ShowLandingRing();
  // Singing game.
  void StartSong(int songIndex);
  // Dancing game.
  void CreateDanceSequence();
  void ShowDanceArrow(DanceMove move, glm::vec4 colour);
  void StageUpdate(float dt);
  // Puts the camera at once where the stage update leads it.
  void SnapCamera() { StageUpdate(1); }
  void ShowResultTimeline();
};

}  // namespace paw
