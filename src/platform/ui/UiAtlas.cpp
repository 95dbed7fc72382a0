#include "platform/ui/UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include <imgui.h>
#include <imgui_freetype.h>

#include "platform/device/Log.h"
#include "platform/device/RunAhead.h"
#include "platform/ui/SpriteRegistry.h"

#ifndef TPS_UI_FONT_DIR
#define TPS_UI_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace tps {
namespace {

// Point sizes baked, about 1.4 apart: drawing scales a baked size down by at most that. Larger text
// (titles on a big screen) is baked at the size drawn, up to kLargestNoted points.
constexpr float kSizes[] = {14, 20, 28, 40, 56};
constexpr float kLargestNoted = 160;
constexpr int kSizeCount = sizeof(kSizes) / sizeof(kSizes[0]);
// Sizes from here on carry Latin letters only: they are for titles and numbers.
constexpr float kLargeSize = 56;
// A baked size this close above the size asked for is used as it is (whole-pixel glyphs).
constexpr float kSnap = 1.06f;
// Sizes drawn that no baked size fits are baked too, on the next build, up to this many a style.
constexpr size_t kMaxExtraSizes = 12;
constexpr int kMaxTextureSide = 4096;
// Room kept for pictures drawn while the game runs (sprite cameras' portraits), so they go into the
// texture in place rather than costing a rebuild.
constexpr int kSpareSlots = 12;
constexpr int kSpareSide = 128;

// Latin with its supplements, Cyrillic, general punctuation, currency, arrows and stars.
const ImWchar kFullRanges[] = {0x0020, 0x017F, 0x0400, 0x045F, 0x2010, 0x203A, 0x20AC, 0x20AC,
                               0x2122, 0x2122, 0x2190, 0x2193, 0x2605, 0x2606, 0};
const ImWchar kLatinRanges[] = {0x0020, 0x00FF, 0x2026, 0x2026, 0};

struct SpriteSpot {
  int rect = -1;
  glm::vec2 uvMin{0.f}, uvMax{0.f};
};

// A spare slot: its corner in the texture (the framed picture's top left).
struct SpareSlot {
  int rect = -1;
  int x = 0, y = 0;
};

struct AtlasState {
  const ImFontAtlas* atlas = nullptr;
  float pixelScale = 0;
  std::vector<float> sizes[2];         // baked point sizes, ascending: regular, bold
  std::vector<float> extra[2];         // drawn sizes baked beside the fixed ones
  bool extraWanted = false;            // a size was drawn that the atlas lacks
  bool noting = true;                  // FontToDraw notes missing sizes
  bool hasLayout = false;              // a layout was begun since the drawn sizes were forgotten
  size_t layout = 0;                   // its signature
  bool extraFull = false;              // no room left in the texture for drawn sizes
  std::vector<ImFont*> regular, bold;  // one per size
  std::map<std::string, SpriteSpot, std::less<>> sprites;
  const SpriteRegistry* registry = nullptr;  // whose pictures it holds, and as of which change
  unsigned registryVersion = 0;
  std::vector<unsigned char> regularData, boldData;  // the font files while a build reads them
  std::vector<SpareSlot> spare;                      // slots not yet taken
  int width = 0, height = 0;                         // of the texture
  std::vector<UiAtlas::Region> uploads;              // drawn in place since the last TakeUploads
};

AtlasState& State() {
  static AtlasState state;
  return state;
}

// An atlas built ahead on a worker thread (null when its build failed), and what its build had to say.
struct Baked {
  std::unique_ptr<ImFontAtlas> atlas;
  std::string warning;
};

std::future<Baked>& Baking() {
  static std::future<Baked> baking;
  return baking;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return !out.empty();
}

// Copies a sprite into the texture with a one-pixel frame of its own edge pixels, so filtering at its
// border never reads a neighbour.
void Blit(unsigned char* texture, int textureWidth, int x0, int y0, const std::vector<unsigned char>& rgba,
          int w, int h) {
  for (int y = -1; y <= h; ++y) {
    int sy = std::clamp(y, 0, h - 1);
    for (int x = -1; x <= w; ++x) {
      int sx = std::clamp(x, 0, w - 1);
      const unsigned char* src = &rgba[(size_t(sy) * w + sx) * 4];
      unsigned char* dst = &texture[(size_t(y0 + 1 + y) * textureWidth + (x0 + 1 + x)) * 4];
      std::copy(src, src + 4, dst);
    }
  }
}

// Fills `atlas` anew with the fonts at `sizes` (regular, bold) and a rectangle for every picture and
// spare slot; with `state`, notes there what went where.
void AddContents(ImFontAtlas& atlas, const std::vector<float> (&sizes)[2], float pixelScale,
                 const SpriteRegistry& sprites, AtlasState* state) {
  atlas.Clear();
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  const AtlasState& files = State();
  for (int bold = 0; bold < 2; ++bold) {
    const std::vector<unsigned char>& data = bold ? files.boldData : files.regularData;
    for (float size : sizes[bold]) {
      ImFontConfig config;
      config.FontDataOwnedByAtlas = false;  // ImGui copies the bytes
      config.PixelSnapH = true;
      std::snprintf(config.Name, sizeof config.Name, "DejaVu Sans%s %g", bold ? " Bold" : "", size);
      ImFont* font = atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(data.data()),
                                                static_cast<int>(data.size()), size * pixelScale, &config,
                                                size >= kLargeSize ? kLatinRanges : kFullRanges);
      if (state) (bold ? state->bold : state->regular).push_back(font);
    }
  }
  for (const SpriteInfo& sprite : sprites.All()) {
    const int rect = atlas.AddCustomRectRegular(sprite.width + 2, sprite.height + 2);
    if (state) state->sprites[sprite.name].rect = rect;
  }
  if (state) state->spare.assign(kSpareSlots, {});
  for (int i = 0; i < kSpareSlots; ++i) {
    const int rect = atlas.AddCustomRectRegular(kSpareSide + 2, kSpareSide + 2);
    if (state) state->spare[static_cast<size_t>(i)].rect = rect;
  }
}

}  // namespace

