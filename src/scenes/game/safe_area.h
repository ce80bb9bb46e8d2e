// Keeps the interface clear of the screen's cut-outs: the currency bar sits in a safe-area rectangle that
// the UI manager lowers, when it wakes, by as much as a cut-out takes from the top of the screen. Set up
// once while the game scene is built; the rectangle lives as long as the interface's root.
#pragma once

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace paw {
class UIManager;
}

namespace paw::scenes {

// Moves `topElement` (the currency bar) into a new safe-area rectangle filling `root`, and gives the UI
// manager that rectangle, the element it must keep out of the cut-outs, and the screen's shape; tells the kit
// how far the panels to be built must hang their headings down.
void FitSafeArea(engine::Object& root, UIManager& ui, engine::RectTransform& topElement);
// Tells the kit how far a cut-out in the top of this screen pushes the interface down, for the main screen's
// buttons under the currency bar and the panels' headings.
void MeasureTopInset();

}  // namespace paw::scenes
