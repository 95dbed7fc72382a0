#pragma once
// Small helpers for the stores' parallel lists from scene data: a list may be shorter than another, and
// an entry may be none; both are skipped rather than thrown.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace tps::stores {

template <class T>
const T* Item(const std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[index];
}

template <class T>
T ItemOr(const std::vector<T>& list, int index, T fallback) {
  const T* item = Item(list, index);
  return item ? *item : fallback;
}

inline void SetActive(const GameObjectRef& object, bool active) {
  if (object) object->SetActive(active);
}

inline void SetAllActive(const std::vector<GameObjectRef>& objects, bool active) {
  for (const GameObjectRef& o : objects) SetActive(o, active);
}

inline void SetActiveAt(const std::vector<GameObjectRef>& objects, int index, bool active) {
  if (const GameObjectRef* o = Item(objects, index)) SetActive(*o, active);
}

inline void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace tps::stores