bool UiAtlas::DrawnSizesFit(const SpriteRegistry& sprites, float pixelScale) {
  AtlasState& state = State();
  if (state.extra[0].empty() && state.extra[1].empty()) return true;
  if (!ReadFile(RegularFontFile(), state.regularData) || !ReadFile(BoldFontFile(), state.boldData))
    return true;
  std::vector<float> sizes[2];
  for (int bold = 0; bold < 2; ++bold) {
    sizes[bold].assign(std::begin(kSizes), std::end(kSizes));
    sizes[bold].insert(sizes[bold].end(), state.extra[bold].begin(), state.extra[bold].end());
    std::sort(sizes[bold].begin(), sizes[bold].end());
  }
  // Packed, not drawn out in colour: the trial costs the glyphs' rasterising, and the atlas in use stays.
  ImFontAtlas trial;
  AddContents(trial, sizes, std::isfinite(pixelScale) && pixelScale > 0 ? pixelScale : 1.f, sprites, nullptr);
  const bool fits = trial.Build() && trial.TexHeight <= kMaxTextureSide;
  state.regularData = {};
  state.boldData = {};
  if (!fits) {
    SetDrawnSizesFull();
    state.extraWanted = false;
  }
  return fits;
}

std::string UiAtlas::RegularFontFile() {
  return std::string(TPS_UI_FONT_DIR) + "/DejaVuSans.ttf";
}

std::string UiAtlas::BoldFontFile() {
  return std::string(TPS_UI_FONT_DIR) + "/DejaVuSans-Bold.ttf";
}

const float* UiAtlas::Sizes(int& count) {
  count = kSizeCount;
  return kSizes;
}

