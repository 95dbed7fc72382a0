#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneFileModel.h"

namespace tps {

class Component;
class GameObject;

/// Reads scene-file field values by the field's declared type, references included; also the small JSON
/// readers the rest of the file format shares.
class SceneFieldReader {
 public:
  using Json = nlohmann::ordered_json;
  /// Receives (JSON pointer, message) for each problem.
  using ErrorSink = std::function<void(const std::string& pointer, const std::string& message)>;

  SceneFieldReader(SceneFileModel& declaration, ErrorSink error) : spec_(declaration), error_(std::move(error)) {}

  /// Fills `field.value` from `field.raw`; references are checked against the file's ids.
  void Read(FieldDecl& field);

  /// The value as built: references become handles of the made objects and components.
  static Value ToValue(const ValueDecl& declaration, const SceneFileModel& file,
                       const std::vector<GameObject*>& objects,
                       const std::vector<std::vector<Component*>>& components);

  /// A JSON integer (or a whole float) that fits an int.
  static bool ReadInt(const Json& j, int& out);
  static bool ReadFloat(const Json& j, float& out);
  /// An array of exactly `count` numbers.
  static bool ReadFloats(const Json& j, size_t count, float* out);
  /// The value as written, shortened for messages.
  static std::string Shown(const Json& j);
  /// A key as a JSON pointer part ('~' and '/' escaped).
  static std::string PointerPart(std::string_view key);
  /// A JSON syntax error as "line L, column C: what (fix)".
  static std::string SyntaxMessage(const std::exception& error);
  /// A did-you-mean over the registered concrete types (that fit `base`, when given).
  static std::string SuggestType(std::string_view typeName, const TypeInfo* base);

 private:
  bool ReadValue(const Json& j, const FieldType& type, const std::string& pointer, ValueDecl& out);
  bool ReadReference(const Json& j, const FieldType& type, const std::string& pointer, ValueDecl& out);
  bool ReadTemplateReference(std::string_view text, const FieldType& type, const std::string& pointer,
                             ValueDecl& out);
  bool Mismatch(const Json& j, const FieldType& type, const std::string& pointer);
  /// The object with that id; -1 (reported) when none or ambiguous.
  int FindObject(std::string_view id, const std::string& pointer);

  SceneFileModel& spec_;
  ErrorSink error_;
};

}  // namespace tps
