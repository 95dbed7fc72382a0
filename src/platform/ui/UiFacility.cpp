// The UI starts with the app; the window draws it through UiRenderer. Its atlas of fonts and pictures
// is built on a worker thread before the window opens, with the text sizes the last run drew on a
// screen of this size, and handed to the window's ImGui context.
#include <algorithm>

#include "platform/app/App.h"
#include "platform/app/DataFolder.h"
#include "platform/app/Facility.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiDrawnSizesFile.h"
#include "platform/ui/UiWindowLink.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

// Most screens have one pixel per point; a window with more builds the atlas again at its first frame.
constexpr float kLikelyPixelScale = 1.f;

std::filesystem::path SizesFile(const App& app) {
  return DataFolder(app.options().dataDir) / "ui-sizes.txt";
}

// The generated pictures (those drawn while the game runs come and go).
size_t GeneratedPictures() {
  const auto& all = SpriteRegistry::Default().All();
  return static_cast<size_t>(
      std::count_if(all.begin(), all.end(), [](const SpriteInfo& s) { return s.group != "drawn"; }));
}

void StartBaking(App& app) {
  const Options& options = app.options();
  if (options.headless) return;
  UiDrawnSizesFile::Load(SizesFile(app), UiDrawnSizesFile::Key(static_cast<float>(options.windowWidth),
                                                               static_cast<float>(options.windowHeight),
                                                               kLikelyPixelScale, GeneratedPictures()));
  UiAtlas::BakeAhead(kLikelyPixelScale);
}

const FacilityRegistrar uiFontsFacility(Facility{"ui fonts", 5, StartBaking,
                                                 [](App&) { UiAtlas::DropBaked(); }});

const FacilityRegistrar uiFacility(Facility{
    "ui", 60,
    [](App& app) {
      UiAtlas::DropBaked();  // when the window did not take it
      Ui::Start(app.options().headless);
      if (!app.options().headless) UiWindowLink::Attach();
    },
    [](App& app) {
      if (!app.options().headless)
        UiDrawnSizesFile::Save(SizesFile(app),
                               UiDrawnSizesFile::Key(Screen::Width(), Screen::Height(), Screen::PixelScale(),
                                                     GeneratedPictures()));
      UiWindowLink::Detach();
      Ui::Stop();
    }});

}  // namespace
}  // namespace tps