bool UiAtlas::Build(ImFontAtlas& atlas, const SpriteRegistry& sprites, float pixelScale, std::string& error) {
  Forget();
  AtlasState& state = State();
  pixelScale = std::isfinite(pixelScale) && pixelScale > 0 ? pixelScale : 1.f;
  if (!ReadFile(RegularFontFile(), state.regularData) || !ReadFile(BoldFontFile(), state.boldData)) {
    error = RegularFontFile() + " or " + BoldFontFile() + " cannot be read (install fonts-dejavu-core)";
    return false;
  }
  for (int bold = 0; bold < 2; ++bold) {
    std::vector<float>& sizes = state.sizes[bold];
    sizes.assign(std::begin(kSizes), std::end(kSizes));
    sizes.insert(sizes.end(), state.extra[bold].begin(), state.extra[bold].end());
    std::sort(sizes.begin(), sizes.end());
  }
  AddContents(atlas, state.sizes, pixelScale, sprites, &state);
  state.uploads.clear();
  if (!atlas.Build()) {
    error = "the font atlas could not be built (too large for one texture?)";
    Forget();
    atlas.Clear();
    return false;
  }
  // Phones take textures of 4096 pixels a side; the drawn sizes give way first.
  if (atlas.TexHeight > kMaxTextureSide && (!state.extra[0].empty() || !state.extra[1].empty())) {
    state.extra[0].clear();
    state.extra[1].clear();
    state.extraFull = true;
    return Build(atlas, sprites, pixelScale, error);
  }
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
  // The one-byte copy the colour one was made from is not used again.
  ImGui::MemFree(atlas.TexPixelsAlpha8);
  atlas.TexPixelsAlpha8 = nullptr;
  for (const SpriteInfo& sprite : sprites.All()) {
    SpriteSpot& spot = state.sprites[sprite.name];
    const ImFontAtlasCustomRect* rect = atlas.GetCustomRectByIndex(spot.rect);
    std::vector<unsigned char> rgba;
    std::string pixelError;
    if (!rect || !rect->IsPacked() || !sprites.LoadPixels(sprite, rgba, pixelError)) {
      if (!pixelError.empty()) error = pixelError;
      spot.rect = -1;
      continue;
    }
    Blit(pixels, width, rect->X, rect->Y, rgba, sprite.width, sprite.height);
    spot.uvMin = {(rect->X + 1.f) / width, (rect->Y + 1.f) / height};
    spot.uvMax = {(rect->X + 1.f + sprite.width) / width, (rect->Y + 1.f + sprite.height) / height};
  }
  std::erase_if(state.sprites, [](const auto& entry) { return entry.second.rect < 0; });
  for (SpareSlot& slot : state.spare)
    if (const ImFontAtlasCustomRect* rect = atlas.GetCustomRectByIndex(slot.rect); rect && rect->IsPacked()) {
      slot.x = rect->X;
      slot.y = rect->Y;
    } else {
      slot.rect = -1;
    }
  std::erase_if(state.spare, [](const SpareSlot& slot) { return slot.rect < 0; });
  state.width = width;
  state.height = height;
  // ImGui keeps a copy of the font file for every size (about 15 MB in all) to build again from; every
  // build here starts anew from the files. The configurations stay (they name the fonts).
  for (ImFontConfig& config : atlas.ConfigData)
    if (config.FontDataOwnedByAtlas && config.FontData) {
      ImGui::MemFree(config.FontData);
      config.FontData = nullptr;
      config.FontDataSize = 0;
    }
  state.regularData = {};
  state.boldData = {};
  atlas.SetTexID(nullptr);  // the renderer makes the texture anew
  state.atlas = &atlas;
  state.pixelScale = pixelScale;
  state.extraWanted = false;
  state.registry = &sprites;
  state.registryVersion = sprites.version();
  return true;
}

bool UiAtlas::IsBuiltFor(ImFontAtlas& atlas, float pixelScale, bool apartFromDrawnSizes) {
  AtlasState& s = State();
  if (s.atlas != &atlas || s.pixelScale != pixelScale || !atlas.IsBuilt()) return false;
  if (s.extraWanted && !apartFromDrawnSizes) return false;
  // A picture drawn since (a sprite camera's) goes into the texture in place when it has room.
  return !s.registry || s.registry->version() == s.registryVersion || PlaceDrawnPictures(atlas);
}

