#pragma once
#include <vector>

#include "platform/ui/UiFontMetrics.h"
#include "platform/ui/UiPainter.h"

struct ImDrawList;

namespace tps {

class SpriteRegistry;

/// Paints into an ImGui draw list with the fonts and pictures of UiAtlas (solid colours and ImGui's
/// own font when the atlas was not built).
class ImGuiPainter : public UiPainter {
 public:
  ImGuiPainter(ImDrawList& list, const SpriteRegistry& sprites);
  ~ImGuiPainter() override;

  void Triangles(const UiVertex* vertices, int count, std::string_view sprite, const Color& color) override;
  void Text(glm::vec2 topLeft, std::string_view text, float pixels, bool bold, const Color& color) override;
  void PushClip(const UiScreenRect& rect) override;
  void PopClip() override;
  const UiFontMetrics& Metrics() const override { return metrics_; }
  const SpriteInfo* Sprite(std::string_view name) const override;

 private:
  class AtlasMetrics : public UiFontMetrics {
   public:
    float Advance(char32_t c, float pixels, bool bold) const override;
    float Ascent(float pixels) const override;
    float LineHeight(float pixels) const override;
  };

  ImDrawList& list_;
  const SpriteRegistry& sprites_;
  AtlasMetrics metrics_;
  int clipDepth_ = 0;
};

}  // namespace tps
