/*
 * Fills one slot of the feed per call and then switches it on. The slot's parts live in parallel
 * lists, so one index picks the holder, both labels and the icon that belong together.
 */
#include "team/KillGuiHandler.h"

#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(KillGuiHandler, Behaviour) {
  using K = KillGuiHandler;
  type.Field("killHolder", &K::killHolder)
      .Field("killBy", &K::killBy)
      .Field("killPerson", &K::killPerson)
      .Field("gunsVectorImage", &K::gunsVectorImage)
      .Field("gunsVector", &K::gunsVector);
  type.Operation("ShowKIllSlide", &K::ShowKIllSlide);
}

namespace {

// Null past the end of the list, so a slot with fewer labels or icons than holders just leaves
// that part out.
template <class T>
T* At(const std::vector<Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

void KillGuiHandler::ShowKIllSlide(std::string killByName, std::string killPersonName, int) {
  size_t slot = 0;
  // With slots 0 and 1 showing and 2 hidden, the line goes to 2.
  for (size_t i = 0; i < 3 && i < killHolder.size(); ++i)
    if (!killHolder[i] || !killHolder[i]->activeSelf()) {
      slot = i;
      break;
    }
  if (Label* by = At(killBy, slot)) by->text = std::move(killByName);
  if (Label* person = At(killPerson, slot)) person->text = std::move(killPersonName);
  if (Image* icon = At(gunsVectorImage, slot); icon && !gunsVector.empty())
    icon->sprite = gunsVector[static_cast<size_t>(Random::Range(0, static_cast<int>(gunsVector.size())))];
  // Shown last, so the line appears with its texts already set.
  if (slot < killHolder.size() && killHolder[slot]) killHolder[slot]->SetActive(true);
}

}  // namespace tps
