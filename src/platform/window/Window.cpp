#include "platform/window/Window.h"
#include "platform/app/BackgroundWork.h"

#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

#include <SDL.h>
#include <imgui.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputBridge.h"
#include "platform/render/Camera.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Renderer.h"
#include "platform/ui/SpriteCamera.h"
#include "platform/ui/UiAtlas.h"
#include "platform/window/FrameStats.h"
#include "platform/window/ImGuiLayer.h"
#include "platform/window/LifecycleEvent.h"
#include "platform/window/Screen.h"
#include "platform/window/ScreenshotWriter.h"

namespace tps {
namespace {

#if defined(__ANDROID__) || defined(TPS_GLES) || defined(__EMSCRIPTEN__)
constexpr bool kGles = true;
#else
constexpr bool kGles = false;
#endif

struct WindowState {
  App* app = nullptr;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Renderer renderer;
  ImGuiLayer imgui;
  FrameStats stats;
  SdlInputBridge input;
  bool quit = false;
  bool paused = false;
  int framesDrawn = 0;
  int framesPassed = 0;    // counted but not drawn
  int loseContextAt = -1;  // a test hook: the frame at which the context is thrown away
  std::string screenshot;
  int screenshotFrame = 0;
  bool vsync = true;
  glm::ivec2 windowed{Screen::kDefaultWidth, Screen::kDefaultHeight};  // the size to leave full screen for
};

// Null while no window is open. The helpers in this namespace use it without checking, so their
// callers must check first.
WindowState* state = nullptr;

// Drawers and listeners may be added before the window opens (or when it never does).
struct Hooks {
  std::vector<std::pair<std::string, std::function<void()>>> drawers;
  // Called with true when a context is ready and with false before it goes.
  std::vector<std::pair<std::string, std::function<void(bool)>>> listeners;
  // A true result means the font atlas changed and must be uploaded again.
  std::vector<std::pair<std::string, std::function<bool()>>> frameStarts;
  bool statsVisible = false;
};

Hooks& hooks() {
  static Hooks h;
  return h;
}

const char* GlslVersion() {
  return GlProgram::UsesEs() ? "#version 300 es" : "#version 330 core";
}

// Points and pixels are asked for separately, as a high-DPI window may be 1280 points and 2560
// pixels across.
void UpdateScreen() {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(state->window, &w, &h);
  SDL_GL_GetDrawableSize(state->window, &pw, &ph);
  Screen::SetSize({static_cast<float>(w), static_cast<float>(h)}, {pw, ph});
  Screen::SetFullscreen((SDL_GetWindowFlags(state->window) & SDL_WINDOW_FULLSCREEN) != 0);
}

bool MakeContext(std::string& error) {
  state->context = SDL_GL_CreateContext(state->window);
  if (!state->context) {
    error = std::string("no OpenGL ") + (kGles ? "ES 3.0" : "3.3") + " context (" + SDL_GetError() + ")";
    return false;
  }
  SDL_GL_MakeCurrent(state->window, state->context);
#if defined(__EMSCRIPTEN__)
  return true;  // the browser paces the frames (App::RunFrames draws in its animation frame callback)
#endif
  // Late swaps tear rather than wait a whole frame, where the driver allows it.
  if (state->vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!state->vsync) SDL_GL_SetSwapInterval(0);
  return true;
}

void NotifyListeners(bool ready) {
  // The copy lets a listener add or remove listeners while the loop runs.
  auto listeners = hooks().listeners;
  for (auto& [name, listener] : listeners) listener(ready);
}

void SetPaused(bool paused) {
  // Repeated background or foreground events stop here, so the app hears of a change once and
  // Android remakes its context only on a real return.
  if (state->paused == paused) return;
  state->paused = paused;
  state->app->OnAppPaused(paused);
  Log::Info(paused ? "window: in the background; saved settings written" : "window: back in the foreground");
#if defined(__ANDROID__)
  // A phone may have dropped the context while the game was away.
  if (!paused) Window::RecreateContext();
#endif
}

void HandleEvent(const SDL_Event& e) {
  state->imgui.ProcessEvent(e);
  switch (LifecycleChangeOf(e)) {
    case LifecycleChange::ToBackground:
      SetPaused(true);
      break;
    case LifecycleChange::ToForeground:
      SetPaused(false);
      break;
    case LifecycleChange::FocusLost:
      // A desktop player may be leaving for good; the game runs on, the settings are safe.
      state->app->store().Save();
      break;
    case LifecycleChange::None:
      break;
  }
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      state->quit = true;
      break;
    case SDL_WINDOWEVENT:
      // Moving to another display may change the pixels per point without changing the size.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
          e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
        UpdateScreen();
      break;
    case SDL_KEYDOWN:
      // Key repeats are ignored, or holding F11 would flip the mode over and over.
      if (!e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F11) Window::ToggleFullscreen();
      if (!e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F3)
        hooks().statsVisible = !hooks().statsVisible;
      break;
    default:
      break;
  }
  const bool isKey = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
  // Keys typed into a UI text field are not also game controls; releases always go through.
  if (!(e.type == SDL_KEYDOWN && state->imgui.WantsText()) || !isKey) state->input.Handle(e, Screen::Size());
}

}  // namespace

