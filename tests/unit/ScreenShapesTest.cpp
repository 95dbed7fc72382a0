// The shipped menu and mission HUD laid out on the shapes phones come in, from a 4:3 tablet to a 21:9
// phone: on every screen of the menu, the HUD (with the touch controls), the pause and the result
// screens, every button that shows lies inside the window and no two of them overlap; held upright, every
// scene asks to be turned. The layout is the one the window draws (docs/ui.md keeps a screenshot of each
// shape).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "hud/UIManagerScript.h"
#include "menu/MMHandler.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchControls.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

struct Shape {
  const char* name;
  glm::vec2 size;
};

const Shape kShapes[] = {
    {"4:3", {1024, 768}}, {"16:9", {1280, 720}}, {"19.5:9", {1560, 720}}, {"21:9", {1680, 720}}};

struct Shown {
  const GameObject* object;
  UiScreenRect rect;  // the part that shows (a scroll view clips its content)
};

UiScreenRect Intersect(const UiScreenRect& a, const UiScreenRect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool Inside(const GameObject* child, const GameObject* parent) {
  for (const GameObject* o = child; o; o = o->parent())
    if (o == parent) return true;
  return false;
}

/// Every button (and touch control) that shows in this layout, with the part of it that shows.
std::vector<Shown> ShownButtons(const UiLayout& layout) {
  std::vector<Shown> shown;
  for (const UiNode& node : layout.nodes()) {
    if (!node.canvas->enabled() || node.alpha <= 0.01f) continue;
    bool pressable = false;
    for (UiBehaviour* widget : layout.Widgets(node))
      pressable = pressable || dynamic_cast<Button*>(widget) || dynamic_cast<TouchButton*>(widget);
    if (!pressable) continue;
    const UiScreenRect visible = Intersect(node.rect, node.clip);
    if (visible.width * visible.height < 1.f) continue;  // scrolled out of its view
    shown.push_back({node.object, visible});
  }
  return shown;
}

/// What is wrong with the buttons of one screen on one shape; empty when nothing is.
std::string Faults(const char* what, const Shape& shape) {
  const UiLayout layout = UiLayout::Build(shape.size);
  const std::vector<Shown> buttons = ShownButtons(layout);
  std::ostringstream faults;
  const UiScreenRect window{0, 0, shape.size.x, shape.size.y};
  constexpr float kSlack = 0.5f;
  for (const Shown& b : buttons) {
    const UiScreenRect in = Intersect(b.rect, window);
    if (in.width < b.rect.width - kSlack || in.height < b.rect.height - kSlack)
      faults << what << " on " << shape.name << ": " << b.object->Path() << " is cut off by the window\n";
  }
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const Shown& a = buttons[i];
      const Shown& b = buttons[j];
      if (Inside(a.object, b.object) || Inside(b.object, a.object)) continue;
      const UiScreenRect both = Intersect(a.rect, b.rect);
      if (both.width > kSlack && both.height > kSlack)
        faults << what << " on " << shape.name << ": " << a.object->Path() << " overlaps " << b.object->Path()
               << "\n";
    }
  return faults.str();
}

class ScreenShapesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    ASSERT_TRUE(scenes_.ReadBuildList());
  }
  void TearDown() override {
    TouchControls::SetShownOnDesktop(false);
    Screen::SetSize({Screen::kDefaultWidth, Screen::kDefaultHeight}, {1280, 720});
  }
  /// Runs `check` for each shape, with the screen set to it.
  static std::string OnEveryShape(const char* what) {
    std::string faults;
    for (const Shape& shape : kShapes) {
      Screen::SetSize(shape.size, glm::ivec2(shape.size));
      faults += Faults(what, shape);
    }
    return faults;
  }

  World world_;
  SceneManager scenes_{world_, TPS_ASSETS_DIR};
};

TEST_F(ScreenShapesTest, EveryMenuScreenFitsEveryShape) {
  ASSERT_TRUE(scenes_.LoadSceneNow("MM"));
  auto* hub = FindObjectOfType<MMHandler>(true);
  ASSERT_NE(hub, nullptr);
  std::string faults;
  for (size_t id = 0; id < hub->screen.size(); ++id) {
    for (const GameObjectRef& other : hub->screen)
      if (GameObject* o = other.Get()) o->SetActive(false);
    GameObject* screen = hub->screen[id].Get();
    if (!screen) continue;
    screen->SetActive(true);
    // The lobby's START shows only once both teams are drawn: laid out with it shown.
    if (GameObject* start = screen->Find("Start")) start->SetActive(true);
    faults += OnEveryShape(("menu screen " + screen->name).c_str());
  }
  EXPECT_EQ(faults, "");
}

TEST_F(ScreenShapesTest, TheMissionHudAndItsScreensFitEveryShape) {
  ASSERT_TRUE(scenes_.LoadSceneNow("Env1"));
  auto* screens = FindObjectOfType<UIManagerScript>(true);
  ASSERT_NE(screens, nullptr);
  std::string faults = OnEveryShape("the HUD");
  TouchControls::SetShownOnDesktop(true);
  faults += OnEveryShape("the HUD with the touch controls");
  TouchControls::SetShownOnDesktop(false);
  GameObject* hud = world_.FindByPath("/HUD");
  ASSERT_NE(hud, nullptr);
  for (const GameObjectRef& ref : screens->Screens) {
    GameObject* screen = ref.Get();
    if (!screen) continue;
    // A stopping screen hides the HUD under it.
    hud->SetActive(false);
    screen->SetActive(true);
    faults += OnEveryShape(("the " + screen->name + " screen").c_str());
    screen->SetActive(false);
    hud->SetActive(true);
  }
  EXPECT_EQ(faults, "");
}

TEST_F(ScreenShapesTest, HeldUprightEveryScreenAsksToBeTurnedAndTakesNoTouch) {
  for (const char* scene : {"MM", "Env1"}) {
    ASSERT_TRUE(scenes_.LoadSceneNow(scene));
    GameObject* notice = world_.FindByPath("/RotateNotice/Notice");
    ASSERT_NE(notice, nullptr) << scene;
    world_.Frame(1.0 / 60);
    EXPECT_FALSE(notice->activeSelf()) << scene << " in landscape";
    Screen::SetSize({720, 1280}, {720, 1280});
    world_.Frame(1.0 / 60);
    EXPECT_TRUE(notice->activeSelf()) << scene << " upright";
    const UiLayout layout = UiLayout::Build({720, 1280});
    for (glm::vec2 at : {glm::vec2(360, 640), glm::vec2(20, 20), glm::vec2(700, 1260)}) {
      const UiNode* touched = layout.HitTest(at);
      ASSERT_NE(touched, nullptr) << scene;
      EXPECT_EQ(touched->object->parent(), notice) << scene << ": " << touched->object->Path();
    }
    Screen::SetSize({1280, 720}, {1280, 720});
    world_.Frame(1.0 / 60);
    EXPECT_FALSE(notice->activeSelf()) << scene << " turned back";
  }
}

}  // namespace
}  // namespace tps
