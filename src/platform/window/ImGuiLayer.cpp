#include "platform/window/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>

#include <cstdint>

#include "platform/render/Gl.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

namespace tps {

ImGuiLayer::ImGuiLayer() = default;
ImGuiLayer::~ImGuiLayer() = default;

bool ImGuiLayer::Start(SDL_Window* window, void* glContext, const char* glslVersion,
                       std::unique_ptr<ImFontAtlas> fonts) {
  Stop();
  IMGUI_CHECKVERSION();
  fonts_ = std::move(fonts);
  ImGui::CreateContext(fonts_.get());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini beside the game
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
    ImGui::DestroyContext();
    fonts_.reset();
    return false;
  }
  glslVersion_ = glslVersion;
  started_ = true;
  CreateGpu();
  return gpuReady_;
}

void ImGuiLayer::Stop() {
  if (!started_) return;
  ReleaseGpu();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  if (fonts_) fonts_->Locked = false;  // a context stopped inside a frame leaves it locked
  fonts_.reset();
  started_ = false;
}

void ImGuiLayer::ReleaseGpu() {
  if (!gpuReady_) return;
  ImGui_ImplOpenGL3_Shutdown();
  gpuReady_ = false;
  deviceObjectsMade_ = false;
}

void ImGuiLayer::ReloadFonts() {
  // Before the first NewFrame the backend has no texture yet and will upload the new atlas itself.
  if (!gpuReady_ || !deviceObjectsMade_) return;
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  ImGui_ImplOpenGL3_CreateFontsTexture();
  DropUploadedPixels();
}

void ImGuiLayer::WriteFontsTexture(int x, int y, int width, int height, const unsigned char* rgba) {
  const auto texture = static_cast<GLuint>(reinterpret_cast<intptr_t>(ImGui::GetIO().Fonts->TexID));
  if (!gpuReady_ || !deviceObjectsMade_ || !texture) return;
  GLint last = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &last);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last));
}

void ImGuiLayer::DropUploadedPixels() {
  // The texture holds them now; an atlas of tens of megabytes need not stay in memory twice. Another
  // upload (a new context) builds the atlas again: ImGui does that itself for its own font, and whoever
  // built it hears the context go (Window::AddContextListener).
  if (gpuReady_ && deviceObjectsMade_) ImGui::GetIO().Fonts->ClearTexData();
}

void ImGuiLayer::CreateGpu() {
  if (!started_ || gpuReady_) return;
  gpuReady_ = ImGui_ImplOpenGL3_Init(glslVersion_);
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) {
  if (started_) ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::BeginFrame() {
  ImGui_ImplOpenGL3_NewFrame();
  deviceObjectsMade_ = gpuReady_;
  DropUploadedPixels();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
  ImGui::Render();
  if (gpuReady_) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool ImGuiLayer::WantsText() const {
  return started_ && ImGui::GetIO().WantTextInput;
}

}  // namespace tps
