#pragma once
#include <functional>
#include <string>

struct SDL_Window;

namespace tps {

class App;
class FrameStats;
class Renderer;

/// The game's window: an SDL2 window with an OpenGL 3.3 core context (GLES 3.0 on phones), Dear ImGui on
/// top, and the frame it draws. The window facility opens it when the app is not headless.
///
/// UI code draws through overlay drawers: each is called once a frame, in the order added, between
/// ImGui::NewFrame and ImGui::Render, after the 3D scene and the screen filters are drawn. They may use any
/// ImGui call (draw lists, windows, widgets); ImGui's context exists only while the window is open.
class Window {
 public:
  /// Opens the window for `app`'s options (size, full screen); false with the reason when SDL or GL
  /// cannot. Registers nothing by itself: the facility wires the event pump and the render system.
  static bool Open(App& app, std::string& error);
  static void Close();
  static bool IsOpen();
  /// Handles the pending events (input, resizes, F11, F3, the phone's background/foreground, a lost
  /// graphics context). False once the player asked to quit.
  static bool PumpEvents();
  /// Draws and presents one frame: the scene, the overlays, then a screenshot if one is due.
  static void DrawFrame();
  /// Counts a frame without drawing it (the window keeps its picture); a screenshot due at it is taken
  /// at the next frame drawn.
  static void PassFrame();
  /// True once a frame was drawn since the window opened.
  static bool HasDrawn();
  /// The frames PassFrame counted.
  static int FramesPassed();

  static void SetFullscreen(bool fullscreen);
  static void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
  static bool IsFullscreen();
  /// The F3 frame-time overlay.
  static void SetStatsVisible(bool visible);
  static bool StatsVisible();

  /// Adds (or replaces, by name) a UI drawer; see the class comment.
  static void AddOverlayDrawer(const std::string& name, std::function<void()> draw);
  static void RemoveOverlayDrawer(const std::string& name);
  /// Called before each frame's ImGui frame starts, where ImGui's font atlas may still change; a listener
  /// returns true when it rebuilt the atlas, and the window then uploads the font texture again.
  static void AddFrameStartListener(const std::string& name, std::function<bool()> listener);
  static void RemoveFrameStartListener(const std::string& name);
  /// Code that keeps its own GL objects (textures of the UI atlas...) hears `true` once a context is
  /// current (when the window opens, and after every re-creation) and `false` just before it goes.
  static void AddContextListener(const std::string& name, std::function<void(bool ready)> listener);
  static void RemoveContextListener(const std::string& name);
  /// Throws the GL context away and makes a new one, as a phone does when the game goes to the background,
  /// and remakes every GL object through the renderer, ImGui and the listeners.
  static void RecreateContext();

  /// Writes RGBA pixels (top row first) into a part of the uploaded UI font texture.
  static void WriteFontTexture(int x, int y, int width, int height, const unsigned char* rgba);
  /// Saves the current back buffer as a PNG; false with the reason.
  static bool SaveScreenshot(const std::string& path, std::string& error);

  /// The open window's parts, or null.
  static SDL_Window* SdlWindow();
  static Renderer* GetRenderer();
  static const FrameStats* Stats();
};

}  // namespace tps
