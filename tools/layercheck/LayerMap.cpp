/*
 * Places a file by comparing the beginning of its path with fixed top folders and with the folder
 * lists handed in beforehand, and matches library headers to backends by the beginning of their
 * names. Both folder lists must be filled before places are asked for, since a src/platform file
 * that matches neither has no place.
 */
#include "LayerMap.h"

#include <array>
#include <sstream>
#include <utility>

namespace layercheck {
namespace {

// The header names each backend's libraries ship, by how they begin. Only the backend that links the
// library may write them; everyone else goes through the backend's own interfaces.
const std::array<std::pair<const char*, const char*>, 18> kLibraryHeaders = {{
    {"btBulletDynamicsCommon.h", "physics"},
    {"btBulletCollisionCommon.h", "physics"},
    {"BulletCollision/", "physics"},
    {"BulletDynamics/", "physics"},
    {"LinearMath/", "physics"},
    {"Detour", "navigation"},
    {"Recast", "navigation"},
    {"recastnavigation/", "navigation"},
    {"AL/", "audio"},
    {"sndfile.h", "audio"},
    {"SDL", "window"},
    {"epoxy/", "window"},
    {"imgui", "window"},
    {"backends/imgui_impl", "window"},
    {"stb_image", "window"},
    {"stb/", "window"},
    {"ft2build.h", "window"},
    {"freetype/", "window"},
}};

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

// For "window=platform/window,platform/ui" both folders are stored under "window". An empty name
// or a list without a folder gives false; a folder given twice keeps the later name.
bool LayerMap::AddBackend(const std::string& spec) {
  const auto equals = spec.find('=');
  if (equals == std::string::npos || equals == 0) return false;
  const std::string name = spec.substr(0, equals);
  std::istringstream folders(spec.substr(equals + 1));
  std::string folder;
  bool any = false;
  while (std::getline(folders, folder, ',')) {
    if (folder.empty()) continue;
    // The closing slash keeps "platform/ui" from also claiming "platform/uikit/".
    if (folder.back() != '/') folder += '/';
    backendOfFolder_[folder] = name;
    any = true;
  }
  return any;
}

bool LayerMap::AddKernel(const std::string& folders) {
  std::istringstream list(folders);
  std::string folder;
  while (std::getline(list, folder, ','))
    if (!folder.empty()) kernelFolders_.push_back(folder.back() == '/' ? folder : folder + '/');
  return !kernelFolders_.empty();
}

std::optional<Place> LayerMap::PlaceOf(const std::string& path) const {
  if (StartsWith(path, "tests/") || StartsWith(path, "bench/")) return Place{Layer::Tests, {}};
  if (StartsWith(path, "tools/")) return Place{Layer::Tools, {}};
  if (!StartsWith(path, "src/")) return Place{Layer::Tests, {}};
  // Drops "src/", since the folder lists are written relative to it.
  const std::string inSrc = path.substr(4);
  if (StartsWith(inSrc, "kit/")) return Place{Layer::Kit, {}};
  if (!StartsWith(inSrc, "platform/")) return Place{Layer::Game, {}};
  // The kernel's folders are tried first, so a folder listed for both counts as kernel.
  for (const std::string& folder : kernelFolders_)
    if (StartsWith(inSrc, folder)) return Place{Layer::Kernel, {}};
  // The map is sorted, so of two nested folders the outer one comes first and wins.
  for (const auto& [folder, backend] : backendOfFolder_)
    if (StartsWith(inSrc, folder)) return Place{Layer::Backend, backend};
  return std::nullopt;
}

std::string LayerMap::LibraryBackendOf(const std::string& include) const {
  // The match is on the beginning only: "Detour" covers "DetourNavMesh.h" as well.
  for (const auto& [prefix, backend] : kLibraryHeaders)
    if (StartsWith(include, prefix)) return backend;
  return {};
}

const char* LayerMap::NameOf(Layer layer) {
  switch (layer) {
    case Layer::Kernel:
      return "the engine kernel";
    case Layer::Backend:
      return "an engine backend";
    case Layer::Kit:
      return "the shooter kit";
    case Layer::Game:
      return "the game";
    case Layer::Tools:
      return "the tools";
    case Layer::Tests:
      return "the tests";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace layercheck
