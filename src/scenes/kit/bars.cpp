// The kit's progress pieces: pill bars, rings, paw stack rows and milestone bars.
#include <algorithm>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/ui/progress.h"
#include "scenes/kit/kit_internal.h"

namespace paw::kit {

namespace {
constexpr uint32_t kStackEmptyTop = 0xFFF6E6, kStackEmptyBottom = 0xF4E4C8, kStackEmptyLip = 0xE6CFA6,
                   kStackEmptyLine = 0xDCC195;  // an empty stack segment: cream
}  // namespace

// The ProgressBar component sits on the well and drives two handles on one node: the fill's rect
// and its shape. The label is made after the fill, so it lies over it, and the bar gets it as its
// timeText. MilestoneBar and the cards reuse these parts and restyle them.
BarParts Bar(engine::Object& parent, std::string name, const Place& place, Tone fillTone, std::string label) {
  BarParts parts;
  engine::Shape& well = ShapeNode(parent, std::move(name), place, PillStyle(0x2F1B5C, 0x3A2470, colour::kInk));
  // The fill borrows the button's tone shading but drops the shadow, glint and outline, since it
  // lies inside the well, which has its own edge.
  engine::ShapeStyle fill = ButtonStyle(fillTone, place.size.y);
  fill.radius = engine::ShapeStyle::kPill;
  fill.lipHeight = 6;
  fill.shadowColour = glm::vec4(0);
  fill.glint = 0;
  fill.outlineWidth = 0;
  // Pinned to the well's left edge at full height with no width, so the bar starts empty and grows
  // rightwards.
  engine::RectTransform& fillRect = Node(well.GetObject(), "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  parts.fill = &fillRect.GetObject().AddComponent<engine::Shape>();
  parts.fill->SetStyle(fill);
  // The fill must not catch touches meant for what lies under it.
  parts.fill->SetRaycastTarget(false);
  parts.bar = &well.GetObject().AddComponent<ProgressBar>();
  parts.bar->progressFill = &fillRect;
  parts.bar->progressFillImage = parts.fill;
  // The text shrinks with a low bar: at a height of 42 it can be no larger than 31.5.
  parts.label = &Label(well.GetObject(), "Label", std::move(label), Fill({12, 0, 12, 0}),
                       OnColour(std::min(type::kCaption + 4, place.size.y * 0.75f)));
  parts.bar->timeText = parts.label;
  return parts;
}

// The track carries the ProgressRing component, and the arc and label are its children. The arc is
// what progress changes; the track stays a full ring behind it.
RingParts Ring(engine::Object& parent, std::string name, glm::vec2 centre, float diameter, Tone tone,
               std::string label) {
  RingParts parts;
  constexpr float kThickness = 26;
  engine::ShapeStyle track;
  track.faceTop = track.faceBottom = Hex(colour::kTrack);
  track.ringThickness = kThickness;
  engine::Shape& back = ShapeNode(parent, std::move(name), Centre(centre, glm::vec2(diameter)), track);
  const ToneColours& t = ColoursOf(tone);
  engine::ShapeStyle arc;
  arc.faceTop = Hex(t.top);
  arc.faceBottom = Hex(t.bottom);
  arc.outlineColour = Hex(t.line);
  arc.outlineWidth = 3;
  // The arc is 20 thick against the track's 26 and is inset by 3, so a rim of 3 of the track shows
  // both outside and inside it.
  arc.ringThickness = kThickness - 6;
  // Empty until the ring is given progress.
  arc.ringAmount = 0;
  engine::Shape& fill = ShapeNode(back.GetObject(), "Arc", Fill({3, 3, 3, 3}), arc);
  parts.ring = &back.GetObject().AddComponent<ProgressRing>();
  parts.ring->progressArc = &fill;
  parts.ring->myRT = &back.Rect();
  engine::TextFormat f = OnCream(type::kHeading);
  f.wrap = false;  // a short figure, shrunk to the hole
  // The side insets of 30 keep the figure inside the hole: a ring 200 across leaves it 140.
  parts.label = &Label(back.GetObject(), "Label", std::move(label), Fill({kThickness + 4, 0, kThickness + 4, 0}), f,
                       Hex(colour::kTextOnCream));
  return parts;
}

// Lays the segments edge to edge across the place, with gaps only between them. The stack
// component receives just the blue shapes, as their tint is what tells filled from empty.
ProgressStack& StackRow(engine::Object& parent, std::string name, const Place& place, int segments) {
  engine::RectTransform& row = Node(parent, std::move(name), place);
  ProgressStack& stack = row.GetObject().AddComponent<ProgressStack>();
  const float gap = 10;
  // For example, 4 segments in 430 leave 430 - 30 = 400 for the cells, so each is 100 wide; they
  // start at 0, 110, 220 and 330, and the last ends at 430.
  const float cell = (place.size.x - gap * static_cast<float>(segments - 1)) / static_cast<float>(segments);
  // Each segment is a cream cell under a blue one: filled, the blue shows as it is drawn; empty, it is
  // clear and the cream shows.
  stack.hasCustomColor = true;
  stack.customFillColor = glm::vec4(1);
  stack.customNoFillColor = glm::vec4(1, 1, 1, 0);
  for (int i = 0; i < segments; ++i) {
    // Both cells of a segment share this place, so the blue one covers the cream one exactly.
    const Place at = At({0, 0.5f}, {(cell + gap) * static_cast<float>(i), 0}, {cell, place.size.y});
    engine::ShapeStyle empty = BoxStyle(kStackEmptyTop, kStackEmptyBottom, 12);
    empty.lipHeight = 5;
    empty.lipColour = Hex(kStackEmptyLip);
    empty.outlineColour = Hex(kStackEmptyLine);
    empty.outlineWidth = 3;
    empty.shadowColour = glm::vec4(0);
    ShapeNode(row.GetObject(), "Empty" + std::to_string(i), at, empty);
    // Lip, outline and radius are set to the cream cell's values, so that no cream edge shows
    // around a filled segment.
    engine::ShapeStyle s = ButtonStyle(Tone::Blue, cell);
    s.lipHeight = 5;
    s.outlineWidth = 3;
    s.radius = 12;
    s.shadowColour = glm::vec4(0);
    engine::Shape& seg = ShapeNode(row.GetObject(), "Segment" + std::to_string(i), at, s);
    const float pawSize = place.size.y * 0.55f;
    // The paw belongs to the row and not to the segment, and is not handed to the stack. With a
    // cell of 100 and a height of 60 it is 33 wide and starts 33.5 into the cell.
    Icon(row.GetObject(), "Paw" + std::to_string(i), "paw",
         At({0, 0.5f}, {(cell + gap) * static_cast<float>(i) + (cell - pawSize) / 2, 2}, glm::vec2(pawSize)));
    // Pushed from left to right, so index 0 is the leftmost segment.
    stack.stacks.push_back(&seg);
  }
  return stack;
}

// Builds a gold Bar and puts a ProgressMilestone on the same object, with one marker for each
// requirement. maxValue must not be zero, because marker positions are divided by it; requirements
// from 0 to maxValue fall on the bar.
ProgressMilestone& MilestoneBar(engine::Object& parent, std::string name, const Place& place, int maxValue,
                                const std::vector<std::pair<int, int>>& requirementsAndGems) {
  BarParts bar = Bar(parent, std::move(name), place, Tone::Gold);
  engine::Object& o = bar.bar->GetObject();
  // The milestones drive the fill themselves; the bar must not reset it when it wakes.
  bar.bar->initialized = true;
  // The full width of the well, in the same units as the marker positions below.
  bar.bar->fillWidth = place.size.x;
  ProgressMilestone& milestone = o.AddComponent<ProgressMilestone>();
  milestone.maxValue = maxValue;
  milestone.colorFill = Hex(ColoursOf(Tone::Gold).top);
  milestone.colorBG = Hex(0x3A2470);
  milestone.progressFillRect = bar.bar->progressFill;
  // The fill is drawn in the gold's shades over its top colour, so that the widget's tint (colorFill)
  // gives it the gold tone.
  engine::ShapeStyle shades = bar.fill->Style();
  const glm::vec4 top = milestone.colorFill;
  shades.faceTop = glm::vec4(1);
  // Dividing by the tint cancels it out: a channel of 0.6 under a top of 0.8 is stored as 0.75,
  // and 0.75 times 0.8 gives 0.6 again. This relies on gold's top colour having no zero channel.
  shades.faceBottom = shades.faceBottom / top;
  shades.lipColour = shades.lipColour / top;
  shades.faceBottom.a = shades.lipColour.a = 1;
  bar.fill->SetStyle(shades);
  const float marker = place.size.y * 1.6f;
  for (auto [requirement, gems] : requirementsAndGems) {
    // A requirement of 50 out of 200 on a bar 800 wide gives 200. Half the marker is taken off
    // below, since the node is placed by its left edge.
    const float x = place.size.x * static_cast<float>(requirement) / static_cast<float>(maxValue);
    // White, so that the widget's tint gives the marker its reached or pending colour.
    engine::ShapeStyle s = PillStyle(0xFFFFFF, 0xE8E0F0, colour::kInk);
    s.lipHeight = 5;
    s.lipColour = Hex(0xB8A8D0);
    engine::Shape& dot =
        ShapeNode(o, "Marker" + std::to_string(requirement), At({0, 0.5f}, {x - marker / 2, 0}, glm::vec2(marker)), s);
    // A reached marker shows a tick; the number, on a cover of the pending colour, shows until then.
    Icon(dot.GetObject(), "Tick", "tick-white", Centre(glm::vec2(marker / 2), glm::vec2(marker * 0.72f)));
    // Made after the tick and with the marker's own style, so it hides the tick completely while
    // it shows.
    engine::Shape& cover = ShapeNode(dot.GetObject(), "Pending", Fill(), s);
    cover.SetColor(milestone.colorBG);
    Label(cover.GetObject(), "Label", std::to_string(requirement), Fill(), OnColour(marker * 0.5f));
    ProgressMilestone::Milestone m;
    m.requirement = requirement;
    m.rewardAmount = gems;
    m.image = &dot;
    // The cover is given as the milestone's text, not the label alone, because the label is its
    // child and the tick lies beneath both.
    m.text = &cover;
    // A milestone without gems gets no bubble, and its rewardBubble keeps its default.
    if (gems > 0) {
      engine::Shape& bubble =
          ShapeNode(o, "Bubble" + std::to_string(requirement), At({0, 0.5f}, {x - 60, marker + 20}, {120, 66}),
                    BoxStyle(0xFFFFFF, 0xFFF4E0, 20));
      Label(bubble.GetObject(), "Label", IconMarkup("gem") + " " + std::to_string(gems), Fill({6, 8, 6, 0}),
            OnCream(type::kSecondary), Hex(colour::kTextOnCream));
      m.rewardBubble = &bubble.GetObject();
    }
    // This stores a copy, so the fields have to be set before it.
    milestone.milestones.push_back(m);
  }
  return milestone;
}

}  // namespace paw::kit
