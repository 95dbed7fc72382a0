// tps_scenebuilder OUT_DIR [--check]: writes every scene and the build list into OUT_DIR/scenes and the
// templates into OUT_DIR/templates, or with --check reports the files that differ from what the builders
// make (exit 1).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "MissionTemplates.h"
#include "SceneBuilder.h"
#include "UiObjects.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneWriter.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tps_scenebuilder OUT_DIR [--check]\n");
    return 2;
  }
  std::filesystem::path scenesDir = std::filesystem::path(argv[1]) / "scenes";
  bool check = argc > 2 && std::string(argv[2]) == "--check";
  std::filesystem::path templatesDir = std::filesystem::path(argv[1]) / "templates";
  std::filesystem::create_directories(scenesDir);
  std::filesystem::create_directories(templatesDir);

  nlohmann::json buildList = {{"scenes", nlohmann::json::array()}, {"readAtStart", nlohmann::json::array()}};
  std::vector<std::pair<std::filesystem::path, std::string>> outputs;
  int index = 0;
  for (const tps::build::SceneRecipe& recipe : tps::build::Recipes()) {
    tps::World world;
    tps::Scene& scene = world.AddScene(recipe.name, index++);
    world.SetActiveScene(scene);
    recipe.build(world);
    tps::build::BuildToast(world);
    tps::build::BuildRotateNotice(world);
    tps::SceneWriter writer(
        [&world](const tps::GameObject& root) { return tps::build::TemplateNameIn(world, root); });
    outputs.emplace_back(scenesDir / (recipe.name + ".json"), writer.WriteScene(scene));
    for (const std::string& warning : writer.warnings())
      std::fprintf(stderr, "%s: %s\n", recipe.name.c_str(), warning.c_str());
    buildList["scenes"].push_back(recipe.name);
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
  for (auto& [path, text] : outputs) {
    if (check) {
      if (ReadFile(path) != text) {
        std::fprintf(stderr, "%s is not what the scene builders make; run the build_scenes target\n",
                     path.string().c_str());
        ++stale;
      }
    } else if (!tps::SceneWriter::SaveFile(path, text)) {
      std::fprintf(stderr, "could not write %s\n", path.string().c_str());
      return 1;
    }
  }
  return stale ? 1 : 0;
}
