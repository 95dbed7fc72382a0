#pragma once
#include <ostream>
#include <string>

namespace tps {

class Object;
class World;

/// The console's looks at the running game: the commands, the component types, the object tree and the
/// fields of one object or component.
class ScenarioConsole {
 public:
  /// The commands of the scenario language, one a line.
  static std::string HelpText();
  /// Every registered component type with its base, sorted by name.
  static void ListTypes(std::ostream& out);
  /// The loaded scenes and their objects as a tree, with each object's components.
  static void ListObjects(const World& world, std::ostream& out);
  /// A component's reflected fields with their values; for an object, its properties and every component.
  static void Fields(Object& target, std::ostream& out);
};

}  // namespace tps
