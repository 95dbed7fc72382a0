// What widgets draw, seen through a painter that records: fills, slices, tints, clipping, and the
// whole demo scene through ImGui's draw lists with the real atlas.
#include <gtest/gtest.h>

#include <imgui.h>

#include <cmath>

#include "../testbed/UiTestBuilder.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiDrawnSizesFile.h"
#include "platform/ui/UiFontMetrics.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRenderer.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

// Checks drawing at two levels. The recording painter keeps triangles, words, colours and clips
// instead of drawing them, so the fixture can lay out a canvas at 1920x1080, paint it and measure
// the result without ImGui. The later tests use a real ImGui context and font atlas, where the
// atlas must be prepared before a frame begins. UiAtlas keeps its state outside any context, so
// those tests end by destroying the context and then making UiAtlas forget its fonts, and the
// drawn sizes too where some were noted.
class RecordingPainter : public UiPainter {
 public:
  // One Triangles call: three vertices per triangle with no index list, and the clip that was in
  // force at the time of the call.
  struct Shape {
    std::vector<UiVertex> vertices;
    std::string sprite;
    Color color;
    UiScreenRect clip;
  };
  void Triangles(const UiVertex* v, int count, std::string_view sprite, const Color& color) override {
    // The vertices are copied, so the record does not depend on the caller's array staying alive.
    shapes.push_back({{v, v + count}, std::string(sprite), color, Clip()});
  }
  // Only the words and their colour are kept; the unnamed arguments are dropped, so text placement
  // cannot be checked through this painter.
  void Text(glm::vec2, std::string_view text, float, bool, const Color& color) override {
    texts.push_back(std::string(text));
    textColors.push_back(color);
  }
  void PushClip(const UiScreenRect& rect) override {
    // A nested clip can only narrow the one around it: 0..100 followed by 50..200 leaves 50..100.
    // Storing the result already intersected lets a pop restore the outer clip unchanged.
    clips.push_back(clips.empty() ? rect : clips.back().Intersect(rect));
  }
  // Needs a matching PushClip before it, since pop_back on an empty vector is undefined.
  void PopClip() override { clips.pop_back(); }
  // Approximate metrics let text be measured with no atlas or ImGui context.
  const UiFontMetrics& Metrics() const override { return UiFontMetrics::Approximate(); }
  const SpriteInfo* Sprite(std::string_view name) const override {
    return SpriteRegistry::Default().Find(name);
  }

  // With nothing pushed, a rectangle far larger than the screen stands for no clipping.
  UiScreenRect Clip() const { return clips.empty() ? UiScreenRect{0, 0, 1e9f, 1e9f} : clips.back(); }
  /// The area the triangles cover, in square points.
  float Area() const {
    float area = 0;
    for (const Shape& s : shapes)
      for (size_t i = 0; i + 2 < s.vertices.size(); i += 3) {
        glm::vec2 a = s.vertices[i].position, b = s.vertices[i + 1].position, c = s.vertices[i + 2].position;
        // Half the cross product of two edges; (0,0), (200,0), (0,100) gives 10000. The absolute
        // value makes winding irrelevant. Overlapping triangles count twice and clips are ignored,
        // so a matching total rules out a plain gap or overlap but not one that offsets the other.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
      }
    return area;
  }

  std::vector<Shape> shapes;
  std::vector<std::string> texts;
  std::vector<Color> textColors;
  std::vector<UiScreenRect> clips;
};

class UiDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { canvas = UiTestBuilder::Canvas("Hud"); }
  // The layout is built anew on every call, so a test can change a component and paint again to
  // see the effect.
  RecordingPainter Paint() {
    RecordingPainter painter;
    UiRenderer::Paint(painter, UiLayout::Build({1920, 1080}));
    return painter;
  }

  World world;
  GameObject* canvas = nullptr;
};

