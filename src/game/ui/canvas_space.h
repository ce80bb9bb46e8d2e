// The interface's shared coordinates: those of the UI root, the rectangle of the root canvas that an element
// draws under, with the origin at its centre and canvas units (1080 wide; as tall as the screen's shape
// makes it). Effects that meet across panels (coin bursts, banners, the tooltip) place themselves in it.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace paw {

// The rectangle of the outermost canvas above `object` (or on it), or null outside any canvas.
engine::RectTransform* UiRoot(const engine::Object& object);
// A world point in the root's coordinates.
glm::vec2 ToRootSpace(const engine::RectTransform& root, glm::vec3 world);
// The centre of an element's rectangle in the root's coordinates, and its size there.
glm::vec2 RootPosition(const engine::RectTransform& root, const engine::RectTransform& element);
glm::vec2 RootSize(const engine::RectTransform& root, const engine::RectTransform& element);

}  // namespace paw
