// Figures for the canvas: what a frame costs when nothing on an interface of about 300 elements
// changed (it should cost next to nothing and allocate nothing), what a full rebuild of its layout
// and draw list costs, and what a finger's hit test costs. Allocations are counted at malloc, under
// operator new (which the core's bench replaces for the whole binary), so that both counts agree.
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/input/touch.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"

namespace {

std::atomic<long> mallocs{0};

}  // namespace

// glibc lets a program replace malloc and its kin; these count and pass on to glibc's own allocator,
// so memory from any of them may be freed by any other.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);

void* malloc(std::size_t size) {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(pointer, size);
}
void free(void* pointer) { __libc_free(pointer); }
}

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;

// A layout that stands for a laid-out text of fixed size, so that texts take part in the lists.
class FixedLayout : public TextLayout {
 public:
  glm::vec2 Bounds() const override { return {200, 40}; }
  bool Clipped() const override { return false; }
  std::string_view LinkAt(glm::vec2) const override { return {}; }
  glm::vec2 CaretPosition(std::size_t, float* lineHeight) const override {
    *lineHeight = 40;
    return {0, 0};
  }
  const LaidOutText* Glyphs() const override { return nullptr; }
};

class FixedShaper : public TextShaper {
 public:
  std::unique_ptr<TextLayout> Layout(std::string_view, const TextFormat&, glm::vec2) override {
    return std::make_unique<FixedLayout>();
  }
};

// Ten panels of thirty elements: a sheet, a title, a list of rows in a scroll view with a column
// layout, buttons with shapes and labels, toggles; 300 elements with a rectangle and a graphic or two.
struct Interface {
  VirtualClockSource* source;
  std::unique_ptr<World> world;
  FixedShaper shaper;
  Canvas* canvas = nullptr;
  EventSystem events;
  Touch touch;
  int elements = 0;

  Interface() {
    auto s = std::make_unique<VirtualClockSource>();
    source = s.get();
    world = std::make_unique<World>(std::move(s), 1);
    world->Scenes().Register("Bench", [](Scene&) {});
    world->Scenes().Load("Bench");
    Camera::SetScreenSize({1080, 1920});
    Text::SetShaper(&shaper);
    Scene& scene = *world->Scenes().Active();
    Object& root = scene.CreateObject("Canvas");
    root.ReplaceTransform<RectTransform>();
    canvas = &root.AddComponent<Canvas>();

    auto make = [&](const std::string& name, Object& parent, glm::vec2 at, glm::vec2 size) -> Object& {
      Object& o = scene.CreateObject(name, &parent);
      RectTransform& rect = o.ReplaceTransform<RectTransform>();
      rect.SetAnchoredPosition(at);
      rect.SetSizeDelta(size);
      ++elements;
      return o;
    };
    for (int p = 0; p < 10; ++p) {
      Object& panel = make("Panel", root, {0, 0}, {1000, 1800});
      panel.AddComponent<CanvasGroup>();
      panel.AddComponent<Image>().SetColor({0.2f, 0.1f, 0.5f, 1});
      make("Title", panel, {0, 800}, {800, 100}).AddComponent<Text>().SetText("Construction");
      Object& view = make("View", panel, {0, 0}, {900, 1200});
      view.AddComponent<Image>();
      view.AddComponent<Mask>();
      Object& content = make("Content", view, {0, 0}, {900, 100});
      auto& column = content.AddComponent<VerticalLayoutGroup>();
      column.spacing = 16;
      column.controlChildWidth = column.controlChildHeight = true;
      content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::kPreferredSize;
      view.AddComponent<ScrollRect>().SetContent(RectOf(content));
      for (int r = 0; r < 8; ++r) {
        Object& row = make("Row", content, {0, 0}, {900, 160});
        row.AddComponent<LayoutElement>().preferredSize = {-1, 160};
        row.AddComponent<Image>().SetType(ImageType::kSliced);
        Object& buy = make("Buy", row, {300, 0}, {220, 110});
        ShapeStyle green;
        green.radius = 33;
        green.lipHeight = 12;
        buy.AddComponent<Shape>().SetStyle(green);
        buy.AddComponent<Button>();
        make("Label", buy, {0, 0}, {200, 80}).AddComponent<Text>().SetText("Build");
      }
      for (int t = 0; t < 3; ++t) {
        Object& tab = make("Tab", panel, {-300.0f + 300 * t, 700}, {280, 112});
        tab.AddComponent<Image>();
        tab.AddComponent<Toggle>();
      }
    }
    for (int i = 0; i < 120; ++i) Frame();  // every list has grown to its size
  }

  ~Interface() { Text::SetShaper(nullptr); }

  void Frame() {
    source->Advance(kFrame);
    touch.Update(world->GetClock().UnscaledTime());
    events.Process(touch, world->GetClock().UnscaledTime());
    world->Frame();
    canvas->GetDrawList();  // as the drawing reads it, refreshed first
  }
};

// A whole frame of an interface at rest: touch, events, the world's frame and the canvas refresh.
void CanvasSteadyFrame(benchmark::State& state) {
  Interface ui;
  const auto rebuilds = ui.canvas->Rebuilds();
  long frames = 0;
  const long before = mallocs.load();
  for (auto _ : state) {
    ui.Frame();
    ++frames;
  }
  const long made = mallocs.load() - before;
  state.counters["elements"] = ui.elements;
  state.counters["allocations_per_frame"] = frames ? static_cast<double>(made) / frames : 0.0;
  state.counters["rebuilds"] = static_cast<double>(ui.canvas->Rebuilds() - rebuilds);
}
BENCHMARK(CanvasSteadyFrame);

// The canvas's own check of an unchanged frame.
void CanvasUnchangedRefresh(benchmark::State& state) {
  Interface ui;
  for (auto _ : state) ui.canvas->Refresh();
  state.counters["s_per_refresh"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CanvasUnchangedRefresh);

// A full rebuild: layout groups, draw list and touch list.
void CanvasRebuild(benchmark::State& state) {
  Interface ui;
  long rebuilds = 0;
  const long before = mallocs.load();
  for (auto _ : state) {
    ui.canvas->MarkDirty();
    ui.canvas->GetDrawList();
    ++rebuilds;
  }
  const long made = mallocs.load() - before;
  state.counters["allocations_per_rebuild"] = rebuilds ? static_cast<double>(made) / rebuilds : 0.0;
  const size_t quads = ui.canvas->GetDrawList().vertices.size() / 4;  // four corners to a quad
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["items"] = static_cast<double>(ui.canvas->GetDrawList().items.size());
}
BENCHMARK(CanvasRebuild);

void CanvasHitTest(benchmark::State& state) {
  Interface ui;
  for (auto _ : state) benchmark::DoNotOptimize(Canvas::RaycastRoots({700, 960}));
}
BENCHMARK(CanvasHitTest);

}  // namespace
