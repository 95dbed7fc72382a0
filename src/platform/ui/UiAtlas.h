#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

struct ImFont;
struct ImFontAtlas;

namespace tps {

class SpriteRegistry;

/// The UI's fonts and pictures inside ImGui's font atlas, so the window's ImGui renderer uploads them
/// as one texture with its own font and text and pictures draw in one batch. The game's sans-serif
/// face (DejaVu Sans, regular and bold) is baked with FreeType at several sizes, times the screen's
/// pixels per point; text is drawn from the nearest baked size at or above the size asked for (snapped
/// to it when within a few percent). A size drawn that no baked size fits (canvas scaling makes such
/// sizes) is noted and baked at its whole pixel size by the next Build, so text is drawn 1:1 on the
/// pixel grid once the atlas has caught up with the layout: sharp at any canvas scale.
class UiAtlas {
 public:
  /// Adds the fonts and every sprite of `sprites` to `atlas` and builds it; the renderer must upload the
  /// font texture afterwards. False with the reason (missing font file...); ImGui's own font is kept.
  static bool Build(ImFontAtlas& atlas, const SpriteRegistry& sprites, float pixelScale, std::string& error);
  /// Starts building an atlas of the game's pictures for `pixelScale` on a worker thread, so the build
  /// runs while the window and its GL context are made (it needs neither). Nothing else may use the
  /// atlas until TakeBaked or DropBaked.
  static void BakeAhead(float pixelScale);
  /// The atlas BakeAhead built, once it is done, for ImGui's context to use; null when none was started
  /// or its build failed (the first frame then builds one and reports why).
  static std::unique_ptr<ImFontAtlas> TakeBaked();
  /// Waits for an atlas BakeAhead started and nobody took (the window did not open), and forgets it.
  static void DropBaked();
  /// True when Build last ran on this atlas for this pixel scale and no size drawn since is missing.
  /// Pictures drawn since (portraits) are put into room the build kept for them, when they fit.
  /// With `apartFromDrawnSizes`, sizes noted since the build are not counted as missing.
  static bool IsBuiltFor(ImFontAtlas& atlas, float pixelScale, bool apartFromDrawnSizes = false);
  /// A part of the texture to write again: its corner, size and pixels (RGBA, top row first).
  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<unsigned char> rgba;
  };
  /// The parts changed in place since the last call, for the window to write into the uploaded texture.
  static std::vector<Region> TakeUploads();
  /// Forgets the atlas (its ImGui context is going away).
  static void Forget();
  /// Forgets the sizes noted by FontToDraw (the next Build bakes the fixed sizes only).
  static void ForgetDrawnSizes();
  /// The sizes noted by FontToDraw for the style, baked or still wanted; and the same set from
  /// elsewhere (sizes a former run drew, so the first build bakes them), within the usual bounds.
  static std::vector<float> DrawnSizes(bool bold);
  /// Those of them the last Build baked (a size noted since, not yet tried, is not among them).
  static std::vector<float> BakedDrawnSizes(bool bold);
  static void AddDrawnSizes(bool bold, const std::vector<float>& points);
  /// True once the sizes drawn did not fit in the texture beside the fixed ones: text of those sizes is
  /// drawn from the nearest baked size, and no size is noted again. Settable for the same reason.
  static bool DrawnSizesFull();
  static void SetDrawnSizesFull();
  /// Whether the atlas would still fit in a 4096-pixel texture with the sizes noted, tried in an atlas
  /// of its own; when not, they are given up (DrawnSizesFull) and the atlas in use stays as it is, with
  /// no build. True when none is noted.
  static bool DrawnSizesFit(const SpriteRegistry& sprites, float pixelScale);

  /// The baked font for text of `points` size, or null before Build. For measuring.
  static ImFont* Font(float points, bool bold);
  /// The same for drawing: also notes the size for the next Build when no baked size fits it.
  static ImFont* FontToDraw(float points, bool bold);
  /// A rebuild takes tens of milliseconds, so sizes are noted only in the first frame of a new layout
  /// (the renderer tells its `signature`: screen size, canvases, objects), not while text or scales
  /// animate; those fall back to the nearest baked size. SetNotingSizes turns noting on or off.
  static void BeginLayout(size_t signature);
  static void SetNotingSizes(bool noting);
  /// How many sizes the last Build baked for the style.
  static int BakedSizeCount(bool bold);
  /// Where a sprite lies in the atlas texture; false when it is not in it.
  static bool SpriteUv(std::string_view name, glm::vec2& uvMin, glm::vec2& uvMax);
  /// The point sizes baked (times the pixel scale).
  static const float* Sizes(int& count);

  /// The regular and bold font files.
  static std::string RegularFontFile();
  static std::string BoldFontFile();

 private:
  static bool PlaceDrawnPictures(ImFontAtlas& atlas);
};

}  // namespace tps