bool Window::Open(App& app, std::string& error) {
  Close();
  const Options& options = app.options();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL could not open a display (") + SDL_GetError() + ")";
    SDL_Quit();
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Warning(std::string("window: no game controller support (") + SDL_GetError() + ")");
  state = new WindowState;
  state->app = &app;
  state->vsync = options.bench.empty() && options.screenshot.empty();
  state->windowed = {options.windowWidth, options.windowHeight};
  if (kGles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The scene has a depth buffer of its own (the renderer's offscreen target); the window only takes the
  // copy of it and the UI, which a software rasteriser draws faster into a colour-only framebuffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  // Shaders can be held to GLSL ES 3.00 on a desktop too, to check they will build on phones.
  const char* es = std::getenv("TPS_RENDER_GLSL_ES");
  GlProgram::SetUseEs(kGles || (es && *es && std::string(es) != "0"));

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  state->window = SDL_CreateWindow(Device::ProductName().c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.windowWidth, options.windowHeight, flags);
  if (!state->window) {
    error = std::string("SDL could not make a window (") + SDL_GetError() + ")";
    Close();
    return false;
  }
  if (!MakeContext(error)) {
    Close();
    return false;
  }
  std::string renderError;
  if (!state->renderer.Create(renderError)) {
    error = "the renderer could not start: " + renderError;
    Close();
    return false;
  }
  if (!state->imgui.Start(state->window, state->context, GlslVersion(), UiAtlas::TakeBaked())) {
    error = "Dear ImGui could not start on this context";
    Close();
    return false;
  }
  UpdateScreen();
#if defined(__EMSCRIPTEN__)
  // A phone's browser: the on-screen controls from the first frame, not only after the first touch.
  if (EM_ASM_INT({ return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0; }))
    Input::SetTouchScreenFirst();
#endif
  if (!options.screenshot.empty()) {
    state->screenshot = options.screenshot;
    state->screenshotFrame = options.frames > 0 ? options.frames : 1;
  }
  if (const char* at = std::getenv("TPS_RENDER_LOSE_CONTEXT_AT_FRAME")) state->loseContextAt = std::atoi(at);
  const char* glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
#if defined(__EMSCRIPTEN__)
  // A page's GL names no device ("WebKit WebGL"); the browser's debug extension tells a software one.
  char unmasked[256] = "";
  EM_ASM(
      {
        var gl = GL.currentContext && GL.currentContext.GLctx;
        var info = gl && gl.getExtension("WEBGL_debug_renderer_info");
        if (info) stringToUTF8(String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)), $0, $1);
      },
      unmasked, sizeof unmasked);
  if (unmasked[0]) glRenderer = unmasked;
#endif
  state->renderer.SetDefaultRenderScale(Renderer::DefaultRenderScale(glRenderer ? glRenderer : ""));
  if (const char* scale = std::getenv("TPS_RENDER_SCALE"))
    state->renderer.SetRenderScale(static_cast<float>(std::atof(scale)));
  NotifyListeners(true);
  Log::Info(std::string("window: ") + std::to_string(Screen::PixelSize().x) + "x" +
            std::to_string(Screen::PixelSize().y) + " pixels, " +
            reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            (glRenderer ? glRenderer : "?") + ", shaders in " +
            (GlProgram::UsesEs() ? "GLSL ES 3.00" : "GLSL 3.30") + ", scene at " +
            std::to_string(state->renderer.RenderScale()).substr(0, 4) + " of the pixels");
  return true;
}

