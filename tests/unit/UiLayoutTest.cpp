// The anchor model on screens of different sizes and aspects, canvas scaling, order and visibility.
#include <gtest/gtest.h>

#include <cmath>

#include "../testbed/UiTestBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

// Builds small canvases, lays them out for a given screen size and checks where objects land, in
// which order they come and which are left out. A UiLayout is a snapshot, so the tests build a new
// one after each change to the objects. Expected rectangles are in screen points with y growing
// downwards from the top, while the anchors, pivots and offsets given to the builder count y
// upwards; that is why many expected values start from the screen height. The screen size is
// shared between tests and is put back after each.
class UiLayoutTest : public ::testing::Test {
 protected:
  void TearDown() override { Screen::SetSize({Screen::kDefaultWidth, Screen::kDefaultHeight}, {1280, 720}); }

  // An object without a node fails the test but yields an empty rectangle, so the remaining checks
  // still run. The rectangle is a copy, as the node belongs to the layout.
  static UiScreenRect RectOf(const UiLayout& layout, const GameObject* object) {
    const UiNode* node = layout.Find(*object);
    EXPECT_NE(node, nullptr) << object->name << " is not laid out";
    return node ? node->rect : UiScreenRect{};
  }
  // A hundredth of a point absorbs rounding from scales such as 2/3. `what` names the object and
  // screen, since one loop checks many of them.
  static void ExpectRect(const UiScreenRect& got, float x, float y, float w, float h,
                         const std::string& what) {
    EXPECT_NEAR(got.x, x, 0.01f) << what;
    EXPECT_NEAR(got.y, y, 0.01f) << what;
    EXPECT_NEAR(got.width, w, 0.01f) << what;
    EXPECT_NEAR(got.height, h, 0.01f) << what;
  }

  World world;
};

TEST_F(UiLayoutTest, AnchorsKeepTheirPlacesOnEveryScreen) {
  GameObject* canvas = UiTestBuilder::Canvas("Menu");
  // Anchor and pivot are both the upper-left corner, so an offset of (20, -30) puts the box 20
  // right and 30 down from it.
  GameObject* corner = UiTestBuilder::Box(canvas, "Corner", {0, 1}, {0, 1}, {20, -30}, {200, 100}, {0, 1});
  GameObject* centre = UiTestBuilder::Centered(canvas, "Centre", {0, 0}, {400, 200});
  // With anchors stretched over the whole parent, the size is added to the parent's: -40 leaves a
  // margin of 20 on each side, so 1920 becomes 1880.
  GameObject* fill = UiTestBuilder::Box(canvas, "Fill", {0, 0}, {1, 1}, {0, 0}, {-40, -40});
  // Stretched in width alone. The bottom edge is 10 above the screen's and the height 120, so the
  // top edge is at h - 130.
  GameObject* bar = UiTestBuilder::Box(canvas, "Bar", {0, 0}, {1, 0}, {0, 10}, {0, 120}, {0.5f, 0});
  // Anchored to the right edge of Centre, 200 right of the screen's middle. Its own right edge is
  // 10 inside that, at 190, and its left edge 50 further in, at 140.
  GameObject* badge =
      UiTestBuilder::Box(centre, "Badge", {1, 0.5f}, {1, 0.5f}, {-10, 0}, {50, 50}, {1, 0.5f});

  struct Case {
    glm::vec2 screen;
    float match;
    float scale;  // points per canvas unit the canvas must use
  };
  // The expected scales fit (w/1920)^(1-match) * (h/1080)^match. For 2400x1080 at 0.5 that is the
  // square root of 1.25 * 1, about 1.118; at match 0 or 1 one of the two ratios drops out.
  const Case cases[] = {
      {{1920, 1080}, 0.5f, 1.f},               // the reference screen
      {{1280, 720}, 0.5f, 2.f / 3.f},          // same aspect, smaller
      {{2400, 1080}, 0.5f, std::sqrt(1.25f)},  // a long phone: half way on a log scale
      {{1024, 768}, 0.f, 1024.f / 1920.f},     // 4:3 by width
      {{1024, 768}, 1.f, 768.f / 1080.f},      // 4:3 by height
  };
  for (const Case& c : cases) {
    canvas->GetComponent<tps::Canvas>()->matchWidthOrHeight = c.match;
    UiLayout layout = UiLayout::Build(c.screen);
    float s = c.scale, w = c.screen.x, h = c.screen.y;
    std::string at =
        std::to_string(int(w)) + "x" + std::to_string(int(h)) + " match " + std::to_string(c.match);
    // Offsets and sizes are multiplied by the scale, while w and h are already in points. At
    // 1280x720, s = 2/3 puts the corner box at (13.3, 20) with a size of 133.3 by 66.7.
    ExpectRect(RectOf(layout, corner), 20 * s, 30 * s, 200 * s, 100 * s, "corner on " + at);
    ExpectRect(RectOf(layout, centre), w / 2 - 200 * s, h / 2 - 100 * s, 400 * s, 200 * s, "centre on " + at);
    ExpectRect(RectOf(layout, fill), 20 * s, 20 * s, w - 40 * s, h - 40 * s, "fill on " + at);
    ExpectRect(RectOf(layout, bar), 0, h - 130 * s, w, 120 * s, "bar on " + at);
    ExpectRect(RectOf(layout, badge), w / 2 + 140 * s, h / 2 - 25 * s, 50 * s, 50 * s, "badge on " + at);
  }
}

