#pragma once
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Label;

/// A short message that comes up over everything and goes by itself: `panel` shows `label` with the
/// text for `seconds` of real time (so it also runs on stopped screens). One a scene; a newer message
/// takes the place of the one showing.
class Toast : public Behaviour {
  TPS_TYPE(Toast)
 public:
  GameObjectRef panel;
  Ref<Label> label;
  float seconds = 2.5f;

  /// Shows `text` on the loaded scenes' toast (logs `toast: TEXT` either way).
  static void Show(std::string_view text);
  /// Opens a web link in the browser and says in a toast whether it could: a button that opens a page
  /// is never silent where no browser opens.
  static void OpenLink(std::string_view link);

  void ShowText(std::string_view text);
  void Update() override;

 private:
  double hideAt_ = 0;
};

}  // namespace tps
