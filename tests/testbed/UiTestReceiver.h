#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace tps {

class Slider;

/// The far end of widget bindings in tests: each operation notes what it got in `journal`
/// ("Count", "TakeInt:3", "TakeText:abc"...), space separated.
class UiTestReceiver : public Behaviour {
  TPS_TYPE(UiTestReceiver)
 public:
  int calls = 0;
  int lastInt = 0;
  float lastFloat = 0;
  std::string lastText;
  bool lastFlag = false;
  std::string journal;

  void Count() { Note("Count"); }
  void TakeInt(int v) { lastInt = v, Note("TakeInt:" + std::to_string(v)); }
  void TakeFloat(float v);
  void TakeText(std::string v) { lastText = v, Note("TakeText:" + v); }
  void TakeFlag(bool v) { lastFlag = v, Note(std::string("TakeFlag:") + (v ? "true" : "false")); }
  /// Notes the slider's object name and value ("TakeSlider:Volume:0.5").
  void TakeSlider(Slider* slider);
  /// Two arguments: "TakeObjectAndInt:NAME:3".
  void TakeObjectAndInt(GameObject* object, int v);
  /// Destroys the receiver's own object at once (a binding that pulls the rug).
  void DestroySelf();

 private:
  void Note(const std::string& entry);
};

}  // namespace tps