TEST_F(UiLayoutTest, ScaleGrowsABoxAboutItsPivotAndCarriesItsChildren) {
  // screenSize() at the end takes no screen as an argument, so the shared size is set to the one
  // passed to Build().
  Screen::SetSize({1920, 1080}, {1920, 1080});
  GameObject* canvas = UiTestBuilder::Canvas("Menu");
  GameObject* box = UiTestBuilder::Box(canvas, "Box", {0, 0}, {0, 0}, {100, 100}, {100, 50}, {0, 0});
  GameObject* inner = UiTestBuilder::Box(box, "Inner", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  box->transform.localScale = {2, 2, 1};
  UiLayout layout = UiLayout::Build({1920, 1080});
  // The lower-left pivot stays at (100, 100) in canvas units: 980 from the top of the screen.
  ExpectRect(RectOf(layout, box), 100, 1080 - 200, 200, 100, "scaled box");
  // The child fills its parent, so it covers the same doubled box although its own scale is 1.
  ExpectRect(RectOf(layout, inner), 100, 1080 - 200, 200, 100, "its child");
  // A node's scale combines the canvas's, 1 on this screen, with each localScale on the way down,
  // here 2.
  EXPECT_FLOAT_EQ(layout.Find(*inner)->scale, 2.f);
  EXPECT_EQ(box->GetComponent<UiRect>()->screenSize(), glm::vec2(200, 100));
}

TEST_F(UiLayoutTest, CanvasesDrawBySortingOrderThenSceneOrder) {
  // Created first but with the highest sorting order, so creation order alone would put it in the
  // wrong place.
  GameObject* top = UiTestBuilder::Canvas("Top", 5);
  GameObject* first = UiTestBuilder::Canvas("First", 0);
  GameObject* second = UiTestBuilder::Canvas("Second", 0);
  GameObject* a = UiTestBuilder::Centered(first, "A", {0, 0}, {10, 10});
  // Added before B, to show that an object's children come before its next sibling.
  UiTestBuilder::Centered(a, "A child", {0, 0}, {10, 10});
  UiTestBuilder::Centered(first, "B", {0, 0}, {10, 10});
  (void)top, (void)second;
  std::vector<std::string> order;
  UiLayout layout = UiLayout::Build({1920, 1080});
  for (const UiNode& node : layout.nodes()) order.push_back(node.object->name);
  EXPECT_EQ(order, (std::vector<std::string>{"First", "A", "A child", "B", "Second", "Top"}));
}

TEST_F(UiLayoutTest, CanvasesBelowPlainObjectsKeepSceneOrderAsTheyMove) {
  // Only canvases are looked at; where each sits among the scene's objects still decides its place.
  GameObject* holder = world.CreateGameObject("Holder");
  GameObject* first = UiTestBuilder::Canvas("First");
  GameObject* deep = UiTestBuilder::Canvas("Deep");
  // Puts Deep two plain objects down, under Holder and Inner. Holder was created before First, so
  // Deep comes first although its canvas was created later.
  deep->SetParent(world.CreateGameObject("Inner", holder));
  GameObject* inner = UiTestBuilder::Canvas("Inner canvas");
  inner->SetParent(first);
  // Objects of this second scene come after those of the first, whatever moves there.
  Scene& other = world.AddScene("Other", 1);
  world.StartScene(other);
  GameObject* later = world.CreateRootIn(other, "Later");
  later->AddComponent<tps::Canvas>();
  // Builds a new layout on each call, so each check sees the tree as it stands then.
  auto names = [] {
    std::vector<std::string> order;
    UiLayout layout = UiLayout::Build({1920, 1080});
    for (const UiNode& node : layout.nodes()) order.push_back(node.object->name);
    return order;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Deep", "First", "Inner canvas", "Later"}));
  // First becomes Holder's last child, behind Inner, so Deep still precedes it.
  first->SetParent(holder);
  EXPECT_EQ(names(), (std::vector<std::string>{"Deep", "First", "Inner canvas", "Later"}));
  // Inner, with Deep below it, becomes the last root of its own scene: after Holder, which now
  // holds First, but before the second scene.
  deep->parent()->SetParent(nullptr);
  EXPECT_EQ(names(), (std::vector<std::string>{"First", "Inner canvas", "Deep", "Later"}));
  // First goes with its inactive parent and takes its nested canvas along; Deep left Holder one
  // step earlier and stays.
  holder->SetActive(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"Deep", "Later"}));
  world.DestroyImmediate(later);
  EXPECT_EQ(names(), (std::vector<std::string>{"Deep"}));
}

