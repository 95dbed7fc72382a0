#pragma once

union SDL_Event;

namespace tps {

/// What a window event means for the app's life. A phone sends the app to the background and brings it
/// back; a desktop window does the same by being minimised and restored. Losing the keyboard focus on a
/// desktop only warns that the player may be leaving.
enum class LifecycleChange { None, ToBackground, ToForeground, FocusLost };

LifecycleChange LifecycleChangeOf(const SDL_Event& event);

}  // namespace tps
