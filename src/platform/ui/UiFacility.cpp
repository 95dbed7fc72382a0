// The UI starts with the app; the window draws it through UiRenderer. Its atlas of fonts and pictures
// is built on a worker thread before the window opens, and handed to the window's ImGui context.
#include "platform/app/App.h"
#include "platform/app/Facility.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiWindowLink.h"

namespace tps {
namespace {

// Most screens have one pixel per point; a window with more builds the atlas again at its first frame.
constexpr float kLikelyPixelScale = 1.f;

const FacilityRegistrar uiFontsFacility(Facility{"ui fonts", 5,
                                                 [](App& app) {
                                                   if (!app.options().headless)
                                                     UiAtlas::BakeAhead(kLikelyPixelScale);
                                                 },
                                                 [](App&) { UiAtlas::DropBaked(); }});

const FacilityRegistrar uiFacility(Facility{"ui", 60,
                                            [](App& app) {
                                              UiAtlas::DropBaked();  // when the window did not take it
                                              Ui::Start(app.options().headless);
                                              if (!app.options().headless) UiWindowLink::Attach();
                                            },
                                            [](App&) {
                                              UiWindowLink::Detach();
                                              Ui::Stop();
                                            }});

}  // namespace
}  // namespace tps
