#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tps {

class Camera;

/// A camera whose picture becomes a UI sprite: the window draws the scene from the Camera on this object
/// (kept disabled, so it is never the main camera) into a `size`-pixel square once, after the object is
/// switched on, and the sprite named `spriteName` shows it from then on (an empty picture before, and in
/// headless runs, which draw nothing). The menu's character portraits are made this way.
class SpriteCamera : public Behaviour {
  TPS_TYPE(SpriteCamera)
 public:
  std::string spriteName;
  int size = 128;

  /// True once the picture was drawn.
  bool isRendered() const { return rendered_; }

  /// The cameras waiting to be drawn, oldest first.
  static std::vector<SpriteCamera*> Waiting();
  /// The waiting cameras to draw now: those whose picture an active Image shows, and with
  /// `spareOne` the oldest of the others too. Pictures nobody shows yet (the store's, behind the
  /// menu) are so drawn one a frame after the first, and never hold a first frame back.
  static std::vector<SpriteCamera*> DueNow(bool spareOne);
  /// The camera it draws from (disabled or not), or null.
  Camera* SourceCamera() const;
  /// The side of the square it is drawn in (size, kept to 8..1024 pixels).
  int Side() const;
  /// The window drew it: `rgba` holds Side() x Side() pixels, top row first.
  void Rendered(const std::vector<unsigned char>& rgba);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool rendered_ = false;
};

}  // namespace tps
