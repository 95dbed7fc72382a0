// tps_scenebuilder OUT_DIR [--check]: writes every scene and the build list into OUT_DIR/scenes and the
// templates into OUT_DIR/templates, then bakes the navigation mesh of each scene that has one beside it
// (OUT_DIR/scenes/NAME.navmesh, from the scene as written); with --check it reports the files that
// differ from what the builders make (exit 1).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "MissionTemplates.h"
#include "NavBakes.h"
#include "SceneBuilder.h"
#include "UiObjects.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneWriter.h"

namespace {

// Read as binary, so the comparison sees the exact bytes with no newline conversion. A file that
// can't be opened gives an empty string, which makes a missing output count as different.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Builds all the texts in memory first, then writes or compares them, then bakes and treats the
// bakes the same way. Returns 2 for a missing OUT_DIR, 1 for a failure or for stale files under
// --check, otherwise 0.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tps_scenebuilder OUT_DIR [--check]\n");
    return 2;
  }
  std::filesystem::path scenesDir = std::filesystem::path(argv[1]) / "scenes";
  bool check = argc > 2 && std::string(argv[2]) == "--check";
  std::filesystem::path templatesDir = std::filesystem::path(argv[1]) / "templates";
  // Made under --check too; the directory scan at the end needs the scenes folder to exist.
  std::filesystem::create_directories(scenesDir);
  std::filesystem::create_directories(templatesDir);

  std::vector<std::string> sceneNames;
  nlohmann::json buildList = {{"scenes", nlohmann::json::array()}, {"readAtStart", nlohmann::json::array()}};
  std::vector<std::pair<std::filesystem::path, std::string>> outputs;
  int index = 0;
  for (const tps::build::SceneRecipe& recipe : tps::build::Recipes()) {
    // A fresh world for each recipe, so no object carries over from one scene to the next. The
    // scene is made active before the build, because the recipe is handed only the world.
    tps::World world;
    tps::Scene& scene = world.AddScene(recipe.name, index++);
    world.SetActiveScene(scene);
    recipe.build(world);
    tps::build::BuildToast(world);
    tps::build::BuildRotateNotice(world);
    tps::SceneWriter writer(
        [&world](const tps::GameObject& root) { return tps::build::TemplateNameIn(world, root); });
    // The writer's callback refers to this world, so the text must be made before the iteration
    // ends. Warnings are printed but don't change the exit code.
    outputs.emplace_back(scenesDir / (recipe.name + ".json"), writer.WriteScene(scene));
    for (const std::string& warning : writer.warnings())
      std::fprintf(stderr, "%s: %s\n", recipe.name.c_str(), warning.c_str());
    // Pushed in the same order as the index given to AddScene, so a scene's place in the list
    // equals its index.
    buildList["scenes"].push_back(recipe.name);
    sceneNames.push_back(recipe.name);
    if (recipe.readAtStart) buildList["readAtStart"].push_back(recipe.name);
  }
  for (const tps::build::TemplateRecipe& recipe : tps::build::TemplateRecipes()) {
    tps::World world;
    tps::GameObject* root = recipe.build(world);
    tps::SceneWriter writer(
        [&world](const tps::GameObject& other) { return tps::build::TemplateNameIn(world, other); });
    outputs.emplace_back(templatesDir / (recipe.name + ".json"), writer.WriteTemplate(*root));
    for (const std::string& warning : writer.warnings())
      std::fprintf(stderr, "%s: %s\n", recipe.name.c_str(), warning.c_str());
  }
  outputs.emplace_back(scenesDir / "build.json", buildList.dump(2) + "\n");

  int stale = 0;
  const auto writeOrCheck = [&](const std::filesystem::path& path, const std::string& text) {
    if (check) {
      if (ReadFile(path) != text) {
        std::fprintf(stderr, "%s is not what the scene builders make; run the build_scenes target\n",
                     path.string().c_str());
        ++stale;
      }
      // A stale file still returns true, so the loops go on and report every difference in one
      // run. Only a failed save returns false and stops the program.
      return true;
    }
    if (tps::SceneWriter::SaveFile(path, text)) return true;
    std::fprintf(stderr, "could not write %s\n", path.string().c_str());
    return false;
  };
  // Must come before the bake, which gets only the directory and the scene names and reads the
  // scenes from there. Under --check nothing has been written, so it bakes from the scene files
  // already on disk.
  for (auto& [path, text] : outputs)
    if (!writeOrCheck(path, text)) return 1;

  // Baked from the scenes as the game reads them, so the keys are the ones the game works out.
  std::vector<std::pair<std::filesystem::path, std::string>> bakes;
  std::string error;
  if (!tps::build::BakeNavMeshes(argv[1], sceneNames, bakes, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  for (auto& [path, bytes] : bakes)
    if (!writeOrCheck(path, bytes)) return 1;
  // Looks for leftover bakes, such as that of a scene since removed or renamed. Paths are compared
  // as they are spelled, so the bakes must use the same OUT_DIR/scenes prefix as this scan.
  for (const auto& entry : std::filesystem::directory_iterator(scenesDir)) {
    if (entry.path().extension() != ".navmesh") continue;
    const bool made =
        std::any_of(bakes.begin(), bakes.end(), [&](const auto& bake) { return bake.first == entry.path(); });
    if (made) continue;
    if (check) {
      std::fprintf(stderr, "%s is a bake of no scene the builders make; run the build_scenes target\n",
                   entry.path().string().c_str());
      ++stale;
    } else {
      std::filesystem::remove(entry.path());
    }
  }
  // Only --check raises the count, so a run that wrote everything ends with 0.
  return stale ? 1 : 0;
}
