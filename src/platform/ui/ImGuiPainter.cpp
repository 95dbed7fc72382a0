/*
 * Turns the UI's drawing calls into geometry in an ImGui draw list. The constructor pushes the
 * font texture and the destructor pops it, so drawing happens between the two, and clips must be
 * balanced before the painter goes away. Text is measured through the nested metrics, which scale
 * the font's own figures to the requested pixel size.
 */
#include "platform/ui/ImGuiPainter.h"

#include <algorithm>
#include <cassert>

#include <imgui.h>

#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiAtlas.h"

namespace tps {
namespace {

// Clamping comes before the conversion, so a tint above 1 cannot spill into a neighbouring
// channel; 0.5 becomes 128.
ImU32 Packed(const Color& c) {
  auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

ImFont* FontFor(float pixels, bool bold) {
  if (ImFont* font = UiAtlas::Font(pixels, bold)) return font;
  return ImGui::GetFont();
}

}  // namespace

ImGuiPainter::ImGuiPainter(ImDrawList& list, const SpriteRegistry& sprites) : list_(list), sprites_(sprites) {
  // Pictures live in the font texture.
  list_.PushTextureID(ImGui::GetIO().Fonts->TexID);
}

ImGuiPainter::~ImGuiPainter() {
  assert(clipDepth_ == 0 && "every PushClip needs its PopClip");
  list_.PopTextureID();
}

void ImGuiPainter::Triangles(const UiVertex* vertices, int count, std::string_view sprite,
                             const Color& color) {
  if (count < 3 || color.a <= 0) return;
  glm::vec2 uvMin{0.f}, uvMax{0.f};
  bool textured = !sprite.empty() && UiAtlas::SpriteUv(sprite, uvMin, uvMax);
  // Untextured triangles sample the white pixel, which leaves the vertex colour unchanged.
  // Textured ones map 0..1 into the sprite's part of the atlas: 0.25 within 0.5..0.75 gives
  // 0.5625.
  ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  ImU32 col = Packed(color);
  list_.PrimReserve(count, count);
  for (int i = 0; i < count; ++i) {
    const UiVertex& v = vertices[i];
    ImVec2 uv = textured
                    ? ImVec2(uvMin.x + (uvMax.x - uvMin.x) * v.uv.x, uvMin.y + (uvMax.y - uvMin.y) * v.uv.y)
                    : white;
    // The index goes first because writing the vertex advances _VtxCurrentIdx.
    list_.PrimWriteIdx(static_cast<ImDrawIdx>(list_._VtxCurrentIdx));
    list_.PrimWriteVtx(ImVec2(v.position.x, v.position.y), uv, col);
  }
}

void ImGuiPainter::Text(glm::vec2 topLeft, std::string_view text, float pixels, bool bold,
                        const Color& color) {
  if (text.empty() || color.a <= 0 || pixels <= 0) return;
  ImFont* font = UiAtlas::FontToDraw(pixels, bold);
  list_.AddText(font ? font : ImGui::GetFont(), pixels, ImVec2(topLeft.x, topLeft.y), Packed(color),
                text.data(), text.data() + text.size());
}

void ImGuiPainter::PushClip(const UiScreenRect& rect) {
  // The last argument intersects with the current clip, so a nested clip cannot widen its parent.
  list_.PushClipRect(ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height), true);
  ++clipDepth_;
}

void ImGuiPainter::PopClip() {
  assert(clipDepth_ > 0 && "PopClip without PushClip");
  list_.PopClipRect();
  --clipDepth_;
}

const SpriteInfo* ImGuiPainter::Sprite(std::string_view name) const {
  return sprites_.Find(name);
}

float ImGuiPainter::AtlasMetrics::Advance(char32_t c, float pixels, bool bold) const {
  ImFont* font = FontFor(pixels, bold);
  // Characters above 0xFFFF are measured as the replacement character U+FFFD.
  const ImFontGlyph* glyph = font->FindGlyph(static_cast<ImWchar>(c <= 0xFFFF ? c : 0xFFFD));
  return glyph ? glyph->AdvanceX * pixels / font->FontSize : 0.f;
}

float ImGuiPainter::AtlasMetrics::Ascent(float pixels) const {
  ImFont* font = FontFor(pixels, false);
  return font->Ascent * pixels / font->FontSize;
}

float ImGuiPainter::AtlasMetrics::LineHeight(float pixels) const {
  ImFont* font = FontFor(pixels, false);
  // ImGui's Descent is negative, so subtracting it adds: 15 and -5 give 20.
  return (font->Ascent - font->Descent) * pixels / font->FontSize;
}

}  // namespace tps
