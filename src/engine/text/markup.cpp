/*
 * Turns a label's text with inline tags into a list of spans, each a byte range of the source with
 * the index of its style. ParseRichText clears the output and either makes one plain span or runs
 * a Parser. The Parser finds each tag, SplitTag cuts it into views of the source, and Apply adds
 * the text before it as a span and then changes the current style. Whatever does not parse as a
 * known tag stays in the text. Spans hold positions instead of characters, so they are read
 * together with the same source text.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

// The three lists go together: spans index into styles, and styles index into links.
void RichText::Clear() {
  spans.clear();
  styles.clear();
  links.clear();
}

namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgba;
};

// Red is in the highest byte and alpha in the lowest: orange is red 255, green 128, blue 0, alpha
// 255.
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000FF}, {"white", 0xFFFFFFFF},   {"red", 0xFF0000FF},    {"green", 0x00FF00FF},
    {"blue", 0x0000FFFF},  {"yellow", 0xFFFF00FF},  {"orange", 0xFF8000FF}, {"purple", 0xA020F0FF},
    {"cyan", 0x00FFFFFF},  {"magenta", 0xFF00FFFF}, {"grey", 0x808080FF},   {"gray", 0x808080FF},
    {"clear", 0x00000000},
};

// The casts matter for UTF-8 text: std::tolower is undefined for the negative values a plain char
// can hold.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Each digit shifts the value up four bits: "8F" gives 8, then 8 * 16 + 15 = 143. An empty string
// gives 0 and digits beyond eight push out the first ones, so callers check the length themselves.
std::optional<uint32_t> ParseHex(std::string_view digits) {
  uint32_t value = 0;
  for (char c : digits) {
    int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    value = value << 4 | static_cast<uint32_t>(d);
  }
  return value;
}

// Strips one matching pair of quotes and returns a view into the same text, which ApplySprite
// relies on to find positions. A lone or mismatched quote stays.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// A bare number counts as pixels: Apply treats None and Pixels alike.
enum class Unit { None, Pixels, Percent, Em };

struct Length {
  float value = 0;
  Unit unit = Unit::None;
};

// Takes the unit off the end and requires all the rest to be a number: "1.5em" gives 1.5 and Em,
// while "12pt" fails at the "p". std::from_chars takes no leading space or plus sign, so those
// fail too.
std::optional<Length> ParseLength(std::string_view text) {
  text = Unquote(text);
  Length length;
  if (text.ends_with('%')) {
    length.unit = Unit::Percent;
    text.remove_suffix(1);
  } else if (text.ends_with("em")) {
    length.unit = Unit::Em;
    text.remove_suffix(2);
  } else if (text.ends_with("px")) {
    length.unit = Unit::Pixels;
    text.remove_suffix(2);
  }
  if (text.empty()) return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length.value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // No label asks for more than a few thousand of any unit; a larger value would lay the text out at infinity.
  constexpr float kLargest = 10000;
  // Written as a negated test so that NaN, for which every comparison is false, is refused as
  // well.
  if (!(std::abs(length.value) <= kLargest)) return std::nullopt;
  return length;
}

// A tag's parts: <name=value key=value key>.
struct Tag {
  // The views point into the source text, so a Tag is valid only as long as that text.
  std::string_view name;
  std::string_view value;
  bool hasValue = false;
  bool closing = false;
  struct Attribute {
    std::string_view key, value;
    bool hasValue = false;
  };
  Attribute attributes[4];
  int attributeCount = 0;
};

bool IsNameChar(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '-'; }

// Reads a value: quoted (may hold spaces) or up to the next space.
std::string_view ReadValue(std::string_view body, size_t& pos) {
  size_t start = pos;
  if (pos < body.size() && (body[pos] == '"' || body[pos] == '\'')) {
    size_t close = body.find(body[pos], pos + 1);
    // Without a closing quote the value runs to the end of the tag and keeps its opening quote, as
    // Unquote finds no pair to strip.
    if (close == std::string_view::npos) {
      pos = body.size();
      return body.substr(start);
    }
    pos = close + 1;
    return body.substr(start, pos - start);
  }
  while (pos < body.size() && body[pos] != ' ') ++pos;
  return body.substr(start, pos - start);
}

// Cuts the characters between the angle brackets into name, value and attributes, without judging
// whether the tag is known. For sprite name="coin" tint the name is "sprite", the first attribute
// is name with the value coin, and the second is tint without a value. False means the text cannot
// be a tag.
bool SplitTag(std::string_view body, Tag& tag) {
  size_t pos = 0;
  if (pos < body.size() && body[pos] == '/') {
    tag.closing = true;
    ++pos;
  }
  size_t nameStart = pos;
  while (pos < body.size() && IsNameChar(body[pos])) ++pos;
  tag.name = body.substr(nameStart, pos - nameStart);
  // Keeps text such as "<3" or "< b>" as text, since a name must follow the bracket directly.
  if (tag.name.empty()) return false;
  if (pos < body.size() && body[pos] == '=') {
    ++pos;
    tag.value = Unquote(ReadValue(body, pos));
    tag.hasValue = true;
  }
  while (pos < body.size()) {
    if (body[pos] == ' ') {
      ++pos;
      continue;
    }
    if (body[pos] == '/' && pos + 1 == body.size()) break;  // <br/>
    if (tag.attributeCount == static_cast<int>(std::size(tag.attributes))) return false;
    Tag::Attribute& attribute = tag.attributes[tag.attributeCount++];
    size_t keyStart = pos;
    while (pos < body.size() && IsNameChar(body[pos])) ++pos;
    attribute.key = body.substr(keyStart, pos - keyStart);
    // Refuses a stray character such as a digit, and makes sure that every pass of the loop moves
    // forward.
    if (attribute.key.empty()) return false;
    if (pos < body.size() && body[pos] == '=') {
      ++pos;
      attribute.value = Unquote(ReadValue(body, pos));
      attribute.hasValue = true;
    }
  }
  return true;
}

// Open values of one kind of tag, innermost last. Each kind has its own stack, so tags of
// different kinds may close in any order, as in <size=50%><color=red>x</size>y</color>, where y is
// still red.
template <typename T>
struct Stack {
  std::vector<T> values;
  void Push(T value) { values.push_back(value); }
  // A closing tag with nothing open does nothing.
  void Pop() {
    if (!values.empty()) values.pop_back();
  }
  T Top(T fallback) const { return values.empty() ? fallback : values.back(); }
};

// In ems of the base size, or a factor when given in percent; Apply sets one and leaves the other
// at 0.
struct LineHeight {
  float length = 0;
  float factor = 0;
};

class Parser {
 public:
  // Pixel lengths are divided by the base size, so a size of zero or less becomes 1.
  Parser(std::string_view text, uint32_t baseColor, float baseSize, RichText& out)
      : text_(text), baseColor_(baseColor), baseSize_(baseSize > 0 ? baseSize : 1), out_(out) {}

  // textStart is the first byte not yet in a span. A refused tag moves only pos, so its characters
  // join the text around them: in "a <x> <b>c</b>" the first span is bytes 0 to 6, "a <x> ", and
  // the second is the bold "c" at byte 9.
  void Run() {
    size_t textStart = 0;
    size_t pos = 0;
    while (pos < text_.size()) {
      if (text_[pos] != '<') {
        ++pos;
        continue;
      }
      size_t close = text_.find('>', pos + 1);
      // With no '>' ahead there can be no further tag, so the rest is text.
      if (close == std::string_view::npos) break;
      std::string_view body = text_.substr(pos + 1, close - pos - 1);
      if (body.find('<') != std::string_view::npos) {  // "a < b <b>": only the later one can be a tag
        ++pos;
        continue;
      }
      Tag tag;
      if (!SplitTag(body, tag) || !Apply(tag, pos, close + 1, textStart)) {
        ++pos;
        continue;
      }
      pos = close + 1;
      textStart = pos;
    }
    AddText(textStart, text_.size());
  }

 private:
  // Flushes the text before a tag, then changes the style or adds a sprite or a break. False when the tag
  // is not one we know (it is then drawn as text).
  bool Apply(const Tag& tag, size_t tagBegin, size_t tagEnd, size_t textStart) {
    // Every check that can refuse the tag must come before Flush. Run keeps textStart after a
    // refusal, so text already flushed would be added a second time.
    const std::string_view name = tag.name;
    auto is = [&](std::string_view known) { return EqualsNoCase(name, known); };
    if (tag.closing) {
      if (tag.hasValue || tag.attributeCount) return false;
      if (is("b")) {
        Flush(textStart, tagBegin);
        // Bold is a count, so in <b><b>x</b>y</b> the y is still bold; a surplus closing tag
        // leaves it at 0.
        bold_ = std::max(0, bold_ - 1);
      } else if (is("size")) {
        Flush(textStart, tagBegin);
        size_.Pop();
      } else if (is("color")) {
        Flush(textStart, tagBegin);
        color_.Pop();
      } else if (is("alpha")) {
        Flush(textStart, tagBegin);
        alpha_.Pop();
      } else if (is("cspace")) {
        Flush(textStart, tagBegin);
        cspace_.Pop();
      } else if (is("line-height")) {
        Flush(textStart, tagBegin);
        lineHeight_.Pop();
      } else if (is("link")) {
        Flush(textStart, tagBegin);
        link_.Pop();
      } else if (is("bounce")) {
        Flush(textStart, tagBegin);
        bounce_.Pop();
      } else if (is("sprite") || is("br")) {
        // Nothing is open to close here, but the tag is taken so that it does not show up as text.
        Flush(textStart, tagBegin);
      } else {
        return false;
      }
      return true;
    }

    if (is("br")) {
      if (tag.hasValue || tag.attributeCount) return false;
      Flush(textStart, tagBegin);
      AddSpan(SpanKind::LineBreak, tagBegin, tagEnd);
      return true;
    }
    if (is("b") || is("bounce")) {
      if (tag.hasValue || tag.attributeCount) return false;
      Flush(textStart, tagBegin);
      if (is("b")) {
        ++bold_;
      } else {
        bounce_.Push(true);
      }
      return true;
    }
    if (is("sprite")) return ApplySprite(tag, tagBegin, tagEnd, textStart);
    // Each tag below needs a value and takes no attributes; an unknown name with a value falls
    // through to the last return.
    if (!tag.hasValue || tag.attributeCount) return false;

    if (is("size")) {
      auto length = ParseLength(tag.value);
      if (!length || length->value <= 0) return false;
      Flush(textStart, tagBegin);
      // Sizes are relative to the base size and not to the enclosing tag: 50%, 0.5em and 24 at a
      // base of 48 all give 0.5, even inside another size tag.
      size_.Push(length->unit == Unit::Percent ? length->value / 100
                 : length->unit == Unit::Em    ? length->value
                                               : length->value / baseSize_);
      return true;
    }
    if (is("color")) {
      uint32_t rgba = 0;
      if (!ParseColor(tag.value, rgba)) return false;
      Flush(textStart, tagBegin);
      color_.Push(rgba);
      return true;
    }
    if (is("alpha")) {
      std::string_view value = tag.value;
      // Exactly '#' and two hex digits: #80 gives 128.
      if (value.size() != 3 || value[0] != '#') return false;
      auto alpha = ParseHex(value.substr(1));
      if (!alpha) return false;
      Flush(textStart, tagBegin);
      alpha_.Push(static_cast<int>(*alpha));
      return true;
    }
    if (is("cspace")) {
      auto length = ParseLength(tag.value);
      // A percentage is refused, but a negative length is allowed and draws letters closer: -2 at
      // a base of 40 is -0.05 em.
      if (!length || length->unit == Unit::Percent) return false;
      Flush(textStart, tagBegin);
      cspace_.Push(length->unit == Unit::Em ? length->value : length->value / baseSize_);
      return true;
    }
    if (is("line-height")) {
      auto length = ParseLength(tag.value);
      if (!length || length->value < 0) return false;
      Flush(textStart, tagBegin);
      LineHeight lineHeight;
      if (length->unit == Unit::Percent) {
        lineHeight.factor = length->value / 100;
      } else {
        lineHeight.length = length->unit == Unit::Em ? length->value : length->value / baseSize_;
      }
      lineHeight_.Push(lineHeight);
      return true;
    }
    if (is("link")) {
      Flush(textStart, tagBegin);
      // Each link tag gets an entry of its own, even for a repeated target, and the style carries
      // its index.
      out_.links.emplace_back(tag.value);
      link_.Push(static_cast<int16_t>(out_.links.size() - 1));
      return true;
    }
    return false;
  }

  // Fills a local span and adds it only once every attribute has passed, so a refused tag leaves
  // no trace.
  bool ApplySprite(const Tag& tag, size_t tagBegin, size_t tagEnd, size_t textStart) {
    RichSpan sprite;
    sprite.kind = SpanKind::Sprite;
    auto readIndex = [&](std::string_view value) {
      int index = -1;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
      if (error != std::errc() || end != value.data() + value.size() || index < 0) return false;
      sprite.spriteIndex = index;
      return true;
    };
    if (tag.hasValue && !readIndex(tag.value)) return false;
    bool named = false;
    for (int i = 0; i < tag.attributeCount; ++i) {
      const Tag::Attribute& attribute = tag.attributes[i];
      if (EqualsNoCase(attribute.key, "index")) {
        if (!attribute.hasValue || !readIndex(attribute.value)) return false;
      } else if (EqualsNoCase(attribute.key, "name")) {
        if (!attribute.hasValue || attribute.value.empty()) return false;
        // The name is kept as a byte range of the source: <sprite name="coin"> at byte 0 gives 14
        // to 18.
        sprite.nameBegin = static_cast<uint32_t>(attribute.value.data() - text_.data());
        sprite.nameEnd = sprite.nameBegin + static_cast<uint32_t>(attribute.value.size());
        named = true;
      } else if (EqualsNoCase(attribute.key, "tint")) {
        // A bare tint turns it on, and so does any value other than "0".
        sprite.tint = !attribute.hasValue || attribute.value != "0";
      } else {
        return false;
      }
    }
    // Relies on spriteIndex starting out negative, which here means that no index was given.
    if (sprite.spriteIndex < 0 && !named) return false;
    // A name wins over an index, whichever comes first in the tag.
    if (named) sprite.spriteIndex = -1;
    Flush(textStart, tagBegin);
    sprite.begin = static_cast<uint32_t>(tagBegin);
    sprite.end = static_cast<uint32_t>(tagEnd);
    sprite.style = CurrentStyle();
    out_.spans.push_back(sprite);
    return true;
  }

  void Flush(size_t begin, size_t end) { AddText(begin, end); }

  void AddText(size_t begin, size_t end) {
    // Tags that touch leave an empty range between them, which makes no span.
    if (end > begin) AddSpan(SpanKind::Text, begin, end);
  }

  void AddSpan(SpanKind kind, size_t begin, size_t end) {
    RichSpan span;
    span.kind = kind;
    span.begin = static_cast<uint32_t>(begin);
    span.end = static_cast<uint32_t>(end);
    span.style = CurrentStyle();
    out_.spans.push_back(span);
  }

  // Builds the style from the top of each stack and returns its index, adding it only when no
  // equal one exists. In "a<b>b</b>c" the spans get styles 0, 1 and 0. The latest style is
  // compared first, which spares the search while the style stays the same.
  uint16_t CurrentStyle() {
    SpanStyle style;
    style.sizeScale = size_.Top(1);
    style.bold = bold_;
    uint32_t color = color_.Top(baseColor_);
    int alpha = alpha_.Top(-1);
    // An open alpha tag replaces the colour's own alpha, even that of a colour opened later:
    // 0xFF0000FF with alpha 0x80 becomes 0xFF000080. -1 stands for no tag, as 0 is a real alpha.
    style.color = alpha < 0 ? color : (color & 0xFFFFFF00u) | static_cast<uint32_t>(alpha);
    style.cspace = cspace_.Top(0);
    LineHeight lineHeight = lineHeight_.Top({});
    style.lineHeight = lineHeight.length;
    style.lineHeightFactor = lineHeight.factor;
    style.link = link_.Top(-1);
    style.bounce = bounce_.Top(false);
    if (out_.styles.empty() || !(out_.styles.back() == style)) {
      auto found = std::find(out_.styles.begin(), out_.styles.end(), style);
      if (found != out_.styles.end()) return static_cast<uint16_t>(found - out_.styles.begin());
      out_.styles.push_back(style);
    }
    return static_cast<uint16_t>(out_.styles.size() - 1);
  }

  std::string_view text_;
  uint32_t baseColor_;
  float baseSize_;
  RichText& out_;
  int bold_ = 0;
  Stack<float> size_;
  Stack<uint32_t> color_;
  Stack<int> alpha_;
  Stack<float> cspace_;
  Stack<LineHeight> lineHeight_;
  Stack<int16_t> link_;
  Stack<bool> bounce_;
};

}  // namespace

// Accepts # with 3, 4, 6 or 8 hex digits, or a known name in any case. On failure rgba keeps its
// old value.
bool ParseColor(std::string_view value, uint32_t& rgba) {
  value = Unquote(value);
  if (value.starts_with('#')) {
    std::string_view digits = value.substr(1);
    auto hex = ParseHex(digits);
    if (!hex || digits.empty()) return false;
    // Doubles each digit, highest first: F80 becomes FF8800. Forms without alpha digits are then
    // shifted up a byte and made opaque, giving 0xFF8800FF.
    auto expand = [](uint32_t v, int count) {
      uint32_t result = 0;
      for (int i = count - 1; i >= 0; --i) {
        uint32_t nibble = (v >> (i * 4)) & 0xF;
        result = result << 8 | nibble << 4 | nibble;
      }
      return result;
    };
    switch (digits.size()) {
      case 3: rgba = expand(*hex, 3) << 8 | 0xFF; return true;
      case 4: rgba = expand(*hex, 4); return true;
      case 6: rgba = *hex << 8 | 0xFF; return true;
      case 8: rgba = *hex; return true;
      default: return false;
    }
  }
  for (const NamedColor& named : kNamedColors) {
    if (EqualsNoCase(value, named.name)) {
      rgba = named.rgba;
      return true;
    }
  }
  return false;
}

void ParseRichText(std::string_view text, bool markup, uint32_t baseColor, float baseSize, RichText& out) {
  out.Clear();
  if (!markup) {
    // Plain text gets its one style even when empty, whereas empty text with markup on yields no
    // style at all.
    out.styles.push_back({.color = baseColor});
    if (!text.empty()) out.spans.push_back({.kind = SpanKind::Text, .end = static_cast<uint32_t>(text.size())});
    return;
  }
  Parser(text, baseColor, baseSize, out).Run();
}

}  // namespace engine
