/*
 * Hands out pooled text anchors, one pool per type, and starts numbers on them. Both ways of
 * showing a number take an anchor from TakeAnchor, activate it and call Begin with the type's
 * style; the variant with a parent moves the anchor there first. An anchor whose object is
 * inactive counts as free, so no call is needed to give one back. Pools, styles and counts all use
 * the same five slots.
 */
#include "platform/ui/CombatTextOverlay.h"

#include <algorithm>
#include <string>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiRect.h"

namespace tps {
namespace {

size_t Slot(CombatTextType type) {
  const int index = static_cast<int>(type);
  // A number outside 0..4 falls back to slot 0, so a type of 7 from the scene or console can't
  // index past the arrays.
  return index >= 0 && index < 5 ? static_cast<size_t>(index) : 0;
}

}  // namespace

TPS_REFLECT(CombatTextOverlay, Behaviour) {
  using S = CombatTextOverlay;
  type.Field("poolLimit", &S::poolLimit)
      .Operation("Show", &S::Show)
      .Operation("ShowCombatText", &S::ShowCombatTextByName)
      .Property("showing", &S::ShowingCount);
}

const CombatTextStyle& CombatTextOverlay::StyleOf(CombatTextType type) {
  // The rows must stay in the order of the enum's values, because Slot uses the value as the
  // index.
  static const CombatTextStyle styles[5] = {
      {{1.f, 1.f, 1.f, 1.f}, 38, 1.15f, 0.9f, 70, true, ""},       // unset
      {{0.72f, 0.74f, 0.78f, 1.f}, 32, 1.f, 0.8f, 45, false, ""},  // miss: small, grey, drifts
      {{1.f, 0.93f, 0.55f, 1.f}, 40, 1.25f, 0.9f, 70, true, ""},   // hit
      {{1.f, 0.32f, 0.16f, 1.f}, 58, 1.6f, 1.1f, 95, true, ""},    // critical: large, red, a big pop
      {{0.45f, 1.f, 0.5f, 1.f}, 40, 1.15f, 1.f, 80, true, "+"},    // heal
  };
  return styles[Slot(type)];
}

const std::vector<Ref<CombatTextAnchor>>& CombatTextOverlay::Pool(CombatTextType type) const {
  return pools_[Slot(type)];
}

int CombatTextOverlay::ShowingCount() const {
  int count = 0;
  for (const auto& pool : pools_)
    for (const Ref<CombatTextAnchor>& anchor : pool)
      if (anchor && anchor->gameObject().activeSelf()) ++count;
  return count;
}

CombatTextAnchor& CombatTextOverlay::TakeAnchor(CombatTextType type) {
  auto& pool = pools_[Slot(type)];
  // Anchors can be destroyed from outside, for instance along with a parent they were moved under.
  // Their empty references go first, because the code below uses the entries without checking
  // them.
  std::erase_if(pool, [](const Ref<CombatTextAnchor>& anchor) { return !anchor; });
  CombatTextAnchor* chosen = nullptr;
  for (const Ref<CombatTextAnchor>& anchor : pool)
    if (!anchor->gameObject().activeSelf()) {
      chosen = anchor.Get();
      break;
    }
  // A limit below 1 is read as 1, so the pool has at least one entry here and front() is valid.
  // With a limit of 16 and all 16 running, the next number takes over the front anchor instead of
  // making a 17th.
  if (!chosen && static_cast<int>(pool.size()) >= std::max(1, poolLimit)) {
    chosen = pool.front().Get();  // the oldest: it goes to the back as the newest
    pool.erase(pool.begin());
    pool.emplace_back(chosen);
  }
  if (!chosen) {
    // made_ counts over all types, so no two anchors made by this overlay get the same name.
    GameObject* object = World::Current().CreateGameObject(
        "CombatText" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(++made_), &gameObject());
    object->AddComponent<UiRect>()->SetStretched();
    chosen = object->AddComponent<CombatTextAnchor>();
    pool.emplace_back(chosen);
  }
  GameObject& object = chosen->gameObject();
  // An earlier ShowCombatTextUnder may have left the anchor under another parent, so it comes back
  // to the overlay before it is used again.
  if (object.parent() != &gameObject()) object.SetParent(&gameObject(), false);
  object.SetActive(false);  // a running one starts over
  return *chosen;
}

void CombatTextOverlay::ShowCombatText(GameObject* target, CombatTextType type, int number) {
  if (!target) return;
  CombatTextAnchor& anchor = TakeAnchor(type);
  anchor.gameObject().SetActive(true);
  anchor.Begin(target, type, number, StyleOf(type));
}

void CombatTextOverlay::ShowCombatTextUnder(GameObject* target, CombatTextType type, int number,
                                            GameObject* parent) {
  if (!target) return;
  CombatTextAnchor& anchor = TakeAnchor(type);
  // Without a parent the anchor stays under the overlay, where TakeAnchor put it.
  if (parent) anchor.gameObject().SetParent(parent, true);
  Log::Info(anchor.gameObject().name + " Name_________");
  anchor.gameObject().SetActive(true);
  anchor.Begin(target, type, number, StyleOf(type));
}

void CombatTextOverlay::Show(GameObject* target, int type, int number) {
  ShowCombatText(target, static_cast<CombatTextType>(type), number);
}

void CombatTextOverlay::ShowCombatTextByName(GameObject* target, int type, int combatNumber,
                                             GameObject* parent) {
  ShowCombatTextUnder(target, static_cast<CombatTextType>(type), combatNumber, parent);
}

}  // namespace tps