TEST_F(UiDrawTest, APictureUnderATurnedObjectTurnsAboutItsCentre) {
  // A tall picture at the middle of a 1920x1080 screen, its parent turned a quarter counter-clockwise.
  GameObject* turned = UiTestBuilder::Centered(canvas, "Dial", {0, 0}, {100, 300});
  turned->transform.localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, 1));
  // The picture stretches over its parent and has no turn of its own, so unturned it would be 100
  // wide and 300 tall; the parent's quarter turn has to swap the two.
  UiTestBuilder::Box(turned, "Arrow", {0, 0}, {1, 1}, {0, 0}, {0, 0})->AddComponent<Image>()->sprite.name =
      "icon_health";
  RecordingPainter painter = Paint();
  ASSERT_EQ(painter.shapes.size(), 1u);
  // The bounds start inside out, so the first vertex sets both of them.
  glm::vec2 lo{1e9f}, hi{-1e9f};
  for (const UiVertex& v : painter.shapes[0].vertices)
    lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
  EXPECT_NEAR(hi.x - lo.x, 300, 0.01f) << "now wide";
  EXPECT_NEAR(hi.y - lo.y, 100, 0.01f);
  // A turn about a corner would also give a 300 by 100 box, but its middle would no longer be at
  // 960, 540.
  EXPECT_NEAR((lo.x + hi.x) / 2, 960, 0.01f);
  EXPECT_NEAR((lo.y + hi.y) / 2, 540, 0.01f);
  // The picture's top (v = 0) went to the left: counter-clockwise on the screen.
  for (const UiVertex& v : painter.shapes[0].vertices)
    if (v.uv.y == 0) {
      EXPECT_NEAR(v.position.x, lo.x, 0.01f);
    }
}

TEST_F(UiDrawTest, AFilledImageCoversItsFillAmount) {
  auto* image = UiTestBuilder::Centered(canvas, "Bar", {0, 0}, {200, 100})->AddComponent<Image>();
  image->sprite.name = "icon_health";
  image->type = Image::ImageType::Filled;
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
  };
  const Case cases[] = {{Image::FillMethod::Horizontal, 0, true}, {Image::FillMethod::Horizontal, 1, true},
                        {Image::FillMethod::Vertical, 0, true},   {Image::FillMethod::Radial360, 0, true},
                        {Image::FillMethod::Radial360, 2, false}, {Image::FillMethod::Radial180, 1, true},
                        {Image::FillMethod::Radial90, 3, false}};
  // Straight fills are exact everywhere; a full turn about the centre is exact at eighths (each eighth
  // covers an eighth of the box), and sweeps about an edge or a corner at their halves.
  for (const Case& c : cases) {
    bool eighths = c.method != Image::FillMethod::Radial180 && c.method != Image::FillMethod::Radial90;
    for (float amount : {0.f, 0.125f, 0.25f, 0.5f, 0.75f, 1.f}) {
      // Exact float comparison works here because the amounts are the same literals as in the
      // list, and not results of arithmetic.
      if (!eighths && amount != 0 && amount != 0.5f && amount != 1) continue;
      // One image serves every pass, so all four fill settings are written each time and none
      // carries over from the case before.
      image->fillMethod = c.method;
      image->fillOrigin = c.origin;
      image->fillClockwise = c.clockwise;
      image->fillAmount = amount;
      RecordingPainter painter = Paint();
      // The box is 200 by 100, so an eighth must cover 2500 square points.
      EXPECT_NEAR(painter.Area(), 200 * 100 * amount, 1.f)
          << "method " << int(c.method) << " origin " << c.origin << " amount " << amount;
      // An empty fill may draw no shape, and at(0) would then throw.
      if (amount > 0) {
        EXPECT_EQ(painter.shapes.at(0).sprite, "icon_health");
      }
    }
  }
  // A quarter from the bottom, clockwise, is the lower-left quarter of the box (screen y down).
  image->fillMethod = Image::FillMethod::Radial360;
  image->fillOrigin = 0;
  image->fillClockwise = true;
  image->fillAmount = 0.25f;
  RecordingPainter quarter = Paint();
  // The box spans 860..1060 across and 490..590 down, so the wanted quarter is 860..960 by
  // 540..590. Area alone could not tell it from the other three quarters; the 0.01 allows for
  // rounding.
  for (const UiVertex& v : quarter.shapes.at(0).vertices) {
    EXPECT_LE(v.position.x, 960.01f);
    EXPECT_GE(v.position.y, 539.99f);
  }
}

