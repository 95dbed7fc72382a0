/*
 * Writes text views of the running game for a person at the console: the command list, the
 * component types, the scenes as a tree, and one object or component in detail. HelpText returns
 * its text, while the other calls write to the caller's stream. No state is kept between calls, so
 * they need no order and read the types and the world afresh. ListObjects recurses through Tree,
 * and Fields sends components through ComponentFields, so a component's fields look the same alone
 * as under its object, apart from the indent.
 */
#include "platform/app/ScenarioConsole.h"

#include <algorithm>
#include <vector>

#include "platform/app/RefResolver.h"
#include "platform/core/World.h"

namespace tps {
namespace {

// Takes `enabled` from its accessor, then the rest from the type's reflected fields. The caller's
// indent sets the nesting: two spaces for a component asked for alone, four below its object.
void ComponentFields(const Component& c, const std::string& indent, std::ostream& out) {
  out << indent << "enabled = " << (c.enabled() ? "true" : "false") << "\n";
  for (const FieldInfo* f : c.Type().AllFields())
    out << indent << f->name << ": " << f->type.Describe() << (f->readOnly() ? " (read-only)" : "") << " = "
        << f->get(c).ToString() << "\n";
}

// Prints the object before its children and goes one level deeper for them: depth 0 is indented by
// 2 * 0 + 2 = 2 spaces, a grandchild by 6. The mark comes from activeSelf, so a child under an
// inactive parent goes unmarked while its own flag is on.
void Tree(const GameObject& g, int depth, std::ostream& out) {
  out << std::string(2 * depth + 2, ' ') << g.name;
  if (!g.components().empty()) {
    out << " [";
    for (size_t i = 0; i < g.components().size(); ++i)
      out << (i ? ", " : "") << g.components()[i]->Type().name;
    out << "]";
  }
  if (!g.activeSelf()) out << " (inactive)";
  out << "\n";
  for (auto& child : g.children()) Tree(*child, depth + 1, out);
}

}  // namespace

std::string ScenarioConsole::HelpText() {
  return "data fresh                      empty saved settings\n"
         "pref set KEY VALUE              save a value: 12 an int, 1.5 a float, \"x\" a string\n"
         "load SCENE | load #N            load a scene by name or build index as the only scene\n"
         "step N                          run N frames of 1/60 s\n"
         "wait SECONDS                    run frames of 1/60 s until that much time has passed\n"
         "call REF OPERATION [ARG...]     call an operation by name\n"
         "set REF VALUE                   write a field or property\n"
         "tap REF                         press a button as a player would\n"
         "press REF | release REF         hold a button down, let it go\n"
         "click REF | touch REF [down|up] the mouse or a finger at the middle of the object's box\n"
         "pad click REF                   the pad steers its cursor there and presses A\n"
         "key NAME down|up, mouse down|up X Y, pad BUTTON down|up, pad stick|trigger SIDE VALUES\n"
         "expect REF OP VALUE             OP: == != < <= > >= (floats within 1e-5)\n"
         "expect log [not] contains \"T\"   look for a line of the log\n"
         "log clear                       forget the log's lines\n"
         "now DATE-TIME                   fix the clock: 2026-12-23T10:30:00\n"
         "print REF | REF                 show a value\n"
         "fields REF                      a component's fields, or an object's properties and components\n"
         "list types | list objects       the component types; the loaded scenes as a tree\n"
         "help | quit\n"
         "REF: @Type /Root/Child pref:KEY time.timeScale scene.active count(@Type) count(REF)\n"
         "     distance(REF, REF) (metres between objects or points), then\n"
         "     .field .property [index] .Type (a component of an object)\n"
         "VALUE: 12 -3 1.5 1e-5 true false none \"text\" (1, 2, 3), or a REF\n";
}

void ScenarioConsole::ListTypes(std::ostream& out) {
  std::vector<const TypeInfo*> types = TypeInfo::All();
  // The vector is a local copy, so sorting it leaves the order of the type registry alone.
  std::sort(types.begin(), types.end(), [](auto* a, auto* b) { return a->name < b->name; });
  for (const TypeInfo* t : types) {
    out << t->name;
    if (t->base) out << " : " << t->base->name;
    out << "\n";
  }
}

void ScenarioConsole::ListObjects(const World& world, std::ostream& out) {
  for (auto& scene : world.Scenes()) {
    out << "scene " << scene->name();
    if (scene.get() == world.ActiveScene()) out << " (active)";
    out << "\n";
    for (auto& root : scene->roots()) Tree(*root, 0, out);
  }
}

void ScenarioConsole::Fields(Object& target, std::ostream& out) {
  if (auto* c = dynamic_cast<Component*>(&target)) {
    out << c->Describe() << "\n";
    ComponentFields(*c, "  ", out);
    return;
  }
  // The cast is unchecked: a target that is not a Component must be a GameObject.
  auto& g = static_cast<GameObject&>(target);
  out << g.Path() << "\n";
  for (const std::string& name : RefResolver::ObjectProperties()) {
    // A new place for each property, so no value or writer carries over from the one before.
    RefPlace place;
    RefResolver::ObjectProperty(g, name, place);
    out << "  " << name << " = " << place.value.ToString() << "\n";
  }
  for (auto& c : g.components()) {
    out << "  " << c->Type().name << "\n";
    ComponentFields(*c, "    ", out);
  }
}

}  // namespace tps
