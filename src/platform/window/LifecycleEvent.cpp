#include "platform/window/LifecycleEvent.h"

#include <SDL.h>

namespace tps {

LifecycleChange LifecycleChangeOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      return LifecycleChange::ToBackground;
    case SDL_APP_WILLENTERFOREGROUND:
      return LifecycleChange::None;  // not drawable yet: the "did" event follows
    case SDL_APP_DIDENTERFOREGROUND:
      return LifecycleChange::ToForeground;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          return LifecycleChange::ToBackground;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          return LifecycleChange::ToForeground;
#if defined(__EMSCRIPTEN__)
        // The page hidden (another tab, the phone's home screen, the tab closing) and shown again.
        case SDL_WINDOWEVENT_HIDDEN:
          return LifecycleChange::ToBackground;
        case SDL_WINDOWEVENT_SHOWN:
          return LifecycleChange::ToForeground;
#endif
        case SDL_WINDOWEVENT_FOCUS_LOST:
          return LifecycleChange::FocusLost;
        default:
          return LifecycleChange::None;
      }
    default:
      return LifecycleChange::None;
  }
}

}  // namespace tps
