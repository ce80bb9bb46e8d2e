// InputField: a one-line text box. A tap gives it the focus (and starts the system's text input);
// typed text goes in at the caret up to a limit of characters; Backspace, Delete, the arrows, Home and
// End edit and move; Return submits and Escape gives the text back as it was, and a focused field
// keeps both keys to itself. Losing the focus ends the edit. What a player types is always shown as
// plain text. Lives as long as its component.
#pragma once

#include <cstddef>
#include <string>

#include "engine/canvas/controls.h"

namespace engine {

class Text;

class InputField : public Selectable, public PointerClickHandler, public SelectHandler, public KeyHandler {
 public:
  Listeners<const std::string&> onValueChanged;
  Listeners<const std::string&> onSubmit;   // Return
  Listeners<const std::string&> onEndEdit;  // any loss of focus, after onSubmit

  const std::string& String() const { return text_; }
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
  // Characters (not bytes) the field holds at most; 0 for no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  void SetTextComponent(Text* text);
  void SetPlaceholder(Graphic* placeholder);
  // A thin graphic, a child of the text's object, that the field moves to the caret and blinks while
  // it has the focus.
  void SetCaret(Graphic* caret);

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Byte offset of the caret in the text, always on a character's start.
  std::size_t CaretPosition() const { return caret_; }

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  bool OnKey(SDL_Keycode key) override;
  bool OnTextInput(std::string_view utf8) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Set(const std::string& text, bool notify);
  void Show();
  void PlaceCaret();
  void EndEdit(bool revert);

  std::string text_;
  std::string textAtFocus_;
  int characterLimit_ = 0;
  std::size_t caret_ = 0;
  bool focused_ = false;
  double focusTime_ = 0;
  Text* textComponent_ = nullptr;
  Graphic* placeholder_ = nullptr;
  Graphic* caretGraphic_ = nullptr;
};

// Counts the characters (code points) of UTF-8 text.
std::size_t CountCharacters(std::string_view utf8);
// The well-formed, printable characters of `utf8`, at most `limit` of them (no limit when negative).
std::string CleanTypedText(std::string_view utf8, long limit);

}  // namespace engine
