// PanelEvent's singing game, the challenge "singing": a song's notes fall down three lanes towards a line,
// the player presses a lane's button as its note crosses the line and the dog sings the note. Every pass
// through the song is faster; from a score of 4 on, a missed or mistimed note ends the game. The lane
// buttons judge their presses (ButtonNote).
#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/events/panel_event.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/sparkle.h"

namespace paw {

namespace {

constexpr float kSpendingSpacing = 1.5f;  // a note's timeLength is stretched by this at pace 1
// Both spans are divided by the pace: at pace 2 a fall takes 1 s, and a note with timeLength 1 is
// followed by the next after 0.75 s.
constexpr float kFallSeconds = 2;         // from the spawn height to the line at pace 1
// Height at which the pooled images are parked, invisible, until SongRoutine takes them.
constexpr float kWaitSpawnY = 250;
constexpr int kLearningScore = 3;  // up to this score a note waits on the line to be sung
constexpr float kSingVolume = 5, kSourVolume = 3.5f;
constexpr int kSourLowest = 30, kSourHighest = 40;
const glm::vec3 kSingSpot{-3.5f, -1.5f, -0.2f};
const glm::vec4 kHidden{0.45f, 1, 0.65f, 0};
const glm::vec4 kRed{0.9f, 0.3f, 0.35f, 1};
constexpr float kHalvesSeconds = 0.65f, kHalvesFade = 0.4f;
constexpr float kHalfTurn = 20, kHalfFlight = 70;  // degrees at most, and canvas units up or down
constexpr float kGlowSeconds = 0.75f;

// Null when the object carries no Graphic, so callers test the result before they colour or fade
// it.
engine::Graphic* ImageOf(engine::RectTransform& rect) { return rect.GetObject().GetComponent<engine::Graphic>(); }

// Movement and scale tweens belong to the rect and the fade to its graphic, so both owners have to
// be cleared before a note is reused or frozen.
void KillNote(engine::RectTransform& note) {
  engine::KillTweens(note);
  if (engine::Graphic* image = ImageOf(note)) engine::KillTweens(*image);
}

// Sends the song's notes one after another, each to the next pooled image in turn, for as long as the game
// lasts; the pace rises after every pass.
engine::Routine SongRoutine(PanelEvent* panel, int songIndex) {
  PanelEvent::Sing& sing = panel->sing;
  // The song is a copy, so the routine reads its own notes however long it is suspended. The index
  // is used unchecked; StartSing draws it within the size of the list. The song needs at least one
  // note.
  const Song song = sing.songs[static_cast<size_t>(songIndex)];
  const float lineY = sing.singPressLine != nullptr ? sing.singPressLine->AnchoredPosition().y : -75;
  // NoteArrived uses ratio as the whole drop from spawn to floor, measured in falls to the line.
  // With a ratio of 1.25 the stretch below the line takes 0.25 * 2 = 0.5 s at pace 1.
  const float ratio = NoteFallRatio(lineY);
  size_t n = 0;
  while (true) {
    const SongNote note = song.notes[n];
    // Images are taken in turn across passes, so one still falling is never taken again.
    engine::RectTransform& image = *sing.noteRTs[static_cast<size_t>(sing.nextNoteImage) % sing.noteRTs.size()];
    sing.nextNoteImage += 1;
    // Buttons outside the three lanes are pulled to the nearest one: 5 lands in lane 2. The note
    // itself keeps its raw button number.
    const int lane = std::clamp(note.button, 0, 2);
    // The image may still be swelling and fading from an earlier press, and those tweens would
    // fight the new ones.
    KillNote(image);
    // The x is only provisional; AddNote moves the image over its lane and keeps the y set here.
    image.SetAnchoredPosition({0, kNoteSpawnY});
    image.SetLocalScale(glm::vec3(0.5f));
    // The fall and the fade-in keep the pace read here, even if the pace rises while the note is
    // in the air.
    const float p = panel->CurrentSpeed();
    if (engine::Graphic* graphic = ImageOf(image)) {
      glm::vec4 c = sing.noteButtonColors[static_cast<size_t>(lane)];
      c.a = 0;
      graphic->SetColor(c);
      engine::Fade(*graphic, 1, ratio * 0.5f / p);
    }
    engine::Scale(image, 1, ratio * 0.5f / p);
    // This has to follow the positioning above, and it queues the note before its fall starts, so
    // the player can already press for it.
    sing.noteButtons[static_cast<size_t>(lane)].AddNote(image, note);
    if (sing.singDescriptionText != nullptr) sing.singDescriptionText->GetObject().SetActive(false);
    engine::RectTransform* rect = &image;
    engine::AnchorMoveY(image, lineY, kFallSeconds / p).Ease(engine::Ease::Linear).Then([panel, lane, rect, ratio] {
      panel->NoteArrived(lane, rect, ratio);
    });
    // The pace is read when the wait begins. A timeLength of 1 gives 1.5 s at pace 1 and 1 s at
    // pace 1.5.
    co_await engine::Seconds(note.timeLength * kSpendingSpacing / panel->CurrentSpeed());
    n += 1;
    // This runs after the last note's own wait, so the raised pace first applies to the first note
    // of the next pass.
    if (n == song.notes.size()) {
      panel->run.currentSpeed = NextSongPace(panel->run.currentSpeed);
      n = 0;
    }
  }
}

}  // namespace

// Starts a new game or resumes one. A second chance keeps the score, the pace and the song, while
// lanes, images and props are set up again either way. Does nothing without songs or note images,
// which SongRoutine relies on when it indexes both lists.
void PanelEvent::StartSing(bool isSecondChance) {
  if (sing.songs.empty() || sing.noteRTs.empty()) return;
  if (!isSecondChance) {
    run.score = {};
    run.currentSpeed = 1;
    sing.currentSongIndex = RandomInt(0, static_cast<int>(sing.songs.size()));
    if (hooks.designEvent) hooks.designEvent("DogShow:Start:Singing");
  }
  const float w = hooks.panelWidth ? hooks.panelWidth() : 1080;
  for (int i = 0; i < 3; ++i) {
    ButtonNote& lane = sing.noteButtons[static_cast<size_t>(i)];
    lane.panelEventScript = this;
    if (lane.rect == nullptr) continue;
    lane.rect->SetSizeDelta({w / 3, lane.rect->SizeDelta().y});
    // Lane centres lie a third of the width apart around the middle: with 1080 they are at -360, 0
    // and 360, and each lane is 360 wide.
    lane.rect->SetAnchoredPosition({w / 6 - w / 2 + static_cast<float>(i) * w / 3, lane.rect->AnchoredPosition().y});
  }
  if (sing.singPressEffect != nullptr) sing.singPressEffect->SetSizeDelta({w / 3, sing.singPressEffect->SizeDelta().y});
  touches.targetCurrent = 0;
  touches.targetLastInteracted = -1;
  // ShowGroup prints the current score, so the reset above has to come first.
  ShowGroup(sing.parts);
  // Clears what an earlier game left on the pooled images. It must be done before StartSong, which
  // hands them out again.
  for (engine::RectTransform* note : sing.noteRTs) {
    KillNote(*note);
    note->SetAnchoredPosition({0, kWaitSpawnY});
    note->SetLocalScale(glm::vec3(1));
    if (engine::Graphic* image = ImageOf(*note)) image->SetColor(kHidden);
  }
  if (engine::Transform* dog = stage.eventPlayerTransform) {
    engine::KillTweens(*dog);
    dog->SetLocalPosition(kSingSpot);
    dog->SetLocalEulerAngles({0, -45, 0});
  }
  DogPlay("Idle", 0, 0.5f);
  // The lanes must have their places by now, because AddNote copies a lane's x to each note.
  StartSong(sing.currentSongIndex);
  HideProps(true, false, false);
  if (stage.noteSheetTransform != nullptr) stage.noteSheetTransform->GetObject().SetActive(true);
  if (stage.microphoneTransform != nullptr) stage.microphoneTransform->GetObject().SetActive(true);
  // Press and WrongPress ignore calls in any other state.
  state = State::Singing;
  SnapCamera();
}

void PanelEvent::StartSong(int songIndex) {
  if (AudioManager::instance != nullptr) AudioManager::instance->SetMusicVolume(0);
  // The queues may still hold notes of an earlier run, and Press would judge those before the new
  // ones.
  for (ButtonNote& lane : sing.noteButtons) lane.ClearNoteGroups();
  // The old routine goes first, so that two never feed the lanes at once.
  GetWorld().Routines().Kill(sing.songRoutine);
  sing.songPaused = false;
  sing.songRoutine = StartRoutine(SongRoutine(this, songIndex));
}

// Runs when a note's fall to the line ends without the note having been sung, since Press kills
// that fall. Up to the learning score the song stops and waits for the player; above it the note
// falls on towards a miss. The score counts as it stands at arrival, not at spawn.
void PanelEvent::NoteArrived(int lane, engine::RectTransform* note, float ratio) {
  ButtonNote& button = sing.noteButtons[static_cast<size_t>(lane)];
  if (CurrentScore() > kLearningScore) {
    // On past the line at the same speed; an unsung note that reaches the floor is a miss.
    const float p = run.currentSpeed;
    // The callback keeps a reference to the lane, which is an element of the panel's own lane list
    // and not a local. A press during this stretch kills the tween and with it the miss.
    engine::AnchorMoveY(*note, kNoteFloorY, (ratio - 1) * kFallSeconds / p).Ease(engine::Ease::Linear).Then([&button] {
      button.WrongPress();
    });
    return;
  }
  if (engine::Text* hint = sing.singDescriptionText; hint != nullptr && button.rect != nullptr) {
    engine::RectTransform& rect = *engine::RectOf(hint->GetObject());
    engine::KillTweens(rect);
    // Only the x follows the lane; the hint keeps its own height.
    rect.SetAnchoredPosition({button.rect->AnchoredPosition().x, rect.AnchoredPosition().y});
    rect.SetLocalScale(glm::vec3(0.7f));
    hint->GetObject().SetActive(true);
    engine::Scale(rect, 1, 0.35f).Ease(engine::Ease::OutBack);
  }
  PauseSong(true);
}

// Freezes or continues the song as a whole. The routine is paused together with the tweens,
// otherwise new notes would keep spawning while the others stand still.
void PanelEvent::PauseSong(bool paused) {
  for (engine::RectTransform* note : sing.noteRTs) {
    engine::Graphic* image = ImageOf(*note);
    if (paused) {
      engine::PauseTweens(*note);
      if (image != nullptr) engine::PauseTweens(*image);
    } else {
      engine::PlayTweens(*note);
      if (image != nullptr) engine::PlayTweens(*image);
    }
  }
  if (paused) {
    GetWorld().Routines().Pause(sing.songRoutine);
  } else {
    GetWorld().Routines().Resume(sing.songRoutine);
  }
  sing.songPaused = paused;
}

// Notes are appended, so the front of a lane's queue is its oldest note, the one Press judges and
// WrongPress marks red.
void ButtonNote::AddNote(engine::RectTransform& noteRT, const SongNote& note) {
  targetNoteGroups.push_back({note, &noteRT});
  if (rect != nullptr) noteRT.SetAnchoredPosition({rect->AnchoredPosition().x, noteRT.AnchoredPosition().y});
}

// Judges the oldest note of the lane by its distance from the line. A miss leaves here, as a mere
// hint up to the learning score and as the end of the game above it. A hit takes the note out of
// play, shows the effects, scores and removes it from the queue.
void ButtonNote::Press() {
  PanelEvent* panel = panelEventScript;
  if (panel == nullptr || targetNoteGroups.empty() || panel->state != PanelEvent::State::Singing) return;
  // A copy, because the queue entry is erased at the end while its note data is needed until then.
  NoteGroup oldest = targetNoteGroups.front();
  engine::RectTransform& note = *oldest.noteRT;
  const float lineY = panel->sing.singPressLine != nullptr ? panel->sing.singPressLine->AnchoredPosition().y : -75;
  // The distance has no sign, so a press too early and one equally late get the same verdict.
  const float d = std::fabs(note.AnchoredPosition().y - lineY);
  const float h = note.SizeDelta().y;
  const NoteVerdict verdict = JudgeNote(d, h);
  const float x = rect != nullptr ? rect->AnchoredPosition().x : 0;
  if (verdict == NoteVerdict::Miss) {
    if (panel->CurrentScore() <= kLearningScore) {
      // The note stays queued and keeps falling, so the player can try again.
      panel->ShowCombo(panel->sing.parts, {x, -30}, x, 50, "<size=75%>NOT YET!</size>");
    } else {
      WrongPress();
    }
    return;
  }
  // Stops the fall, so a sung note can no longer arrive or count as a miss. It must come before
  // the new scale and fade, which it would also kill.
  KillNote(note);
  engine::Scale(note, 1.7f, 0.3f);
  if (engine::Graphic* image = ImageOf(note)) engine::Fade(*image, 0, 0.3f);
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundDogSing(kSingVolume, oldest.note.key);
  panel->DogPlay("Speak", 0.1f, 1);
  if (engine::RectTransform* flash = panel->sing.singPressEffect) {
    engine::KillTweens(*flash);
    flash->SetAnchoredPosition({x, flash->AnchoredPosition().y});
    flash->SetLocalScale(glm::vec3(1));
    flash->GetObject().SetActive(true);
    engine::Scale(*flash, glm::vec3(1, 0.2f, 1), 0.5f);
    if (engine::Graphic* image = ImageOf(*flash)) {
      // An earlier press may still be fading this flash, and its end would hide the flash in the
      // middle of the new one.
      engine::KillTweens(*image);
      image->SetColor(pressLineColour);
      engine::Object* o = &flash->GetObject();
      engine::Fade(*image, 0, 1).Then([o] { o->SetActive(false); });
    }
  }
  // The score is tested before ScoreHit raises it. Tested afterwards, the hit that passes the
  // learning score would leave the song paused.
  if (panel->CurrentScore() <= kLearningScore && panel->sing.songPaused) panel->PauseSong(false);
  if (AudioManager::instance != nullptr) AudioManager::instance->VibrateLight();
  const bool perfect = verdict == NoteVerdict::Perfect;
  panel->ScoreHit(perfect, panel->sing.parts);
  if (perfect) {
    // The note breaks in two halves that fly apart up and down, each turning a little.
    const glm::vec2 at = note.AnchoredPosition();
    // One random value turns both halves as mirror images: with r = 0.5 the upper goes from 0 to
    // 10 degrees and the lower from 180 to 170.
    const float r = panel->Random(-1, 1);
    const float sides[] = {1, -1};
    engine::RectTransform* halves[] = {panel->sing.singTargetBrokenUpRT, panel->sing.singTargetBrokenDownRT};
    for (int i = 0; i < 2; ++i) {
      engine::RectTransform* half = halves[i];
      if (half == nullptr) continue;
      // A half is hidden after 0.4 s but moves for 0.65 s, so motion from the last perfect hit may
      // still be running.
      engine::KillTweens(*half);
      half->GetObject().SetActive(true);
      half->SetAnchoredPosition(at);
      half->SetLocalScale(glm::vec3(1));
      half->SetLocalEulerAngles({0, 0, i == 0 ? 0.0f : 180.0f});
      const float turn = i == 0 ? kHalfTurn * r : 180 - kHalfTurn * r;
      engine::LocalRotate(*half, {0, 0, turn}, kHalvesSeconds).Ease(engine::Ease::OutCubic);
      engine::AnchorMoveY(*half, at.y + kHalfFlight * sides[i], kHalvesSeconds).Ease(engine::Ease::OutCubic);
      engine::Scale(*half, 2, kHalvesSeconds).Ease(engine::Ease::OutCubic);
      if (engine::Graphic* image = ImageOf(*half)) {
        engine::KillTweens(*image);
        // The stored button is the raw one, so it needs the same clamp as in SongRoutine.
        glm::vec4 c = panel->sing.noteButtonColors[static_cast<size_t>(std::clamp(oldest.note.button, 0, 2))];
        image->SetColor({c.r, c.g, c.b, 1});
        engine::Object* o = &half->GetObject();
        engine::Fade(*image, 0, kHalvesFade).Then([o] { o->SetActive(false); });
      }
    }
  }
  if (engine::Graphic* glow = panel->sing.singPressGlow) {
    engine::RectTransform& rect = *engine::RectOf(glow->GetObject());
    engine::KillTweens(*glow);
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    glow->GetObject().SetActive(true);
    glow->SetColor(pressLineColour);
    engine::Object* o = &glow->GetObject();
    engine::Fade(*glow, 0, kGlowSeconds).Then([o] { o->SetActive(false); });
  }
  if (perfect && panel->sing.singStarEffect != nullptr) {
    StarAnimation& stars = *panel->sing.singStarEffect;
    if (stars.RT != nullptr) stars.RT->SetAnchoredPosition(note.AnchoredPosition());
    stars.GetObject().SetActive(true);
    stars.Animate();
  }
  if (perfect) {
    // Start and target x are equal, so the text only rises, from -30 to 75. The combo is read
    // after ScoreHit and includes this hit.
    panel->ShowCombo(panel->sing.parts, {x, -30}, x, 75,
                     "x" + std::to_string(panel->CurrentCombo()) + "\n<size=55%><color=#FFCC40>COMBO</color></size>");
  }
  // A note floats up from the singing dog.
  engine::Transform* symbol = panel->stage.noteSpriteTransforms[static_cast<size_t>(oldest.note.key % 2)];
  engine::Transform* dog = panel->stage.eventPlayerTransform;
  if (symbol != nullptr && dog != nullptr) {
    // One value sets both tilt and drift: 15 tilts the symbol by 15 degrees and moves it 0.5 units
    // towards negative x.
    const int e = panel->RandomInt(-15, 15);
    engine::KillTweens(*symbol);
    symbol->GetObject().SetActive(true);
    const glm::vec3 from = dog->Position() + dog->Forward() * 0.5f + glm::vec3(0, 2, 0);
    symbol->SetPosition(from);
    symbol->SetLocalEulerAngles(glm::vec3(0));
    engine::LocalRotate(*symbol, {0, 0, static_cast<float>(e)}, 1);
    engine::Object* o = &symbol->GetObject();
    engine::Move(*symbol, {from.x - static_cast<float>(e) / 30, from.y + 1, from.z}, 1).Then([o] {
      o->SetActive(false);
    });
  }
  targetNoteGroups.erase(targetNoteGroups.begin());
  panel->ScreenShake(0.5f);
}

// Ends the singing game, called for a mistimed press above the learning score or for a note that
// reached the floor. Leaving the Singing state makes a second call return at once, so the game
// finishes only once.
void ButtonNote::WrongPress() {
  PanelEvent* panel = panelEventScript;
  if (panel == nullptr || panel->state != PanelEvent::State::Singing) return;
  panel->run.score.combo = 0;
  // Picked before the queues are cleared below. It is null when the lane holds no note, and then
  // nothing blinks.
  engine::RectTransform* red = targetNoteGroups.empty() ? nullptr : targetNoteGroups.front().noteRT;
  if (AudioManager::instance != nullptr) {
    AudioManager::instance->SoundDogSing(kSourVolume, panel->RandomInt(kSourLowest, kSourHighest));
    AudioManager::instance->SoundFailure();
  }
  panel->GetWorld().Routines().Kill(panel->sing.songRoutine);
  for (engine::RectTransform* note : panel->sing.noteRTs) KillNote(*note);  // every note freezes where it is
  panel->state = PanelEvent::State::ScoreSinging;
  engine::CanvasGroup* group = panel->sing.parts.groupCG;
  // Shared ending of both paths: the group waits 0.5 s and fades for 0.5 s before FinishGame,
  // which is called directly if there is no group to fade.
  auto finish = [panel, group] {
    if (group == nullptr) {
      panel->FinishGame();
      return;
    }
    engine::Fade(*group, 0, 0.5f).Delay(0.5f).Then([panel] { panel->FinishGame(); });
  };
  engine::Graphic* image = red != nullptr ? ImageOf(*red) : nullptr;
  for (ButtonNote& lane : panel->sing.noteButtons) lane.ClearNoteGroups();
  if (image == nullptr) {
    finish();
    return;
  }
  image->SetColor(kRed);
  // Five alternating passes of 0.25 s blink the note for 1.25 s and end with it invisible. The
  // fade has to start after the KillNote loop, which would otherwise remove it.
  engine::Fade(*image, 0, 0.25f).Ease(engine::Ease::Linear).Loops(5, engine::Loop::Yoyo).Then(finish);
}

}  // namespace paw
