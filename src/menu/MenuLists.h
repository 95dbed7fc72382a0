#pragma once
// Safe reads from the lists the menu screens are given in the scene: an index from the saved settings
// or a button may lie outside its list, and then nothing is shown rather than anything crashing.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace tps {

/// The item at `index`, or null outside the list.
template <class T>
const T* AtPtr(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

/// The object at `index`, or null outside the list or when it is gone.
inline GameObject* At(const std::vector<GameObjectRef>& list, int index) {
  const GameObjectRef* item = AtPtr(list, index);
  return item ? item->Get() : nullptr;
}

/// The component at `index`, or null outside the list or when it is gone.
template <class C>
C* At(const std::vector<Ref<C>>& list, int index) {
  const Ref<C>* item = AtPtr(list, index);
  return item ? item->Get() : nullptr;
}

/// Sets a label's text when the label is there.
inline void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace tps