TEST_F(UiDrawTest, ASlicedImageKeepsItsCornersAndFillsTheBox) {
  auto* image = UiTestBuilder::Centered(canvas, "Panel", {0, 0}, {300, 200})->AddComponent<Image>();
  image->sprite.name = "ui_rounded";
  image->type = Image::ImageType::Sliced;
  RecordingPainter painter = Paint();
  // Three columns by three rows, each piece drawn by its own Triangles call.
  ASSERT_EQ(painter.shapes.size(), 9u);
  EXPECT_NEAR(painter.Area(), 300 * 200, 0.5f);
  const SpriteInfo* info = SpriteRegistry::Default().Find("ui_rounded");
  ASSERT_NE(info, nullptr);
  // The first piece is a corner, and its first two vertices run along a horizontal edge, so their
  // distance is the drawn width of the border.
  const RecordingPainter::Shape& corner = painter.shapes[0];
  EXPECT_FLOAT_EQ(corner.vertices[1].position.x - corner.vertices[0].position.x, float(info->border[0]))
      << "the corner is drawn at its own size";
  // Texture coordinates are fractions of the picture: a 12 pixel border on a 48 pixel picture
  // would give 0.25. Together with the size check, this shows the corner is not stretched.
  EXPECT_FLOAT_EQ(corner.vertices[1].uv.x, float(info->border[0]) / info->width);
}

TEST_F(UiDrawTest, AButtonTintsItsGraphicAndGroupsFadeText) {
  Button* button = UiTestBuilder::ButtonAt(canvas, "Play", {0, 0}, {300, 100});
  button->gameObject().GetComponent<Image>()->color = {1, 0, 0, 1};
  auto* label =
      UiTestBuilder::Centered(&button->gameObject(), "Text", {0, 0}, {300, 100})->AddComponent<Label>();
  label->text = "Play";
  button->interactable = false;
  RecordingPainter painter = Paint();
  // The label is recorded as text, so the button's image is the only shape.
  ASSERT_EQ(painter.shapes.size(), 1u);
  // Red is 1 x 0.78 and alpha 1 x 0.5, while green and blue stay 0 because the image has none.
  EXPECT_EQ(painter.shapes[0].color, (Color{0.78f, 0, 0, 0.5f})) << "disabled tint times the image colour";
  ASSERT_EQ(painter.texts, std::vector<std::string>{"Play"});
  EXPECT_EQ(painter.textColors[0], (Color{1, 1, 1, 1})) << "only the target graphic is tinted";
}

TEST_F(UiDrawTest, TheDemoSceneDrawsThroughImGuiWithEveryPictureInTheAtlas) {
  SceneManager scenes(world, TPS_TEST_ASSETS_DIR);
  ASSERT_TRUE(scenes.ReadBuildList());
  ASSERT_TRUE(scenes.LoadSceneNow("UiDemo")) << (scenes.LastErrors().empty() ? "" : scenes.LastErrors()[0]);

  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(1280, 720);
  io.DeltaTime = 1.f / 60;
  // Without a file name ImGui neither reads nor writes its settings file, so runs do not affect
  // each other.
  io.IniFilename = nullptr;
  // The result tells whether a build took place, not whether the atlas is usable: the second call
  // returns false because nothing was left to do.
  ASSERT_TRUE(UiRenderer::PrepareAtlas(*io.Fonts, 1.f));
  EXPECT_FALSE(UiRenderer::PrepareAtlas(*io.Fonts, 1.f)) << "a second call finds it built";
  for (const SpriteInfo& sprite : SpriteRegistry::Default().All()) {
    glm::vec2 a, b;
    EXPECT_TRUE(UiAtlas::SpriteUv(sprite.name, a, b)) << sprite.name;
  }
  int count = 0;
  const float* sizes = UiAtlas::Sizes(count);
  // A size under the first fixed one is still served by that one's font.
  EXPECT_EQ(UiAtlas::Font(sizes[0] * 0.5f, false), UiAtlas::Font(sizes[0], false));
  EXPECT_NE(UiAtlas::Font(sizes[1] + 1, true), UiAtlas::Font(sizes[1] + 1, false));
  EXPECT_LE(io.Fonts->TexWidth, 4096);
  EXPECT_LE(io.Fonts->TexHeight, 4096);

  EXPECT_NE(std::string(UiAtlas::Font(20, false)->GetDebugName()).find("DejaVu Sans"), std::string::npos);
  EXPECT_NE(std::string(UiAtlas::Font(20, true)->GetDebugName()).find("DejaVu Sans Bold"), std::string::npos);

  // ImGui needs this order: the background list belongs to a started frame, and the draw data can
  // be read only after Render.
  auto drawFrame = [&] {
    ImGui::NewFrame();
    UiRenderer::Draw(ImGui::GetBackgroundDrawList(), {1280, 720});
    ImGui::Render();
  };
  drawFrame();
  EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 500);
  // At 1280x720 the canvas scale is 2/3: the 32-point field text is drawn at 21.3 points, which no
  // fixed size fits, so the next frame's atlas bakes it at 21 pixels and text sits on the pixel grid.
  EXPECT_EQ(UiAtlas::Font(32.f * 2 / 3, false)->FontSize, 28.f);
  // Counted before the rebuild, so the growth below can come only from sizes the first frame drew.
  const int fixed = UiAtlas::BakedSizeCount(false);
  // Called between frames because ImGui locks the atlas from NewFrame until the frame ends.
  EXPECT_TRUE(UiRenderer::PrepareAtlas(*io.Fonts, 1.f)) << "rebuilt with the sizes drawn";
  EXPECT_GT(UiAtlas::BakedSizeCount(false), fixed);
  EXPECT_EQ(UiAtlas::Font(32.f * 2 / 3, false)->FontSize, 21.f);
  EXPECT_LE(io.Fonts->TexHeight, 4096);
  drawFrame();
  EXPECT_FALSE(UiRenderer::PrepareAtlas(*io.Fonts, 1.f)) << "the same layout needs no further sizes";
  GameObject* title = world.FindByPath("DemoCanvas/Title");
  ASSERT_NE(title, nullptr);
  // The title now shows at 1.13 times its size, yet a scale on the object itself is not noted as a
  // new size to bake. Otherwise a growing animation could ask for a rebuild on frame after frame.
  title->transform.localScale = {1.13f, 1.13f, 1.f};
  drawFrame();
  EXPECT_FALSE(UiRenderer::PrepareAtlas(*io.Fonts, 1.f)) << "text that grows in place costs no rebuild";
  ImGui::DestroyContext();
  // The fonts belonged to the atlas that went with the context, so UiAtlas must drop them. The
  // drawn sizes are kept apart from the fonts and need their own call, or the next test would bake
  // them too.
  UiAtlas::Forget();
  UiAtlas::ForgetDrawnSizes();
}

