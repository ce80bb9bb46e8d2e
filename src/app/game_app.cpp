#include "app/game_app.h"

#include <SDL.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include <vector>

#include "app/allocator.h"
#include "app/asset_folder.h"
#include "engine/audio/audio.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/font_shaper.h"
#include "engine/canvas/text.h"
#include "engine/data/table.h"
#include "engine/input/keys.h"
#include "engine/input/screen_mapping.h"
#include "engine/input/touch.h"
#include "engine/render/batch.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/gl.h"
#include "engine/render/render_target.h"
#include "engine/render/view_textures.h"
#include "engine/render/world_view.h"
#include "engine/save/folder_lock.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/text/font_library.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/offscreen_context.h"
#include "engine/window/quit_signal.h"
#include "engine/window/window.h"
#include "game/tables/game_tables.h"
#include "platform/services.h"
#include "scenes/kit/portraits.h"
#include "scenes/scenes.h"
#include "scenes/sprite_library.h"

namespace paw::app {
namespace {

constexpr int kSampleRate = 48000;
constexpr glm::vec4 kClearColour{0.16f, 0.09f, 0.28f, 1};  // the ink of the interface, behind any bars
constexpr const char* kLockName = "QuorrinPawtallow.lock";
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
// How long a quit waits, once the last frame is done, for the uploads it started (the cloud copy, the
// statistics) to reach the backend. A backend that is down answers at once; a slow one loses them.
constexpr auto kQuitUploadLimit = std::chrono::seconds(3);
// How many frames a scene runs before the allocator is trimmed: its first frames still build (the rooms'
// props gathered, the first texts laid out) and free what they built with. The trim waits, too, for the
// first picture drawn after them, done, whose uploads let go of the meshes and pictures kept until then.
constexpr int kTrimAfterFrames = 30;
// How often the allocator is trimmed again while a scene runs. What the game reads when wanted and lets go
// (the interface's pages, the sounds, a breed's model when its first dog comes) leaves free pages among the
// live ones, about 10 MiB in an hour of play, that the allocator would keep; a trim takes 2 to 3 ms.
constexpr double kTrimEverySeconds = 60;

}  // namespace

struct GameApp::Parts {
  Options options;
  Display display = Display::Window;
  std::filesystem::path assets;
  std::optional<engine::FolderLock> lock;
  std::unique_ptr<platform::Services> services;
  engine::VirtualClockSource* virtualClock = nullptr;  // off screen only; owned by the world
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::OffscreenContext> offscreen;
  std::unique_ptr<engine::RenderTarget> frame;  // off screen: where a shot is drawn
  int width = kDefaultWidth, height = kDefaultHeight;
  std::unique_ptr<engine::FontLibrary> fonts;
  std::unique_ptr<engine::FontShaper> shaper;
  scenes::SpriteLibrary sprites;
  std::unique_ptr<scenes::PortraitLibrary> portraits;  // adds pages to `fonts`, so made after it
  std::unique_ptr<GameTables> tables;
  std::unique_ptr<engine::Batcher> batcher;
  std::unique_ptr<engine::CanvasRenderer> canvasRenderer;
  std::unique_ptr<engine::Audio> audio;
  std::vector<float> mixBuffer;  // off screen: the loopback mix of a frame, which nobody hears
  engine::Touch touch;
  engine::Keys keys;
  std::unique_ptr<engine::EventSystem> events;
  engine::ScreenMapping mapping{kDefaultWidth, kDefaultHeight};
  bool fingerDown = false;
  glm::vec2 finger{0};
  bool quit = false;
  bool quitAsked = false;                      // by the game itself (its quit prompt): the frame loop then quits
  double framesPerSecond = 1 / kFrameSeconds;  // the window's pace, as the start-up scene chose it
  std::atomic<long> framesShown{0};            // by the window's loop
  const engine::Scene* scene = nullptr;        // the active scene at the last frame
  int framesInScene = 0;
  bool trimmed = false;  // the allocator was trimmed since the active scene came
  double trimmedAt = 0;  // by the world's unscaled clock
};

std::unique_ptr<GameApp> GameApp::Create(const Options& options, Display display, std::string& error) {
  LimitAllocatorArenas();
  // The log goes to standard error: the driver's standard output carries only its answers.
  spdlog::set_default_logger(
      std::make_shared<spdlog::logger>("pawtallow", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()));
  auto parts = std::make_unique<Parts>();
  parts->options = options;
  parts->display = display;

  auto assets = FindAssetFolder();
  if (!assets) {
    error = std::getenv("PAWTALLOW_ASSETS")
                ? std::string("no baked assets in PAWTALLOW_ASSETS: ") + std::getenv("PAWTALLOW_ASSETS")
                : "the game's assets are missing: build the game (scripts/play) or set PAWTALLOW_ASSETS";
    return nullptr;
  }
  parts->assets = *assets;
  spdlog::info("the assets are read from {}", parts->assets.string());
  // The interface's pictures decode while the rest of the start goes on.
  parts->sprites.Prefetch(parts->assets);

  parts->lock = engine::FolderLock::Acquire(options.dataFolder, kLockName, error);
  if (!parts->lock) return nullptr;

  // The tables are checked as they load: a broken one stops the game with its file, entry and rule.
  try {
    parts->tables = std::make_unique<GameTables>(GameTables::Load(parts->assets));
  } catch (const engine::TableError& failure) {
    error = failure.what();
    return nullptr;
  }

  if (options.size) {
    parts->width = options.size->width;
    parts->height = options.size->height;
  }
  if (display == Display::Window) {
    engine::WindowOptions windowOptions;
    windowOptions.width = parts->width;
    windowOptions.height = parts->height;
    parts->window = engine::Window::Create(windowOptions, error);
    if (!parts->window) return nullptr;
    const glm::ivec2 pixels = parts->window->PixelSize();
    parts->width = pixels.x;
    parts->height = pixels.y;
  } else {
    parts->offscreen = engine::OffscreenContext::Create(error);
    if (!parts->offscreen) return nullptr;
    // It takes the world's picture and the canvases, all drawn flat: no depth buffer.
    parts->frame = std::make_unique<engine::RenderTarget>(parts->width, parts->height, 1, engine::TargetDepth::None);
  }
  engine::InstallQuitSignals();
  parts->mapping = engine::ScreenMapping(parts->width, parts->height);

  platform::DesktopOptions desktop;
  desktop.dataFolder = options.dataFolder;
  desktop.shippedSettings = parts->assets / "settings.json";
  desktop.logLinksOnly = display == Display::OffScreen;
  desktop.networkNamed = !options.server.empty();
  desktop.serverUrl = options.server;
  desktop.steadyBackend = display == Display::OffScreen;
  parts->services = platform::MakeDesktopServices(desktop);
  if (!parts->services->settings.problems.empty()) spdlog::warn("{}", parts->services->settings.problems);

  // The driver runs on a virtual clock that only its commands move; the window on the machine's.
  std::unique_ptr<engine::ClockSource> source;
  if (display == Display::OffScreen) {
    auto clock = std::make_unique<engine::VirtualClockSource>();
    if (options.now) clock->SetWall(*options.now);
    parts->virtualClock = clock.get();
    source = std::move(clock);
  } else {
    source = std::make_unique<engine::RealClockSource>(options.now);
  }
  const uint64_t seed = options.seed.value_or(static_cast<uint64_t>(SDL_GetPerformanceCounter()));
  parts->world = std::make_unique<engine::World>(std::move(source), seed);

  parts->fonts = std::make_unique<engine::FontLibrary>();
  parts->fonts->Glyphs().SetPagesKeepPixels(false);  // nothing reads them back: the glyphs live on the GPU
  if (!parts->fonts->Open(parts->assets.string())) {
    error = "the game's fonts could not be opened from " + (parts->assets / "fonts").string();
    return nullptr;
  }
  if (!parts->sprites.Load(parts->assets, *parts->fonts, error)) return nullptr;
  parts->portraits = std::make_unique<scenes::PortraitLibrary>(parts->assets, *parts->fonts);
  parts->shaper = std::make_unique<engine::FontShaper>(*parts->fonts);
  engine::Text::SetShaper(parts->shaper.get());
  try {
    parts->batcher = std::make_unique<engine::Batcher>();
  } catch (const std::exception& failure) {
    error = std::string("the interface's shader does not build: ") + failure.what();
    return nullptr;
  }
  parts->canvasRenderer = std::make_unique<engine::CanvasRenderer>(*parts->batcher);
  engine::ShareCanvasPages(&parts->canvasRenderer->Pages());  // the rooms' use effects draw in the world

  engine::AudioSettings audioSettings;
  audioSettings.assetDir = parts->assets;
  parts->audio =
      std::make_unique<engine::Audio>(display == Display::Window ? engine::Audio::Open(audioSettings)
                                      : options.silent           ? engine::Audio::OpenSilent(audioSettings)
                                                       : engine::Audio::OpenLoopback(audioSettings, kSampleRate));

  parts->events = std::make_unique<engine::EventSystem>();
  parts->touch.SetInterfaceProbe([](glm::vec2 at) { return engine::Canvas::IsPointerOverInterface(at); });

  scenes::SceneContext context{parts->assets,      parts->services.get(), parts->audio.get(),
                               parts->fonts.get(), &parts->sprites,       parts->tables.get()};
  context.dataFolder = options.dataFolder;
  context.portraits = parts->portraits.get();
  context.touch = &parts->touch;
  {
    Parts* raw = parts.get();
    context.quitGame = [raw] { raw->quitAsked = true; };
  }
  if (display == Display::Window) {
    Parts* raw = parts.get();
    context.displayRefreshRate = [raw] {
      SDL_DisplayMode mode;
      const int index = SDL_GetWindowDisplayIndex(raw->window->Handle());
      return index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : static_cast<int>(1 / kFrameSeconds);
    };
    context.setFrameRate = [raw](int fps) { raw->framesPerSecond = fps; };
  }
  std::string sceneError;
  if (!scenes::RegisterScenes(parts->world->Scenes(), context, sceneError)) {
    error = sceneError;
    return nullptr;
  }
  parts->world->Scenes().Load(scenes::kFirstScene);
  return std::unique_ptr<GameApp>(new GameApp(std::move(parts)));
}

GameApp::GameApp(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

GameApp::~GameApp() {
  // The scenes go first, while the fonts, the sound and the GL context they use are still there.
  if (parts->world) parts->world->Scenes().Shutdown();
  engine::Text::SetShaper(nullptr);
  engine::ShareCanvasPages(nullptr);
}

engine::World& GameApp::World() { return *parts->world; }

long GameApp::FramesShown() const { return parts->framesShown.load(); }

std::string GameApp::SceneName() const {
  const engine::Scene* active = parts->world->Scenes().Active();
  return active ? active->Name() : "";
}

glm::vec2 GameApp::ScreenSize() const { return {parts->mapping.GameWidth(), parts->mapping.GameHeight()}; }

bool GameApp::QuitRequested() const {
  return parts->quit || parts->quitAsked || engine::QuitSignalled() ||
         (parts->window && parts->window->QuitRequested());
}

void GameApp::Frame(double seconds) {
  if (parts->virtualClock) parts->virtualClock->Advance(seconds);
  if (parts->services->backend) parts->services->backend->Update();
  parts->services->queue.Pump();
  const double now = parts->world->GetClock().Source().Seconds();
  // The world's cameras see the same screen as the touch input.
  engine::Camera::SetScreenSize(ScreenSize());
  parts->touch.Update(now);
  parts->events->Process(parts->touch, now);
  parts->world->Frame();
  if (const engine::Scene* active = parts->world->Scenes().Active(); active != parts->scene) {
    parts->scene = active;
    parts->framesInScene = 0;
    parts->trimmed = false;
  }
  ++parts->framesInScene;
  parts->keys.EndFrame();
  parts->audio->Update(seconds);
  if (parts->audio->IsLoopback()) {
    parts->mixBuffer.resize(2 * static_cast<size_t>(seconds * kSampleRate));
    parts->audio->Render(parts->mixBuffer);
  }
}

void GameApp::Draw(int width, int height) {
  const engine::PixelRect viewport = parts->mapping.ViewportFromBottom();
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(kClearColour.r, kClearColour.g, kClearColour.b, kClearColour.a);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The world first, behind every canvas; the rooms' use effects in it are pictures of the canvas's pages.
  auto& pages = parts->fonts->Pages();
  parts->canvasRenderer->SyncPages(pages);
  engine::WorldView::DrawAll(viewport.x, viewport.y, viewport.width, viewport.height);

  engine::BatchView view;
  view.size = ScreenSize();
  view.viewport = {viewport.x, viewport.y, viewport.width, viewport.height};
  auto& textures = parts->canvasRenderer->Pages();
  // The draw list names pictures by atlas page, counted from 1 (0 is a plain colour: see sprite_library.h).
  const auto textureOf = [&textures](uint32_t id) -> GLuint {
    if (engine::IsViewTextureId(id)) return engine::ViewTexture(id);  // a 3D view inside a panel
    const engine::Texture* page = textures.Use(id - 1);
    return page ? page->Id() : 0;
  };
  const auto glyphsOf = [](const engine::TextDraw& text) -> std::span<const engine::GlyphQuad> {
    const engine::LaidOutText* glyphs = text.layout ? text.layout->Glyphs() : nullptr;
    if (!glyphs) return {};
    return glyphs->quads;
  };
  const auto seconds = static_cast<float>(parts->world->GetClock().UnscaledTime());
  for (engine::Canvas* canvas : engine::Canvas::Roots()) {
    // Refreshed and built as it is read.
    parts->canvasRenderer->Draw(canvas->GetDrawList(), view, pages, textureOf, glyphsOf, seconds);
  }
  // Once a scene, when what it built to start with has been freed (see kTrimAfterFrames), and then once a
  // minute.
  if (!parts->trimmed && parts->framesInScene >= kTrimAfterFrames) {
    glFinish();  // the driver lets go of what the uploads were copied from only once it has drawn them
    TrimAllocator();
    parts->trimmed = true;
    parts->trimmedAt = seconds;
  } else if (parts->trimmed && seconds - parts->trimmedAt >= kTrimEverySeconds) {
    TrimAllocator();
    parts->trimmedAt = seconds;
  }
}

int GameApp::RunWindow() {
  engine::FramePacer pacer(1 / kFrameSeconds);
  auto last = std::chrono::steady_clock::now();
  while (!QuitRequested()) {
    if (!parts->window->PollEvents([this](const SDL_Event& event) { HandleEvent(event); })) break;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    if (parts->window->Paused()) {
      // Minimised: the game is paused and draws nothing, and the loop sleeps.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    Frame(seconds);
    const glm::ivec2 pixels = parts->window->PixelSize();
    if (pixels.x != parts->width || pixels.y != parts->height) {
      parts->width = pixels.x;
      parts->height = pixels.y;
      parts->mapping = engine::ScreenMapping(pixels.x, pixels.y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Draw(parts->width, parts->height);
    parts->window->Swap();
    ++parts->framesShown;
    pacer.SetRate(parts->framesPerSecond);
    pacer.EndFrame();
  }
  Quit();
  return 0;
}

void GameApp::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) parts->world->ApplicationPause(true);
    if (event.window.event == SDL_WINDOWEVENT_RESTORED) parts->world->ApplicationPause(false);
  }
  if (parts->events->HandleEvent(event)) return;
  if (event.type == SDL_KEYDOWN && event.key.repeat == 0) parts->keys.Press(event.key.keysym.sym);
  parts->touch.HandleEvent(event, parts->mapping);
}

void GameApp::RunFor(double seconds, double frameSeconds) {
  for (double done = 0; done + 1e-9 < seconds && !QuitRequested(); done += frameSeconds) Frame(frameSeconds);
  // A quit asked for during these frames (the game's own prompt, a signal) takes the normal path now.
  if (QuitRequested()) Quit();
}

void GameApp::DrawFrame() {
  if (!parts->frame) return;
  parts->frame->Bind();
  Draw(parts->width, parts->height);
}

bool GameApp::Shot(const std::filesystem::path& file, std::string& error) {
  if (!parts->frame) {
    error = "shots are taken off screen only";
    return false;
  }
  parts->frame->Bind();
  Draw(parts->width, parts->height);
  try {
    engine::WritePng(file.string(), parts->frame->Read());
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
  return true;
}

void GameApp::FingerDown(glm::vec2 at) {
  parts->touch.Press(engine::kMouseFinger, at);
  parts->fingerDown = true;
  parts->finger = at;
}

void GameApp::FingerMove(glm::vec2 to) {
  if (!parts->fingerDown) return;
  parts->touch.Move(engine::kMouseFinger, to);
  parts->finger = to;
}

void GameApp::FingerUp() {
  if (!parts->fingerDown) return;
  parts->touch.Release(engine::kMouseFinger);
  parts->fingerDown = false;
}

void GameApp::Back() {
  if (!parts->events->HandleKey(SDLK_AC_BACK)) parts->keys.Press(SDLK_AC_BACK);
}

void GameApp::Type(const std::string& text) { parts->events->TypeText(text); }

void GameApp::Away(double seconds) {
  parts->world->ApplicationPause(true);
  if (parts->virtualClock) parts->virtualClock->MoveWall(seconds);
  Frame(kFrameSeconds);
  parts->world->ApplicationPause(false);
}

void GameApp::Quit() {
  if (parts->quit) return;
  parts->quit = true;
  parts->world->ApplicationQuit();
  // No frame comes after this one, so the wait holds up no play: the window goes first, and the uploads
  // the quit started get their answers (and the requests those start) while the process winds down.
  if (parts->window) SDL_HideWindow(parts->window->Handle());
  if (parts->services->backend && !parts->services->backend->FinishOwedRequests(kQuitUploadLimit))
    spdlog::info("The backend did not answer within {} s of the quit; what was on its way is dropped",
                 kQuitUploadLimit.count());
}

}  // namespace paw::app
