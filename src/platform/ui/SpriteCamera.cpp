/*
 * Keeps a queue of cameras whose pictures are drawn into named sprites. OnEnable registers an
 * empty picture and joins the queue, DueNow chooses from it, and Rendered stores the pixels and
 * marks the camera done. A done camera stays queued until it is disabled; Waiting passes over it.
 */
#include "platform/ui/SpriteCamera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRegistry.h"

namespace tps {

TPS_REFLECT(SpriteCamera, Behaviour) {
  type.Field("spriteName", &SpriteCamera::spriteName);
  type.Field("size", &SpriteCamera::size);
  type.Property("isRendered", &SpriteCamera::isRendered);
}

namespace {

std::vector<Ref<SpriteCamera>>& Queue() {
  static std::vector<Ref<SpriteCamera>> queue;
  return queue;
}

int SideOf(int size) {
  // Bounds the pixel buffers as well: 4 becomes 8 and 5000 becomes 1024.
  return std::clamp(size, 8, 1024);
}

}  // namespace

std::vector<SpriteCamera*> SpriteCamera::Waiting() {
  std::vector<SpriteCamera*> waiting;
  for (const Ref<SpriteCamera>& c : Queue())
    if (SpriteCamera* camera = c.Get(); camera && !camera->rendered_) waiting.push_back(camera);
  return waiting;
}

std::vector<SpriteCamera*> SpriteCamera::DueNow(bool spareOne) {
  std::vector<SpriteCamera*> waiting = Waiting();
  if (waiting.empty()) return waiting;
  // Points at the images' own names, so no image may change while this list is in use.
  std::vector<const std::string*> shown;
  for (const Image* image : FindObjectsOfType<Image>())
    if (!image->activeSprite().IsNone()) shown.push_back(&image->activeSprite().name);
  std::vector<SpriteCamera*> due;
  SpriteCamera* spare = nullptr;
  for (SpriteCamera* camera : waiting) {
    const bool isShown = std::any_of(shown.begin(), shown.end(), [camera](const std::string* name) {
      return *name == camera->spriteName;
    });
    if (isShown)
      due.push_back(camera);
    else if (!spare)
      spare = camera;
  }
  // The first unshown camera in queue order, placed after the shown ones.
  if (spareOne && spare) due.push_back(spare);
  return due;
}

int SpriteCamera::Side() const {
  return SideOf(size);
}

Camera* SpriteCamera::SourceCamera() const {
  return gameObject().GetComponent<Camera>();
}

void SpriteCamera::OnEnable() {
  // Switching the object on again has its picture drawn anew.
  rendered_ = false;
  if (spriteName.empty()) return;
  // The name is known at once (an empty picture until drawn), so the images that show it draw nothing
  // rather than warn.
  const int side = SideOf(size);
  // A picture already registered under this name stays visible until the new one arrives.
  if (!SpriteRegistry::Default().Find(spriteName))
    SpriteRegistry::SetDrawnPicture(spriteName, side, side,
                                    std::vector<unsigned char>(static_cast<size_t>(side) * side * 4, 0));
  Queue().push_back(this);
}

void SpriteCamera::OnDisable() {
  // Clears out references to destroyed cameras too.
  std::erase_if(Queue(), [this](const Ref<SpriteCamera>& c) { return !c || c.Get() == this; });
}

void SpriteCamera::Rendered(const std::vector<unsigned char>& rgba) {
  const int side = SideOf(size);
  if (rgba.size() == static_cast<size_t>(side) * side * 4)
    SpriteRegistry::SetDrawnPicture(spriteName, side, side, rgba);
  // Set even when the buffer's size did not match and the old picture was kept, so the camera is
  // not offered again.
  rendered_ = true;
}

}  // namespace tps