TEST(UiAtlasTest, PicturesDrawnLaterGoIntoRoomTheAtlasKeptWithoutARebuild) {
  ImGui::CreateContext();
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // A registry of its own keeps the pictures drawn here out of the default one that other tests
  // read.
  SpriteRegistry registry;
  std::string error;
  ASSERT_TRUE(UiAtlas::Build(atlas, registry, 1.f, error)) << error;
  // A solid opaque picture, four bytes a pixel: 8 by 6 makes 192 bytes.
  auto picture = [](unsigned char r, unsigned char g, unsigned char b, int w, int h) {
    std::vector<unsigned char> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
    return rgba;
  };
  // Averages the two corners of the picture's texture rectangle and scales by the atlas size to
  // find its middle texel. The offset is row times width plus column, times four bytes: column 10
  // of row 2 in an atlas 1024 wide starts at byte 8232. Alpha is left out of the result.
  auto centre = [&](std::string_view name) {
    glm::vec2 a, b;
    EXPECT_TRUE(UiAtlas::SpriteUv(name, a, b));
    const int x = static_cast<int>((a.x + b.x) * 0.5f * atlas.TexWidth);
    const int y = static_cast<int>((a.y + b.y) * 0.5f * atlas.TexHeight);
    const auto* texels = reinterpret_cast<const unsigned char*>(atlas.TexPixelsRGBA32);
    const unsigned char* p = &texels[(static_cast<size_t>(y) * atlas.TexWidth + x) * 4];
    return std::vector<unsigned char>(p, p + 3);
  };
  // A portrait drawn after the build: in place, no rebuild.
  registry.SetDrawn("portrait_a", 8, 6, picture(255, 0, 0, 8, 6));
  // Still counted as built, so the picture went into spare room and no font moved.
  EXPECT_TRUE(UiAtlas::IsBuiltFor(atlas, 1.f));
  EXPECT_EQ(centre("portrait_a"), (std::vector<unsigned char>{255, 0, 0}));
  glm::vec2 before, unused;
  UiAtlas::SpriteUv("portrait_a", before, unused);
  // Drawn again at the same size: the same place, the new pixels.
  registry.SetDrawn("portrait_a", 8, 6, picture(0, 0, 255, 8, 6));
  registry.SetDrawn("portrait_b", 8, 6, picture(0, 255, 0, 8, 6));
  EXPECT_TRUE(UiAtlas::IsBuiltFor(atlas, 1.f));
  glm::vec2 after;
  UiAtlas::SpriteUv("portrait_a", after, unused);
  // An unchanged place means texture coordinates taken before the redraw still point at the
  // picture.
  EXPECT_EQ(after, before);
  EXPECT_EQ(centre("portrait_a"), (std::vector<unsigned char>{0, 0, 255}));
  EXPECT_EQ(centre("portrait_b"), (std::vector<unsigned char>{0, 255, 0}));
  EXPECT_TRUE(UiAtlas::TakeUploads().empty()) << "not uploaded yet: ImGui's own pixels took them";
  // One larger than the room kept asks for a rebuild.
  registry.SetDrawn("banner", 300, 40, picture(1, 2, 3, 300, 40));
  EXPECT_FALSE(UiAtlas::IsBuiltFor(atlas, 1.f));
  ImGui::DestroyContext();
  UiAtlas::Forget();
}

