#include "platform/ui/UiWindowLink.h"

#include <SDL.h>
#include <imgui.h>

#include <string>

#include "platform/ui/InputField.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiRenderer.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

namespace tps {
namespace {

constexpr const char* kName = "ui";

void AppendUtf8(std::string& out, unsigned c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool PrepareAtlas() {
  if (!ImGui::GetCurrentContext()) return false;
  const bool rebuilt = UiRenderer::PrepareAtlas(*ImGui::GetIO().Fonts, Screen::PixelScale());
  // Pictures drawn into room the atlas kept go straight into the uploaded texture.
  for (const UiAtlas::Region& r : UiAtlas::TakeUploads())
    Window::WriteFontTexture(r.x, r.y, r.width, r.height, r.rgba.data());
  return rebuilt;
}

void DrawOverlay() {
  // Characters typed since the last frame go to the focused field (ImGui gathers them from SDL).
  if (UiEventSystem::Focused()) {
    std::string typed;
    for (ImWchar c : ImGui::GetIO().InputQueueCharacters)
      if (c >= 0x20 && c != 0x7F) AppendUtf8(typed, c);
    if (!typed.empty()) UiEventSystem::TypeText(typed);
  }
  UiRenderer::Draw(ImGui::GetBackgroundDrawList(), Screen::Size());
}

}  // namespace

void UiWindowLink::Attach() {
  if (!Window::IsOpen()) return;
  // Before every frame: the first, after a new screen size or pixel scale, and after text was drawn at
  // a size the atlas lacks. The window keeps no copy of the atlas's pixels once they are uploaded, so a
  // lost context builds the atlas again before ImGui uploads it to the new one.
  Window::AddFrameStartListener(kName, PrepareAtlas);
  Window::AddContextListener(kName, [](bool ready) {
    if (!ready) UiAtlas::Forget();
  });
  Window::AddOverlayDrawer(kName, DrawOverlay);
  Ui::SetDrawnByWindow(true);
  InputField::SetKeyboardHook([](InputField&, bool show) {
    if (show)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  });
}

void UiWindowLink::Detach() {
  Window::RemoveOverlayDrawer(kName);
  Ui::SetDrawnByWindow(false);
  Window::RemoveFrameStartListener(kName);
  Window::RemoveContextListener(kName);
  InputField::SetKeyboardHook(nullptr);
  UiAtlas::Forget();
  UiAtlas::ForgetDrawnSizes();
}

}  // namespace tps
