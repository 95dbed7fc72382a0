#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/app/RefPath.h"
#include "platform/app/ScenarioHost.h"
#include "platform/reflect/Value.h"

namespace tps {

class Component;
class GameObject;
struct TypeInfo;

/// A resolved reference: its value now, and how to write it when it can be written. Write it at once:
/// it holds the place it was read from.
struct RefPlace {
  Value value;
  /// Empty when the place is read-only. False with a reason when the value does not fit.
  std::function<bool(const Value&, std::string& error)> write;
};

enum class ResolveStatus {
  Ok,
  /// The game has nothing there now (a none reference on the way, an index past the end).
  Missing,
  /// The script names something that cannot exist (a field the type lacks, a property of a number).
  Malformed,
};

/// Reads and writes scenario references against a host's world and store. Objects have built-in
/// properties (name, tag, layer, active, activeInHierarchy, position, localPosition, childCount, parent,
/// child) and their components by type name; components have gameObject, enabled, name (their object's)
/// and every reflected field.
class RefResolver {
 public:
  explicit RefResolver(const ScenarioHost& host) : host_(host) {}

  /// Resolves `ref`; on Missing and Malformed, `error` says what and where.
  ResolveStatus Resolve(const RefPath& ref, RefPlace& out, std::string& error) const;
  /// The components of `type` in the loaded scenes in scene order, on active or inactive objects, without
  /// those whose object is being destroyed.
  std::vector<Component*> Instances(const TypeInfo& type) const;

  /// The built-in properties of an object, in the order the console lists them.
  static const std::vector<std::string>& ObjectProperties();
  /// An object's built-in property; false when there is none of that name.
  static bool ObjectProperty(GameObject& object, std::string_view name, RefPlace& out);

 private:
  ResolveStatus Root(const RefPath& ref, RefPlace& out, std::string& error) const;
  ResolveStatus Member(RefPlace& place, const std::string& member, const std::string& where,
                       std::string& error) const;
  static ResolveStatus Item(RefPlace& place, int index, const std::string& where, std::string& error);

  const ScenarioHost& host_;
};

}  // namespace tps