TEST(UiAtlasTest, DrawnSizesThatWouldNotFitAreGivenUpWithoutBuildingTheAtlasInUse) {
  ImGui::CreateContext();
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  ASSERT_TRUE(UiRenderer::PrepareAtlas(atlas, 1.f));
  ImFont* before = UiAtlas::Font(20, false);
  const int height = atlas.TexHeight;
  // Eleven sizes from 100 to 160, each in regular and bold, ask for 22 large fonts.
  for (float points = 100; points <= 160; points += 6) {
    UiAtlas::FontToDraw(points, false);
    UiAtlas::FontToDraw(points, true);
  }
  // False also means that nothing needed building, so the checks below tell the two apart: the
  // sizes are marked full, while the font pointer and the height stay as they were.
  EXPECT_FALSE(UiRenderer::PrepareAtlas(atlas, 1.f)) << "too tall with them: no build";
  EXPECT_TRUE(UiAtlas::DrawnSizesFull());
  EXPECT_EQ(UiAtlas::Font(20, false), before);
  EXPECT_EQ(atlas.TexHeight, height);
  UiAtlas::FontToDraw(130, false);
  EXPECT_FALSE(UiRenderer::PrepareAtlas(atlas, 1.f)) << "and none is noted again";
  ImGui::DestroyContext();
  UiAtlas::Forget();
  UiAtlas::ForgetDrawnSizes();
}

TEST(UiAtlasTest, AnAtlasBakedAheadNeedsNoBuildAtTheFirstFrameAndADroppedOneLeavesNoFonts) {
  int fixed = 0;
  // Called only for the number of fixed sizes.
  UiAtlas::Sizes(fixed);
  UiAtlas::AddDrawnSizes(false, {21});  // a size a former run drew
  // No ImGui context exists yet; the atlas is baked on its own and handed to one later.
  UiAtlas::BakeAhead(1.f);
  std::unique_ptr<ImFontAtlas> baked = UiAtlas::TakeBaked();
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(UiAtlas::BakedSizeCount(false), fixed + 1);
  const std::string key = UiDrawnSizesFile::Key(1280, 720, 1, 1);
  EXPECT_NE(UiDrawnSizesFile::Text(key).find(key + "\nregular 21\nbold\n"), std::string::npos)
      << "kept for the next start: " << UiDrawnSizesFile::Text(key);
  EXPECT_EQ(UiAtlas::TakeBaked(), nullptr) << "handed over once";
  // ImGui does not own an atlas passed in this way, so baked must outlive the context and frees
  // the atlas when the test ends.
  ImGui::CreateContext(baked.get());
  EXPECT_FALSE(UiRenderer::PrepareAtlas(*ImGui::GetIO().Fonts, 1.f)) << "built already";
  glm::vec2 a, b;
  for (const SpriteInfo& sprite : SpriteRegistry::Default().All())
    EXPECT_TRUE(UiAtlas::SpriteUv(sprite.name, a, b)) << sprite.name;
  // The atlas was baked for one pixel a point, so another scale makes it unfit and forces a build.
  EXPECT_TRUE(UiRenderer::PrepareAtlas(*ImGui::GetIO().Fonts, 2.f)) << "a screen of two pixels a point";
  ImGui::DestroyContext();
  UiAtlas::Forget();

  // The window never took it: its fonts are gone with it, and none is handed out.
  UiAtlas::BakeAhead(1.f);
  UiAtlas::DropBaked();
  // A null font is the required answer here, since a pointer kept from the dropped atlas would
  // dangle.
  EXPECT_EQ(UiAtlas::Font(20, false), nullptr);
  EXPECT_FALSE(UiAtlas::SpriteUv(SpriteRegistry::Default().All().front().name, a, b));
  UiAtlas::ForgetDrawnSizes();
}

}  // namespace
}  // namespace tps
