/*
 * Keeps one shared record of the screen's measures; the size and inset setters clamp values before
 * storing them, so the getters return them unchecked.
 */
#include "platform/window/Screen.h"

#include <glm/common.hpp>

namespace tps {
namespace {

struct ScreenState {
  glm::vec2 points{Screen::kDefaultWidth, Screen::kDefaultHeight};
  glm::ivec2 pixels{Screen::kDefaultWidth, Screen::kDefaultHeight};
  bool fullscreen = false;
  glm::vec4 safeInsets{0.f};
};

// Built on the first call, so other static initialisers can use it safely.
ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

glm::vec2 Screen::Size() {
  return State().points;
}

glm::ivec2 Screen::PixelSize() {
  return State().pixels;
}

// Uses the widths alone: 2560 pixels over 1280 points gives 2. SetSize keeps points at least 1,
// preventing division by zero.
float Screen::PixelScale() {
  return static_cast<float>(State().pixels.x) / State().points.x;
}

bool Screen::IsFullscreen() {
  return State().fullscreen;
}

glm::vec4 Screen::SafeAreaInsets() {
  return State().safeInsets;
}

void Screen::SetSafeAreaInsets(glm::vec4 insets) {
  State().safeInsets = glm::max(insets, glm::vec4(0.f));
}

void Screen::SetSize(glm::vec2 points, glm::ivec2 pixels) {
  State().points = glm::max(points, glm::vec2(1.f));
  State().pixels = glm::max(pixels, glm::ivec2(1));
}

void Screen::SetFullscreen(bool fullscreen) {
  State().fullscreen = fullscreen;
}

}  // namespace tps
