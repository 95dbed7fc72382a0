#include "platform/ui/UiRenderer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/ui/ImGuiPainter.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSelectable.h"

namespace tps {

bool UiRenderer::PrepareAtlas(ImFontAtlas& atlas, float pixelScale) {
  static bool failed = false;
  if (failed || UiAtlas::IsBuiltFor(atlas, pixelScale)) return false;
  // Sizes drawn that would not fit are found out without building the atlas in use twice.
  if (UiAtlas::IsBuiltFor(atlas, pixelScale, true) &&
      !UiAtlas::DrawnSizesFit(SpriteRegistry::Default(), pixelScale))
    return false;
  std::string error;
  if (!UiAtlas::Build(atlas, SpriteRegistry::Default(), pixelScale, error)) {
    failed = true;
    Log::Error("ui: " + error + "; text uses ImGui's own font and pictures show as plain colour");
    return true;
  }
  if (!error.empty()) Log::Warning("ui: " + error);
  return true;
}

void UiRenderer::Draw(ImDrawList* drawList, glm::vec2 screenSize) {
  if (!drawList) return;
  static UiLayout layout;  // its storage is reused frame after frame
  layout.Rebuild(screenSize);
  // A new screen size or a different set of canvases and objects is a new layout: its text sizes are
  // noted for the atlas in its first frame. Animated text sizes later fall back to the nearest baked
  // size instead of costing a rebuild each.
  size_t signature = std::hash<float>{}(screenSize.x) ^ (std::hash<float>{}(screenSize.y) << 1) ^
                     (layout.nodes().size() << 7);
  const Canvas* last = nullptr;
  for (const UiNode& node : layout.nodes())
    if (node.canvas != last) {
      last = node.canvas;
      signature = signature * 1099511628211u ^ std::hash<const void*>{}(last);
    }
  UiAtlas::BeginLayout(signature);
  ImGuiPainter painter(*drawList, SpriteRegistry::Default());
  Paint(painter, layout);
  UiAtlas::SetNotingSizes(false);
}

void UiRenderer::Paint(UiPainter& painter, const UiLayout& layout) {
  // Tints first: a selectable may tint a graphic drawn before it. The last selectable to name a
  // graphic wins; the list is sorted by graphic, keeping that order, and its storage reused.
  using Tint = std::pair<const UiGraphic*, Color>;
  static std::vector<Tint> tints;
  tints.clear();
  for (const UiNode& node : layout.nodes())
    for (const UiBehaviour* widget : layout.Widgets(node))
      if (const UiSelectable* selectable = UiCast<UiSelectable>(widget))
        if (const UiGraphic* graphic = selectable->TargetGraphic())
          tints.emplace_back(graphic, selectable->CurrentTint());
  auto byGraphic = [](const Tint& a, const Tint& b) {
    return std::less<const UiGraphic*>{}(a.first, b.first);
  };
  std::stable_sort(tints.begin(), tints.end(), byGraphic);
  const Color white{1, 1, 1, 1};
  auto tintOf = [&](const UiBehaviour* widget) {
    const UiGraphic* graphic = UiCast<UiGraphic>(widget);
    if (!graphic || tints.empty()) return white;
    auto it = std::upper_bound(tints.begin(), tints.end(), Tint{graphic, white}, byGraphic);
    return it != tints.begin() && std::prev(it)->first == graphic ? std::prev(it)->second : white;
  };

  UiScreenRect screen{0, 0, layout.screenSize().x, layout.screenSize().y};
  UiScreenRect clip = screen;
  bool clipped = false;
  for (const UiNode& node : layout.nodes()) {
    if (node.clip != clip) {
      if (clipped) painter.PopClip();
      clipped = node.clip != screen;
      if (clipped) painter.PushClip(node.clip);
      clip = node.clip;
    }
    if (node.alpha <= 0) continue;
    for (const UiBehaviour* widget : layout.Widgets(node)) widget->Draw(painter, node, tintOf(widget));
  }
  if (clipped) painter.PopClip();
  for (const UiLayout::Overlay& overlay : layout.overlays())
    overlay.owner->DrawOverlay(painter, layout.nodes()[overlay.node]);
}

}  // namespace tps