void Window::Close() {
  if (!state) return;
  state->input.CloseAll();
  if (state->context) {
    // Listeners hear first, while the context still exists and their GL objects can be deleted.
    NotifyListeners(false);
    state->imgui.Stop();
    state->renderer.Release(true);
    SDL_GL_DeleteContext(state->context);
  }
  if (state->window) SDL_DestroyWindow(state->window);
  delete state;
  state = nullptr;
  SDL_Quit();
}

bool Window::IsOpen() {
  // A window alone is not enough: after a failed RecreateContext the context is null and this
  // gives false.
  return state && state->context;
}

bool Window::PumpEvents() {
  if (!IsOpen()) return false;
  state->stats.FrameStart();
  if (state->loseContextAt > 0 && state->framesDrawn == state->loseContextAt) {
    state->loseContextAt = -1;
    RecreateContext();
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
#if !defined(__EMSCRIPTEN__)
  // In the background a phone gives no time to draw: wait for the way back, waking each second for
  // the work that goes on there (reminders coming due). A hidden page is not called at all by the browser.
  while (state->paused && !state->quit) {
    if (SDL_WaitEventTimeout(&e, 1000))
      HandleEvent(e);
    else
      BackgroundWork::Run();
  }
#endif
  state->input.ReadControllerAxes();
  state->input.ApplyCursorLock();
  return !state->quit;
}

void Window::DrawFrame() {
  if (!IsOpen()) return;
  state->stats.RenderStart();
  // Sprite cameras first: the UI drawn after this frame's scene already shows their pictures. Those no
  // Image shows wait for frames after the first, one a frame.
  bool pictures = false;
  for (SpriteCamera* picture : SpriteCamera::DueNow(state->framesDrawn > 0)) {
    pictures = true;
    std::vector<unsigned char> rgba;
    const Camera* camera = picture->SourceCamera();
    if (camera && state->renderer.RenderToPixels(*camera, {picture->Side(), picture->Side()}, rgba))
      picture->Rendered(rgba);
  }
  state->renderer.Render(Screen::PixelSize());
  const RenderStats& drawn = state->renderer.Stats();
  state->stats.NoteScene(drawn.particles, drawn.shadowPasses > 0, pictures);
  state->stats.UiStart();
  bool fontsChanged = false;
  auto frameStarts = hooks().frameStarts;
  for (auto& [name, listener] : frameStarts) fontsChanged = listener() || fontsChanged;
  if (fontsChanged) state->imgui.ReloadFonts();
  state->imgui.BeginFrame();
  auto drawers = hooks().drawers;  // a drawer may add or remove drawers
  for (auto& [name, draw] : drawers) {
    try {
      draw();
    } catch (const std::exception& error) {
      Log::Error("overlay " + name + ": " + error.what());
    }
  }
  if (hooks().statsVisible) {
    const RenderStats& r = state->renderer.Stats();
    state->stats.DrawOverlay(r.drawCalls, r.instances, r.particles);
  }
  state->imgui.EndFrame();
  state->stats.PresentStart();
  ++state->framesDrawn;
  if (!state->screenshot.empty() && state->framesDrawn + state->framesPassed >= state->screenshotFrame) {
    std::string error;
    if (ScreenshotWriter::Write(state->screenshot, Screen::PixelSize(), error))
      Log::Info("screenshot: wrote " + state->screenshot);
    else
      Log::Error("screenshot: " + error);
    if (state->app->options().frames == 0) Device::Quit();
    state->screenshot.clear();
  }
  SDL_GL_SwapWindow(state->window);
  state->stats.PresentEnd();
  // The start is timed to this line (bench/menu-start.sh).
  if (state->framesDrawn == 1) Log::Info("window: first frame on screen");
}

void Window::PassFrame() {
  if (IsOpen()) ++state->framesPassed;
}

bool Window::HasDrawn() {
  return IsOpen() && state->framesDrawn > 0;
}

int Window::FramesPassed() {
  return IsOpen() ? state->framesPassed : 0;
}

void Window::SetFullscreen(bool fullscreen) {
  if (!IsOpen()) return;
  const bool wasFullscreen = (SDL_GetWindowFlags(state->window) & SDL_WINDOW_FULLSCREEN) != 0;
  // The size is kept only on the way in; storing it while already full screen would record the
  // screen's size instead.
  if (fullscreen && !wasFullscreen) SDL_GetWindowSize(state->window, &state->windowed.x, &state->windowed.y);
  SDL_SetWindowFullscreen(state->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Without a window manager the window keeps the screen's size on the way back; put it right.
  if (!fullscreen && wasFullscreen) SDL_SetWindowSize(state->window, state->windowed.x, state->windowed.y);
  // The size is read back at once, so callers see the new one without waiting for a resize event.
  UpdateScreen();
}

bool Window::IsFullscreen() {
  return Screen::IsFullscreen();
}

void Window::SetStatsVisible(bool visible) {
  hooks().statsVisible = visible;
}

bool Window::StatsVisible() {
  return hooks().statsVisible;
}

// A known name keeps its place in the list, so replacing a drawer does not change what draws over
// what.
void Window::AddOverlayDrawer(const std::string& name, std::function<void()> draw) {
  for (auto& [existing, fn] : hooks().drawers)
    if (existing == name) {
      fn = std::move(draw);
      return;
    }
  hooks().drawers.emplace_back(name, std::move(draw));
}

void Window::RemoveOverlayDrawer(const std::string& name) {
  std::erase_if(hooks().drawers, [&](const auto& d) { return d.first == name; });
}

void Window::AddFrameStartListener(const std::string& name, std::function<bool()> listener) {
  // Unlike a drawer, a listener added again under its name moves to the end of the order.
  RemoveFrameStartListener(name);
  hooks().frameStarts.emplace_back(name, std::move(listener));
}

void Window::RemoveFrameStartListener(const std::string& name) {
  std::erase_if(hooks().frameStarts, [&](const auto& l) { return l.first == name; });
}

// The listener is not called at once: if a context already exists, it hears nothing until the next
// change.
void Window::AddContextListener(const std::string& name, std::function<void(bool)> listener) {
  RemoveContextListener(name);
  hooks().listeners.emplace_back(name, std::move(listener));
}

void Window::RemoveContextListener(const std::string& name) {
  std::erase_if(hooks().listeners, [&](const auto& l) { return l.first == name; });
}

// Replaces the GL context but keeps the window and the ImGui context. GL objects are released
// while the old context exists, then rebuilt on the new one in the order Open uses: renderer,
// ImGui, listeners.
void Window::RecreateContext() {
  if (!IsOpen()) return;
  NotifyListeners(false);
  state->imgui.ReleaseGpu();
  state->renderer.Release(true);
  SDL_GL_DeleteContext(state->context);
  state->context = nullptr;
  std::string error;
  if (!MakeContext(error)) {
    Log::Error("window: the graphics context could not be made again: " + error);
    // Nothing can be drawn without a context: IsOpen is now false, and PumpEvents returns false.
    state->quit = true;
    return;
  }
  if (!state->renderer.Create(error)) Log::Error("window: the renderer could not start again: " + error);
  state->imgui.CreateGpu();
  NotifyListeners(true);
  Log::Info("window: graphics context made again");
}

void Window::WriteFontTexture(int x, int y, int width, int height, const unsigned char* rgba) {
  if (IsOpen()) state->imgui.WriteFontsTexture(x, y, width, height, rgba);
}

bool Window::SaveScreenshot(const std::string& path, std::string& error) {
  if (!IsOpen()) {
    error = "no window is open";
    return false;
  }
  return ScreenshotWriter::Write(path, Screen::PixelSize(), error);
}

SDL_Window* Window::SdlWindow() {
  // The pointer goes stale at Close, as do those from GetRenderer and Stats.
  return state ? state->window : nullptr;
}

Renderer* Window::GetRenderer() {
  return state ? &state->renderer : nullptr;
}

const FrameStats* Window::Stats() {
  return state ? &state->stats : nullptr;
}

}  // namespace tps