bool UiAtlas::PlaceDrawnPictures(ImFontAtlas& atlas) {
  AtlasState& s = State();
  std::vector<Region> regions;
  std::vector<std::pair<std::string, SpareSlot>> taken;
  size_t nextSpare = 0;
  for (const SpriteInfo& sprite : s.registry->All()) {
    auto spot = s.sprites.find(sprite.name);
    if (spot != s.sprites.end() && sprite.group != "drawn") continue;
    if (sprite.group != "drawn" || sprite.width > kSpareSide || sprite.height > kSpareSide) return false;
    SpareSlot slot;
    if (spot != s.sprites.end()) {
      // Drawn again: the same place, when it is the same size.
      const glm::vec2 size = (spot->second.uvMax - spot->second.uvMin) * glm::vec2(s.width, s.height);
      if (std::lround(size.x) != sprite.width || std::lround(size.y) != sprite.height) return false;
      slot.x = static_cast<int>(std::lround(spot->second.uvMin.x * s.width)) - 1;
      slot.y = static_cast<int>(std::lround(spot->second.uvMin.y * s.height)) - 1;
    } else {
      if (nextSpare >= s.spare.size()) return false;
      slot = s.spare[nextSpare++];
      taken.emplace_back(sprite.name, slot);
    }
    Region region{slot.x, slot.y, sprite.width + 2, sprite.height + 2, {}};
    std::vector<unsigned char> rgba;
    std::string error;
    if (!s.registry->LoadPixels(sprite, rgba, error)) return false;
    region.rgba.resize(static_cast<size_t>(region.width) * region.height * 4);
    Blit(region.rgba.data(), region.width, 0, 0, rgba, sprite.width, sprite.height);
    regions.push_back(std::move(region));
  }
  for (const auto& [name, slot] : taken) {
    SpriteSpot& spot = s.sprites[name];
    spot.rect = slot.rect;
    const SpriteInfo* sprite = nullptr;
    for (const SpriteInfo& info : s.registry->All())
      if (info.name == name) sprite = &info;
    spot.uvMin = {(slot.x + 1.f) / s.width, (slot.y + 1.f) / s.height};
    spot.uvMax = {(slot.x + 1.f + sprite->width) / s.width, (slot.y + 1.f + sprite->height) / s.height};
  }
  s.spare.erase(s.spare.begin(), s.spare.begin() + static_cast<long>(nextSpare));
  // Before the first upload the pixels are still ImGui's; after it they go to the texture.
  for (Region& region : regions) {
    if (atlas.TexPixelsRGBA32) {
      auto* texels = reinterpret_cast<unsigned char*>(atlas.TexPixelsRGBA32);
      for (int y = 0; y < region.height; ++y)
        std::copy_n(&region.rgba[static_cast<size_t>(y) * region.width * 4], region.width * 4,
                    &texels[(static_cast<size_t>(region.y + y) * s.width + region.x) * 4]);
    } else {
      s.uploads.push_back(std::move(region));
    }
  }
  s.registryVersion = s.registry->version();
  return true;
}

std::vector<UiAtlas::Region> UiAtlas::TakeUploads() {
  return std::exchange(State().uploads, {});
}

void UiAtlas::Forget() {
  AtlasState& state = State();
  state.atlas = nullptr;
  state.pixelScale = 0;
  for (auto& sizes : state.sizes) sizes.clear();
  state.regular.clear();
  state.bold.clear();
  state.sprites.clear();
}

std::vector<float> UiAtlas::DrawnSizes(bool bold) {
  return State().extra[bold ? 1 : 0];
}

std::vector<float> UiAtlas::BakedDrawnSizes(bool bold) {
  const AtlasState& state = State();
  const std::vector<float>& baked = state.sizes[bold ? 1 : 0];
  std::vector<float> sizes;
  for (float size : state.extra[bold ? 1 : 0])
    if (std::find(baked.begin(), baked.end(), size) != baked.end()) sizes.push_back(size);
  return sizes;
}

