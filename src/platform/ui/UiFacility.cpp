// The UI starts with the app; the window draws it through UiRenderer.
#include "platform/app/App.h"
#include "platform/app/Facility.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiWindowLink.h"

namespace tps {
namespace {

const FacilityRegistrar uiFacility(Facility{"ui", 60,
                                            [](App& app) {
                                              Ui::Start(app.options().headless);
                                              if (!app.options().headless) UiWindowLink::Attach();
                                            },
                                            [](App&) {
                                              UiWindowLink::Detach();
                                              Ui::Stop();
                                            }});

}  // namespace
}  // namespace tps
