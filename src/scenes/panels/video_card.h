// The reward video's card, composed from the widget kit, for a platform without a video service: a dark
// sheet with a playing video's frame (a dog on a spotlight), a bar that fills over the card's seconds with
// its countdown, and a close button that ends it early. Built once with the game scene above every panel
// but the toasts; it is no panel of the UI manager's (the back key does not close it). Lives as long as the
// scene.
#pragma once

namespace engine {
class Object;
}

namespace paw {
class VideoCard;
}

namespace paw::panels {

VideoCard& BuildVideoCard(engine::Object& canvasRoot);

}  // namespace paw::panels
