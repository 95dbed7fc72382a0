// Makes every picture of the game into PNG files in one folder, with sprites.json naming them.
//   spritegen --out DIR [--only NAME]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Catalogue.h"

namespace {

// Exit code 2 marks bad arguments, while failures to write return 1.
int Usage() {
  std::fprintf(stderr, "usage: spritegen --out DIR [--only NAME]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, only;
  for (int i = 1; i < argc; ++i) {
    // An option given last without its value fails this test and ends in the usage message.
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
      out = argv[++i];
    else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
      only = argv[++i];
    else
      return Usage();
  }
  if (out.empty()) return Usage();
  auto started = std::chrono::steady_clock::now();

  spritegen::Catalogue catalogue;
  spritegen::AddFlags(catalogue);
  spritegen::AddAvatars(catalogue);
  spritegen::AddWeapons(catalogue);
  spritegen::AddIcons(catalogue);
  spritegen::AddWidgetShapes(catalogue);
  const auto& recipes = catalogue.recipes();

  std::error_code ec;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "spritegen: cannot make %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  // Pictures are independent: paint them on all cores, each thread taking every n-th one.
  std::vector<char> failed(recipes.size(), 0);
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is forced;
  // the upper limit is 8.
  unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    // `t` is copied because the loop changes it while threads start. With 8 threads, number 3
    // paints recipes 3, 11, 19 and so on.
    pool.emplace_back([&, t] {
      for (size_t i = t; i < recipes.size(); i += threads) {
        const spritegen::SpriteRecipe& recipe = recipes[i];
        // Skipped recipes keep `failed` at 0, so with --only the list still names every sprite.
        if (!only.empty() && recipe.name != only) continue;
        spritegen::Raster raster(recipe.width, recipe.height);
        recipe.paint(raster);
        // Each thread writes only its own elements. They are char because vector<bool> packs
        // several flags into one word, and neighbouring writes would then race.
        failed[i] = !raster.SavePng(out + "/" + recipe.name + ".png");
      }
    });
  }
  // All threads must finish before the flags are read below.
  for (std::thread& thread : pool) thread.join();

  nlohmann::json list = nlohmann::json::array();
  for (size_t i = 0; i < recipes.size(); ++i) {
    // The first failure in recipe order ends the run before the list is written.
    if (failed[i]) {
      std::fprintf(stderr, "spritegen: cannot write %s/%s.png\n", out.c_str(), recipes[i].name.c_str());
      return 1;
    }
    const spritegen::SpriteRecipe& r = recipes[i];
    list.push_back({{"name", r.name},
                    {"group", r.group},
                    {"file", r.name + ".png"},
                    {"width", r.width},
                    {"height", r.height},
                    {"border", r.border}});
  }
  // The list is written last: its presence says the folder is complete.
  std::ofstream manifest(out + "/sprites.json");
  manifest << nlohmann::json{{"sprites", list}}.dump(1) << "\n";
  // Catches a file that did not open as well as a failed write, since the stream stays in its
  // failed state.
  if (!manifest) {
    std::fprintf(stderr, "spritegen: cannot write %s/sprites.json\n", out.c_str());
    return 1;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("spritegen: %zu pictures in %.2f s\n", recipes.size(), seconds);
  return 0;
}
