#pragma once

namespace tps {

/// What the renderer spends on a frame: the scene's share of the window's pixels, the sun's shadow map
/// and the per-pixel effects. The game picks one from its quality setting; the renderer takes a new one
/// at its next frame. It holds no GL, so game code may set it.
struct RenderQuality {
  /// The scene's fraction of the window's pixels (0.25..1); 0 keeps the device's own default (less on a
  /// software rasteriser).
  float pixelScale = 0.f;
  /// Texels along a side of the shadow map (256..2048); 0 turns the sun's shadows off.
  int shadowMapSize = 1024;
  /// Procedural patterns on surfaces (slabs, bricks, planks, noise) and the contact shade at walls' feet.
  bool surfaceDetail = true;
  /// Clouds and the sun's disc in the sky.
  bool skyDetail = true;
  /// A second, finer layer of noise in both (about as costly again).
  bool fineDetail = false;
  /// Short-lived particle effects marked `decorative` (impact sparks and dust, hit flashes, the fire and
  /// smoke of explosions); off, they are not sent out at all.
  bool effects = true;

  friend bool operator==(const RenderQuality&, const RenderQuality&) = default;

  static void Set(const RenderQuality& quality);
  static const RenderQuality& Current();
  /// Goes up with every Set that changed something, so the renderer applies it once.
  static unsigned Version();
};

}  // namespace tps
