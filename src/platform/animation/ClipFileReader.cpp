/*
 * Turns a clip's JSON into an AnimationClip, gathering problems in the shared error list instead
 * of stopping at the first. Fields are read one by one under their JSON pointer, so a bad one is
 * reported in its place while the rest are still read. The caller has to look at the errors,
 * because a clip is returned either way.
 */
#include "platform/animation/ClipFileReader.h"

#include "platform/scene/SceneFieldReader.h"

namespace tps {

AnimationClip ClipFileReader::Read(const AnimationJson::Json& j, std::string name,
                                   std::vector<std::string>& errors) {
  AnimationJson in(errors);
  AnimationClip clip;
  clip.name = std::move(name);
  if (!in.Object(j, "", {"length", "loop", "pose", "params", "bone", "events"})) return clip;
  in.Number(j, "length", "", clip.length, true);
  in.Bool(j, "loop", "", clip.loop);
  in.String(j, "pose", "", clip.pose);
  in.String(j, "bone", "", clip.bone);
  if (auto params = j.find("params"); params != j.end()) {
    if (!params->is_object()) {
      in.Error("/params",
               "expected an object of numbers {\"name\": value}, got " + SceneFieldReader::Shown(*params));
    } else {
      for (const auto& [key, value] : params->items()) {
        float number = 0;
        // A parameter that isn't a number is reported and left out, and the others are still kept.
        if (SceneFieldReader::ReadFloat(value, number))
          clip.params.emplace_back(key, number);
        else
          in.Error("/params/" + SceneFieldReader::PointerPart(key),
                   "expected a number, got " + SceneFieldReader::Shown(value));
      }
    }
  }
  if (auto events = j.find("events"); events != j.end() && in.Array(*events, "/events")) {
    for (size_t i = 0; i < events->size(); ++i) {
      const auto& e = (*events)[i];
      std::string at = "/events/" + std::to_string(i);
      // A refused entry adds no event, but one with a bad time or operation is still added beside
      // its error.
      if (!in.Object(e, at, {"time", "operation", "argument"})) continue;
      AnimationEvent event;
      in.Number(e, "time", at, event.time, true);
      in.String(e, "operation", at, event.operation, true);
      if (auto argument = e.find("argument"); argument != e.end()) {
        int whole = 0;
        // The number's written form picks the type: 1 is stored as an int, 1.0 as a float. A whole
        // number that ReadInt refuses matches no later branch and ends in the error, while null
        // leaves the argument unset.
        if (argument->is_number_integer() && SceneFieldReader::ReadInt(*argument, whole))
          event.argument = whole;
        else if (argument->is_number_float())
          event.argument = argument->get<float>();
        else if (argument->is_string())
          event.argument = argument->get<std::string>();
        else if (!argument->is_null())
          in.Error(at + "/argument",
                   "expected an int, a float or a string, got " + SceneFieldReader::Shown(*argument));
      }
      clip.events.push_back(std::move(event));
    }
  }
  return clip;
}

}  // namespace tps
