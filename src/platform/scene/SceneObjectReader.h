#pragma once
#include <string>
#include <vector>

#include "platform/scene/SceneFieldReader.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileModel.h"

namespace tps {

/// Reads a parsed scene file into declarations. Pass one takes the objects, their ids and components; pass two
/// reads the field values, whose references may point forward to any object of the file.
class SceneObjectReader {
 public:
  using Json = nlohmann::ordered_json;

  SceneObjectReader(SceneFileModel& declaration, SceneFieldReader::ErrorSink error)
      : spec_(declaration), error_(std::move(error)) {}

  /// Reads the whole document, reporting every problem to the error sink.
  void ReadDocument(const Json& doc, SceneFile::Kind kind);

 private:
  void ReadObject(const Json& j, const std::string& pointer, int parent, const std::string& parentPath);
  void ReadComponent(const Json& j, const std::string& pointer, ObjectDecl& object);
  void CheckKeys(const Json& j, const std::string& pointer, const std::vector<std::string>& allowed);
  void ReadString(const Json& j, const char* key, const std::string& pointer, std::string& out);
  void ReadVec3(const Json& j, const char* key, const std::string& pointer, glm::vec3& out);
  void ReadRotation(const Json& j, const std::string& pointer, glm::quat& out);
  /// The object's id (its own, or its path of names) into the file's id table.
  void RegisterId(const Json& j, const std::string& pointer, const std::string& path, int index,
                  std::string& out);

  SceneFileModel& spec_;
  SceneFieldReader::ErrorSink error_;
};

}  // namespace tps
