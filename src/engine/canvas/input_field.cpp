/*
 * Edits one line of UTF-8 text while the field has the focus, with the caret kept as a byte offset
 * into it. Keys and typed text change a copy, which goes through Set: it filters the copy, cuts it
 * to the limit, repairs the caret, redraws through Show and tells the listeners.
 * ActivateInputField and EndEdit bracket an edit; both flip focused_ before they call the event
 * system, so a call coming back through OnSelect or OnDeselect finds nothing to do.
 */
#include "engine/canvas/input_field.h"

#include <SDL.h>

#include <cmath>

#include "engine/canvas/canvas_changes.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Half a blink of the caret, seconds.
constexpr double kCaretBlink = 0.53;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed character at the start of `s`, or 0 when it is not one.
std::size_t CharacterLength(std::string_view s) {
  if (s.empty()) return 0;
  const auto c = static_cast<unsigned char>(s[0]);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) {
    length = 2;
    code = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    length = 3;
    code = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    length = 4;
    code = c & 0x07;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(s[i]);
    if (!IsContinuation(next)) return 0;
    // Each further byte adds six bits: E2 82 AC starts with code 2 and ends as 0x20AC, the euro
    // sign.
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not characters.
  static constexpr std::uint32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

// Counts the bytes that start a character, so the result is exact only for well-formed text, which
// Set ensures for text_.
std::size_t CountCharacters(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
  return count;
}

std::string CleanTypedText(std::string_view utf8, long limit) {
  std::string out;
  long taken = 0;
  while (!utf8.empty() && (limit < 0 || taken < limit)) {
    const std::size_t length = CharacterLength(utf8);
    // Drops one bad byte and tries again at the next, so a broken sequence does not take the good
    // text after it along.
    if (length == 0) {
      utf8.remove_prefix(1);
      continue;
    }
    const auto first = static_cast<unsigned char>(utf8[0]);
    // Control characters (line breaks, tabs, delete) have no place in a one-line field.
    const bool control = length == 1 && (first < 0x20 || first == 0x7F);
    // A dropped control character does not use up the limit: "a", tab, "bc" with a limit of 2
    // gives "ab".
    if (!control) {
      out.append(utf8.substr(0, length));
      ++taken;
    }
    utf8.remove_prefix(length);
  }
  return out;
}

// A negative limit becomes 0, no limit. A limit below the present length cuts the text at its end
// and raises onValueChanged.
void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  if (characterLimit_ > 0 && CountCharacters(text_) > static_cast<std::size_t>(characterLimit_))
    SetText(CleanTypedText(text_, characterLimit_));
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  if (textComponent_ != nullptr) {
    TextFormat style = textComponent_->Style();
    style.richText = false;
    textComponent_->SetStyle(style);
  }
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::SetCaret(Graphic* caret) {
  caretGraphic_ = caret;
  Show();
}

void InputField::Set(const std::string& text, bool notify) {
  std::string clean = CleanTypedText(text, characterLimit_ > 0 ? characterLimit_ : -1);
  // Compared after cleaning, so a change made only of dropped characters raises no event.
  if (clean == text_) return;
  text_ = std::move(clean);
  // The old offset may lie past the new end or inside a character: in "aé" (3 bytes) offset 2
  // steps back to 1. Without focus the caret goes to the end.
  caret_ = std::min(caret_, text_.size());
  while (caret_ > 0 && caret_ < text_.size() && IsContinuation(static_cast<unsigned char>(text_[caret_]))) --caret_;
  if (!focused_) caret_ = text_.size();
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (textComponent_ != nullptr) textComponent_->SetText(text_);
  if (placeholder_ != nullptr) placeholder_->SetEnabled(text_.empty());
  if (caretGraphic_ != nullptr) {
    caretGraphic_->SetEnabled(focused_);
    if (focused_) PlaceCaret();
  }
}

void InputField::PlaceCaret() {
  if (caretGraphic_ == nullptr || textComponent_ == nullptr) return;
  // The text may have been set just before, so the layout is brought up to date before the caret's
  // place is read from it.
  const TextLayout* layout = textComponent_->ForceLayout();
  RectTransform* caret = RectOf(caretGraphic_->GetObject());
  if (layout == nullptr || caret == nullptr) return;
  float lineHeight = 0;
  const glm::vec2 at = layout->CaretPosition(caret_, &lineHeight);
  // The caret is a child of the text: placed from the text rectangle's lower left.
  RectAnchors anchors = caret->Anchors();
  anchors.anchorMin = anchors.anchorMax = {0, 0};
  anchors.pivot = {0.5f, 0};
  // CaretPosition counts from the text box's corner; the difference of the two minima moves it to
  // the rectangle's corner, where the anchors are.
  anchors.anchoredPosition = textComponent_->Box().min - textComponent_->Rect().GetRect().min + at;
  if (lineHeight > 0) anchors.sizeDelta.y = lineHeight;
  caret->SetAnchors(anchors);
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  // Kept for Escape, which hands it back to Set in EndEdit.
  textAtFocus_ = text_;
  caret_ = text_.size();
  focusTime_ = World::Exists() ? World::Current().GetClock().UnscaledTime() : 0;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StartTextInput();
  if (EventSystem* events = EventSystem::Current(); events && events->Selected() != &GetObject())
    events->SetSelected(&GetObject());
  Show();
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool revert) {
  if (!focused_) return;
  focused_ = false;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
  // Runs with focused_ already false, so Set leaves the caret at the end. Listeners hear
  // onValueChanged before onEndEdit.
  if (revert) Set(textAtFocus_, true);
  Show();
  if (EventSystem* events = EventSystem::Current(); events && events->Selected() == &GetObject())
    events->SetSelected(nullptr);
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { EndEdit(false); }

bool InputField::OnKey(SDL_Keycode key) {
  if (!focused_) return false;
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // Submits while the field is still focused; onEndEdit follows from EndEdit.
      onSubmit.Invoke(text_);
      EndEdit(false);
      return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: EndEdit(true); return true;
    case SDLK_BACKSPACE:
      if (caret_ > 0) {
        std::size_t start = caret_ - 1;
        while (start > 0 && IsContinuation(static_cast<unsigned char>(text_[start]))) --start;
        std::string text = text_;
        text.erase(start, caret_ - start);
        // The caret moves before Set, because Set redraws it and calls the listeners.
        caret_ = start;
        Set(text, true);
        Show();
      }
      return true;
    case SDLK_DELETE:
      if (caret_ < text_.size()) {
        const std::size_t length = std::max<std::size_t>(1, CharacterLength(std::string_view(text_).substr(caret_)));
        std::string text = text_;
        text.erase(caret_, length);
        Set(text, true);
        Show();
      }
      return true;
    case SDLK_LEFT:
      // Steps back byte by byte until a character's first byte, so a three-byte character takes
      // three turns.
      while (caret_ > 0) {
        --caret_;
        if (!IsContinuation(static_cast<unsigned char>(text_[caret_]))) break;
      }
      Show();
      return true;
    case SDLK_RIGHT:
      if (caret_ < text_.size())
        caret_ += std::max<std::size_t>(1, CharacterLength(std::string_view(text_).substr(caret_)));
      Show();
      return true;
    case SDLK_HOME:
      caret_ = 0;
      Show();
      return true;
    case SDLK_END:
      caret_ = text_.size();
      Show();
      return true;
    default: return false;
  }
}

bool InputField::OnTextInput(std::string_view utf8) {
  if (!focused_) return false;
  long room = -1;
  // Room left in characters: with a limit of 5 and "abc" in the field, typing "xyz" inserts "xy".
  if (characterLimit_ > 0) room = std::max(0L, characterLimit_ - static_cast<long>(CountCharacters(text_)));
  const std::string typed = CleanTypedText(utf8, room);
  // A full field still reports the input as handled.
  if (typed.empty()) return true;
  std::string text = text_;
  text.insert(caret_, typed);
  // May point past the end of text_ until Set stores the longer text.
  caret_ += typed.size();
  Set(text, true);
  return true;
}

void InputField::OnDisable() {
  // The edit ends before the base class is disabled, so system text input does not stay on.
  EndEdit(false);
  Selectable::OnDisable();
}

void InputField::LateUpdate() {
  if (!focused_ || caretGraphic_ == nullptr || !World::Exists()) return;
  const double since = World::Current().GetClock().UnscaledTime() - focusTime_;
  // Visible in the first half of each 1.06 second cycle: 1.3 seconds after focus leaves 0.24,
  // shown; 0.6 is hidden.
  const bool shown = std::fmod(since, 2 * kCaretBlink) < kCaretBlink;
  caretGraphic_->SetAlpha(shown ? 1.0f : 0.0f);
}

}  // namespace engine
