/*
 * Holds the named materials in one table, filled from a built-in list on first use. Lookups walk
 * the table by name, and Define and Reset change it. Both also raise a version number, by which a
 * caller can tell that values it read earlier may be out of date.
 */
#include "platform/render/MaterialLibrary.h"

#include <utility>

namespace tps {
namespace {

using Table = std::vector<std::pair<std::string, Material>>;

// Each row gives colour, roughness and glow, then optionally a pattern and its size in metres;
// rows that stop at the glow get no pattern. The values go by position, so they depend on the
// order of Material's fields.
Table BuiltIn() {
  return {
      {"Default", {{0.7f, 0.7f, 0.7f, 1.f}, 0.8f, 0.f}},
      {"Skin", {{0.89f, 0.69f, 0.55f, 1.f}, 0.7f, 0.f}},
      {"Skin_Dark", {{0.45f, 0.3f, 0.2f, 1.f}, 0.7f, 0.f}},
      {"Hair_Brown", {{0.3f, 0.18f, 0.1f, 1.f}, 0.9f, 0.f}},
      {"Hair_Black", {{0.08f, 0.07f, 0.07f, 1.f}, 0.8f, 0.f}},
      {"Cloth_Blue", {{0.16f, 0.3f, 0.7f, 1.f}, 0.95f, 0.f}},
      {"Cloth_Red", {{0.72f, 0.14f, 0.12f, 1.f}, 0.95f, 0.f}},
      {"Cloth_Green", {{0.22f, 0.42f, 0.2f, 1.f}, 0.95f, 0.f}},
      {"Cloth_Black", {{0.12f, 0.12f, 0.14f, 1.f}, 0.95f, 0.f}},
      {"Cloth_White", {{0.88f, 0.88f, 0.86f, 1.f}, 0.95f, 0.f}},
      {"Cloth_Khaki", {{0.62f, 0.56f, 0.4f, 1.f}, 0.95f, 0.f}},
      {"Cloth_Olive", {{0.3f, 0.34f, 0.19f, 1.f}, 0.95f, 0.f}},
      {"Cloth_Grey", {{0.42f, 0.43f, 0.45f, 1.f}, 0.95f, 0.f}},
      {"Cloth_Navy", {{0.1f, 0.14f, 0.28f, 1.f}, 0.95f, 0.f}},
      {"Cloth_Tan", {{0.7f, 0.58f, 0.42f, 1.f}, 0.95f, 0.f}},
      {"Cloth_Orange", {{0.85f, 0.42f, 0.12f, 1.f}, 0.95f, 0.f}},
      {"Leather", {{0.24f, 0.16f, 0.1f, 1.f}, 0.7f, 0.f}},
      {"Eye", {{0.05f, 0.045f, 0.045f, 1.f}, 0.2f, 0.f}},
      {"Metal", {{0.55f, 0.57f, 0.6f, 1.f}, 0.3f, 0.f, SurfaceDetail::Planks, 2.4f}},
      {"Metal_Dark", {{0.2f, 0.21f, 0.23f, 1.f}, 0.35f, 0.f}},
      {"Wood", {{0.55f, 0.37f, 0.2f, 1.f}, 0.85f, 0.f, SurfaceDetail::Planks, 1.2f}},
      {"Crate", {{0.66f, 0.48f, 0.26f, 1.f}, 0.85f, 0.f, SurfaceDetail::Planks, 0.8f}},
      {"Concrete", {{0.6f, 0.6f, 0.58f, 1.f}, 0.95f, 0.f, SurfaceDetail::Tiles, 2.f}},
      {"Brick", {{0.62f, 0.3f, 0.22f, 1.f}, 0.95f, 0.f, SurfaceDetail::Bricks, 0.5f}},
      {"Ground", {{0.36f, 0.5f, 0.27f, 1.f}, 1.f, 0.f, SurfaceDetail::Noise, 1.5f}},
      {"Sand", {{0.82f, 0.74f, 0.52f, 1.f}, 1.f, 0.f, SurfaceDetail::Noise, 2.f}},
      {"Snow", {{0.92f, 0.94f, 0.97f, 1.f}, 0.9f, 0.f, SurfaceDetail::Noise, 3.f}},
      {"Asphalt", {{0.24f, 0.24f, 0.26f, 1.f}, 0.95f, 0.f, SurfaceDetail::Grime, 1.f}},
      {"Water", {{0.18f, 0.38f, 0.58f, 1.f}, 0.1f, 0.f}},
      {"Glass", {{0.6f, 0.75f, 0.8f, 1.f}, 0.05f, 0.f}},
      {"Paint", {{1.f, 1.f, 1.f, 1.f}, 0.6f, 0.f}},
      {"Glow", {{1.f, 0.85f, 0.5f, 1.f}, 0.5f, 1.f}},
      {"Glow_Red", {{1.f, 0.2f, 0.15f, 1.f}, 0.5f, 1.f}},
  };
}

unsigned version = 1;

Table& Materials() {
  static Table table = BuiltIn();
  return table;
}

}  // namespace

// The name must match exactly. The pointer leads into the table itself, so do not keep it across a
// Define that adds a name, which may move the entries, or across a Reset.
const Material* MaterialLibrary::Find(std::string_view name) {
  for (const auto& [key, material] : Materials())
    if (key == name) return &material;
  return nullptr;
}

const Material& MaterialLibrary::Get(std::string_view name) {
  const Material* found = Find(name);
  // An unknown name gives the default material. kDefault must therefore stay in the built-in
  // table, as its lookup is dereferenced directly.
  return found ? *found : *Find(kDefault);
}

void MaterialLibrary::Define(std::string_view name, const Material& material) {
  ++version;
  for (auto& [key, existing] : Materials())
    if (key == name) {
      // Overwritten in place, so the entry keeps its position in the table and in Names.
      existing = material;
      return;
    }
  Materials().emplace_back(std::string(name), material);
}

std::vector<std::string> MaterialLibrary::Names() {
  std::vector<std::string> names;
  for (const auto& entry : Materials()) names.push_back(entry.first);
  return names;
}

// Drops the materials added by Define and restores built-in ones it changed. The version goes up
// rather than back to 1, so the reset counts as a change too.
void MaterialLibrary::Reset() {
  ++version;
  Materials() = BuiltIn();
}

unsigned MaterialLibrary::Version() {
  return version;
}

}  // namespace tps
