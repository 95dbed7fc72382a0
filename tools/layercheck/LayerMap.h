#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace layercheck {

/// Where a file stands, lowest first. A file may include files of its own layer and of the layers below;
/// backends stand side by side and include only themselves and the kernel.
enum class Layer { Kernel, Backend, Kit, Game, Tools, Tests };

struct Place {
  Layer layer = Layer::Tests;
  /// The backend's name, for a file of a backend.
  std::string backend;
};

/// Sorts the files of a checkout into layers by their folder, and third-party headers to the backend
/// whose library ships them. The kernel's folders and the backends' come from the build (the top CMake
/// file and the facility files: `window=platform/window,platform/ui`); a folder of src/platform that is
/// neither kernel nor backend is an error, so a new engine folder has to be given a place.
class LayerMap {
 public:
  /// Adds `spec`, written `name=folder,folder`; false when it is malformed.
  bool AddBackend(const std::string& spec);
  /// Adds the kernel's folders, written `folder,folder`.
  bool AddKernel(const std::string& folders);
  /// The place of `path` (relative to the checkout, with '/'); none for a folder of src/platform that
  /// no layer holds.
  std::optional<Place> PlaceOf(const std::string& path) const;
  /// The backend whose library ships the header written `include`; empty for the standard library and
  /// the libraries the kernel offers every layer (GLM, nlohmann-json; SQLite is the store's).
  std::string LibraryBackendOf(const std::string& include) const;

  static const char* NameOf(Layer layer);

 private:
  std::map<std::string, std::string> backendOfFolder_;
  std::vector<std::string> kernelFolders_;
};

}  // namespace layercheck