TEST_F(UiLayoutTest, SwitchedOffCanvasesAndInactiveObjectsAreNotLaidOut) {
  GameObject* canvas = UiTestBuilder::Canvas("Menu");
  GameObject* panel = UiTestBuilder::Centered(canvas, "Panel", {0, 0}, {100, 100});
  GameObject* subCanvas = UiTestBuilder::Centered(canvas, "Popup", {0, 0}, {100, 100});
  GameObject* popupText = UiTestBuilder::Centered(subCanvas, "Text", {0, 0}, {10, 10});
  // The object stays active and just its canvas is off, which must still hide the text below it.
  subCanvas->AddComponent<tps::Canvas>()->SetEnabled(false);
  GameObject* hidden = UiTestBuilder::Centered(panel, "Hidden", {0, 0}, {10, 10});
  hidden->SetActive(false);

  UiLayout layout = UiLayout::Build({1920, 1080});
  EXPECT_NE(layout.Find(*panel), nullptr);
  EXPECT_EQ(layout.Find(*hidden), nullptr) << "inactive objects are not shown";
  EXPECT_EQ(layout.Find(*popupText), nullptr) << "a switched-off canvas inside another hides its objects";
  canvas->GetComponent<tps::Canvas>()->SetEnabled(false);
  EXPECT_TRUE(UiLayout::Build({1920, 1080}).nodes().empty()) << "a switched-off root canvas hides everything";
}

TEST_F(UiLayoutTest, ScrollContentGrowsWithItsChildrenAndFollowsThePosition) {
  GameObject* canvas = UiTestBuilder::Canvas("Menu");
  GameObject* view = UiTestBuilder::Box(canvas, "View", {0, 0}, {0, 0}, {0, 0}, {400, 300}, {0, 0});
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->spacing = 10;
  // Hangs from the view's top edge with a height of 0; the height is to come from its rows.
  GameObject* content = UiTestBuilder::Box(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  std::vector<GameObject*> rows;
  // The rows all get the same offset, so their distance from each other is the scroll view's
  // doing.
  for (int i = 0; i < 5; ++i)
    rows.push_back(UiTestBuilder::Box(content, "Row", {0, 1}, {1, 1}, {0, 0}, {0, 100}, {0.5f, 1}));

  UiLayout layout = UiLayout::Build({1920, 1080});
  EXPECT_FLOAT_EQ(scroll->contentHeight(), 5 * 100 + 4 * 10);
  // At the top (position 1) the first row touches the view's top edge, 300 units above the screen bottom.
  ExpectRect(RectOf(layout, rows[0]), 0, 1080 - 300, 400, 100, "first row at the top");
  // Two rows and two gaps lie above it: 2 * (100 + 10) = 220.
  ExpectRect(RectOf(layout, rows[2]), 0, 1080 - 300 + 220, 400, 100, "third row");

  // Position 0 is the bottom. The content is 540 high in a view of 300, so it moves up by 240, and
  // the last row, 440 down in the content, ends up 200 below the view's top.
  scroll->SetVerticalNormalizedPosition(0);
  layout = UiLayout::Build({1920, 1080});
  ExpectRect(RectOf(layout, rows[4]), 0, 1080 - 100, 400, 100, "last row at the bottom");
  // The first row now lies wholly above the view, yet it keeps a node, and its clip is the view's
  // rectangle, not the row's.
  EXPECT_EQ(layout.Find(*rows[0])->clip, (UiScreenRect{0, 1080 - 300, 400, 300}))
      << "rows are clipped to the view";

  rows[4]->SetActive(false);
  // Built just for its effect on contentHeight(); the layout itself is not used. Four rows and
  // three gaps make 430.
  UiLayout::Build({1920, 1080});
  EXPECT_FLOAT_EQ(scroll->contentHeight(), 4 * 100 + 3 * 10) << "inactive rows take no room";
}

}  // namespace
}  // namespace tps
