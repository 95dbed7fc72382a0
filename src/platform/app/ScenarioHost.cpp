/*
 * Binds a scenario host to a running app: the hooks hold the app by reference, so it must outlive
 * the host and its copies.
 */
#include "platform/app/ScenarioHost.h"

#include "platform/app/App.h"
#include "platform/scene/SceneManager.h"

namespace tps {

ScenarioHost ScenarioHost::ForApp(App& app) {
  ScenarioHost host;
  host.world = &app.world();
  host.store = &app.store();
  // Must equal the length stepFrame passes below, since the host promises frames of this length.
  host.frameSeconds = App::kHeadlessFrame;
  host.stepFrame = [&app] {
    app.PumpEvents();
    app.StepFrame(App::kHeadlessFrame);
  };
  host.loadScene = [&app](std::string_view name) { return app.scenes().LoadSceneNow(name); };
  host.loadSceneIndex = [&app](int buildIndex) { return app.scenes().LoadSceneNow(buildIndex); };
  host.freshData = [&app] { app.FreshData(); };
  host.appPaused = [&app](bool paused) { app.OnAppPaused(paused); };
  return host;
}

}  // namespace tps