void UiAtlas::AddDrawnSizes(bool bold, const std::vector<float>& points) {
  std::vector<float>& extra = State().extra[bold ? 1 : 0];
  for (float size : points)
    if (std::isfinite(size) && size > 0 && size <= kLargestNoted && extra.size() < kMaxExtraSizes &&
        std::find(extra.begin(), extra.end(), size) == extra.end())
      extra.push_back(size);
}

bool UiAtlas::DrawnSizesFull() {
  return State().extraFull;
}

void UiAtlas::SetDrawnSizesFull() {
  for (auto& extra : State().extra) extra.clear();
  State().extraFull = true;
}

void UiAtlas::ForgetDrawnSizes() {
  for (auto& extra : State().extra) extra.clear();
  State().extraWanted = false;
  State().extraFull = false;
  State().hasLayout = false;
  State().noting = true;
}

void UiAtlas::BakeAhead(float pixelScale) {
  DropBaked();
  // The list of pictures is read here, where a bad one may be logged; the worker only reads pixels.
  const SpriteRegistry& sprites = SpriteRegistry::Default();
  Baking() = RunAhead([&sprites, pixelScale] {
    Baked baked{std::make_unique<ImFontAtlas>(), {}};
    if (!Build(*baked.atlas, sprites, pixelScale, baked.warning)) baked = {};
    return baked;
  });
}

std::unique_ptr<ImFontAtlas> UiAtlas::TakeBaked() {
  if (!Baking().valid()) return nullptr;
  Baked baked = Baking().get();
  if (!baked.warning.empty()) Log::Warning("ui: " + baked.warning);
  return std::move(baked.atlas);
}

void UiAtlas::DropBaked() {
  if (!Baking().valid()) return;
  Baking().get();
  Forget();
}

ImFont* UiAtlas::Font(float points, bool bold) {
  const AtlasState& state = State();
  const std::vector<ImFont*>& fonts = bold ? state.bold : state.regular;
  const std::vector<float>& sizes = state.sizes[bold ? 1 : 0];
  if (fonts.empty()) return nullptr;
  for (size_t i = 0; i < sizes.size(); ++i)
    if (sizes[i] * kSnap >= points) return fonts[i];
  return fonts.back();
}

ImFont* UiAtlas::FontToDraw(float points, bool bold) {
  ImFont* font = Font(points, bold);
  AtlasState& state = State();
  if (!font || !state.noting || !std::isfinite(points) || points <= 0) return font;
  // The font's own size is in pixels; so is the grid the glyphs should sit on.
  const float scale = state.pixelScale > 0 ? state.pixelScale : 1.f;
  const float baked = font->FontSize / scale;
  const bool fits = baked <= points * kSnap && baked * kSnap >= points;
  if (fits || (baked < points && points > kLargestNoted)) return font;
  std::vector<float>& extra = state.extra[bold ? 1 : 0];
  const float wanted = std::max(1.f, std::round(points * scale)) / scale;
  if (!state.extraFull && extra.size() < kMaxExtraSizes &&
      std::find(extra.begin(), extra.end(), wanted) == extra.end()) {
    extra.push_back(wanted);
    state.extraWanted = true;
  }
  return font;
}

void UiAtlas::BeginLayout(size_t signature) {
  AtlasState& state = State();
  state.noting = !state.hasLayout || signature != state.layout;
  state.layout = signature;
  state.hasLayout = true;
}

void UiAtlas::SetNotingSizes(bool noting) {
  State().noting = noting;
}

int UiAtlas::BakedSizeCount(bool bold) {
  return static_cast<int>(State().sizes[bold ? 1 : 0].size());
}

bool UiAtlas::SpriteUv(std::string_view name, glm::vec2& uvMin, glm::vec2& uvMax) {
  auto it = State().sprites.find(name);
  if (it == State().sprites.end()) return false;
  uvMin = it->second.uvMin;
  uvMax = it->second.uvMax;
  return true;
}

}  // namespace tps
