#pragma once
#include <memory>

struct ImFontAtlas;
struct SDL_Window;
union SDL_Event;

namespace tps {

/// Dear ImGui on the window: its context, the SDL2 platform backend (events, mouse, keyboard) and the
/// OpenGL3 renderer backend. The UI draws between BeginFrame and EndFrame.
class ImGuiLayer {
 public:
  /// Makes the ImGui context and starts both backends on the current GL context. The context uses `fonts`
  /// (an atlas built ahead) when given, else an empty atlas of its own.
  bool Start(SDL_Window* window, void* glContext, const char* glslVersion,
             std::unique_ptr<ImFontAtlas> fonts);
  ImGuiLayer();
  ~ImGuiLayer();
  void Stop();
  bool IsStarted() const { return started_; }
  /// Drops the GPU side (font texture, shader, buffers) and makes it again on the current context.
  void ReleaseGpu();
  void CreateGpu();
  /// Uploads the font atlas again after it was rebuilt (outside a frame).
  void ReloadFonts();
  /// Writes RGBA pixels into a part of the uploaded font texture (nothing before its first upload).
  void WriteFontsTexture(int x, int y, int width, int height, const unsigned char* rgba);

  void ProcessEvent(const SDL_Event& event);
  void BeginFrame();
  /// Renders what was drawn since BeginFrame into the current framebuffer.
  void EndFrame();
  /// True while a text field has the keyboard (the game should not read keys then).
  bool WantsText() const;

 private:
  /// Frees ImGui's copy of the atlas pixels once they are in the texture.
  void DropUploadedPixels();

  bool started_ = false;
  bool gpuReady_ = false;
  bool deviceObjectsMade_ = false;  // the backend makes its texture and shader in the first NewFrame
  const char* glslVersion_ = nullptr;
  std::unique_ptr<ImFontAtlas> fonts_;  // the context's atlas, when it was handed one
};

}  // namespace tps
