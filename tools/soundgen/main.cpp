// soundgen: makes every sound of the game from the recipes in clips.json. Run by the build; only clips
// whose recipe changed since the last run are made again.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Generators.h"
#include "Manifest.h"
#include "Speech.h"
#include "WavFile.h"

namespace fs = std::filesystem;
using namespace tps::soundgen;

namespace {

// Renders the stale clips of a manifest to WAV files and remembers their stamps for the next run.
// Arguments lead to the manifest, the manifest and the saved stamps to a work list, and worker
// threads pass the items of that list to Make. The workers share an atomic index into the list,
// plus a stamp map and an error list behind one mutex. Stamps are saved after the workers have
// joined, and a clip that failed has none, so the next run tries it again.
constexpr const char* kStampFile = "clips.stamp";

struct Options {
  std::string manifest;
  std::string out;
  int jobs = 0;
  bool force = false;
  bool markdown = false;
  std::vector<std::string> only;
};

const char* kUsage =
    "usage: soundgen --manifest clips.json --out DIR [--jobs N] [--force] [--only NAME]...\n"
    "       soundgen --manifest clips.json --markdown   (prints the clip table for docs/audio.md)\n";

// Gives false for an unknown argument, an option without its value, a missing manifest, or a
// missing output folder unless the table is asked for.
bool ParseArguments(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves the loop's own index on, so the value isn't read as an option: with "--jobs" at 3 it
    // takes argument 4 and the loop goes on at 5.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string text;
    if (a == "--manifest") {
      if (!value(o.manifest)) return false;
    } else if (a == "--out") {
      if (!value(o.out)) return false;
    } else if (a == "--jobs") {
      if (!value(text)) return false;
      // Text that isn't a number becomes 0, which main treats like a missing option and replaces
      // with the hardware's thread count.
      o.jobs = std::atoi(text.c_str());
    } else if (a == "--only") {
      if (!value(text)) return false;
      o.only.push_back(text);
    } else if (a == "--force") {
      o.force = true;
    } else if (a == "--markdown") {
      o.markdown = true;
    } else {
      return false;
    }
  }
  return !o.manifest.empty() && (o.markdown || !o.out.empty());
}

std::map<std::string, std::string> ReadStamps(const fs::path& file) {
  std::map<std::string, std::string> stamps;
  std::ifstream in(file);
  if (!in) return stamps;
  // The false turns parse exceptions off; broken text gives a discarded value, which fails the
  // object test below.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object()) return stamps;  // a damaged stamp file only means everything is made again
  for (auto& [name, stamp] : doc.items())
    if (stamp.is_string()) stamps[name] = stamp.get<std::string>();
  return stamps;
}

bool WriteStamps(const fs::path& file, const std::map<std::string, std::string>& stamps) {
  nlohmann::json doc(stamps);
  // Written beside the target and renamed over it, so an interrupted write leaves the previous
  // stamps in place. The inner block closes the stream before the rename.
  fs::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary);
    out << doc.dump(1) << "\n";
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(temporary, file, ec);
  return !ec;
}

void PrintMarkdown(const Manifest& manifest) {
  std::string group;
  for (const Entry& e : manifest.entries) {
    // A heading is printed whenever the group differs from the entry before, so entries of one
    // group must be adjacent to share a table.
    if (e.group != group) {
      group = e.group;
      std::printf("\n### %s\n\n| Clip | Kind | Rate | How it is made |\n|---|---|---|---|\n", group.c_str());
    }
    std::string names =
        e.firstName == e.lastName ? "`" + e.firstName + "`" : "`" + e.firstName + "` … `" + e.lastName + "`";
    std::string how = e.how;
    // Two lines Go and Stop turn "spoken" into: spoken: "Go", "Stop". The closing quote is added
    // after the loop.
    for (size_t i = 0; i < e.lines.size(); ++i) how += (i == 0 ? ": \"" : "\", \"") + e.lines[i];
    if (!e.lines.empty()) how += "\"";
    std::printf("| %s | %s | %d | %s |\n", names.c_str(), e.kind.c_str(), e.rate, how.c_str());
  }
}

/// Makes one clip and writes it; false with the reason in `error`.
bool Make(const Recipe& r, const std::string& manifest, const fs::path& out, std::string& error) {
  // Runs on a worker thread, where an escaping exception would end the whole program; here it
  // becomes the error text of one clip.
  try {
    // A generator of its own, seeded from the recipe, keeps the samples independent of the thread
    // and the order in which clips are made.
    Rng rng(r.seed);
    Params params(r.params, manifest + ": clip \"" + r.name + "\"");
    Sound sound = Generate(r.kind, params, rng, r.rate);
    for (float s : sound.samples)
      if (!std::isfinite(s)) {
        error = "clip \"" + r.name + "\" came out with invalid samples";
        return false;
      }
    if (sound.samples.empty() || sound.Peak() < 1e-6f) {
      error = "clip \"" + r.name + "\" came out silent";
      return false;
    }
    // A recipe peak of 0 selects the kind's own. Generate has already thrown for an unknown kind,
    // so the look-up finds one here.
    sound.Normalize(r.peak > 0 ? r.peak : FindKind(r.kind)->peak);
    fs::path temporary = out / (r.name + ".wav.tmp");
    if (!WriteWav(temporary.string(), sound, error)) {
      error = temporary.string() + ": " + error;
      return false;
    }
    std::error_code ec;
    fs::rename(temporary, out / (r.name + ".wav"), ec);
    if (ec) error = "cannot write " + (out / (r.name + ".wav")).string() + ": " + ec.message();
    return !ec;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArguments(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  Manifest manifest;
  try {
    manifest = LoadManifest(options.manifest);
  } catch (const ManifestError& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  // Returns before the output folder is touched, which is why --out may be missing in this mode.
  if (options.markdown) {
    PrintMarkdown(manifest);
    return 0;
  }

  auto started = std::chrono::steady_clock::now();
  fs::path out = options.out;
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "soundgen: cannot make the folder %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  std::map<std::string, std::string> old = ReadStamps(out / kStampFile);
  // Points into manifest.recipes, so that vector must not change until the workers are done.
  std::vector<const Recipe*> todo;
  for (const Recipe& r : manifest.recipes) {
    bool asked = options.only.empty() ||
                 std::find(options.only.begin(), options.only.end(), r.name) != options.only.end();
    auto found = old.find(r.name);
    // Needs a matching stamp and the file itself: deleting a WAV is enough to have it made again.
    bool current = found != old.end() && found->second == r.stamp && fs::exists(out / (r.name + ".wav"));
    if (asked && (options.force || !current)) todo.push_back(&r);
  }
  // Looks at the work list, not the manifest, so the speech program isn't needed while the voice
  // clips are up to date.
  bool speaks = std::any_of(todo.begin(), todo.end(), [](const Recipe* r) { return r->kind == "speech"; });
  if (speaks && FindSpeechProgram().empty()) {
    std::fprintf(
        stderr,
        "soundgen: espeak-ng is not installed; it speaks the voice lines. Install the Debian package "
        "espeak-ng (scripts/install-deps does).\n");
    return 1;
  }

  // The slow clips (speech, music) first, so the workers finish together.
  std::stable_sort(todo.begin(), todo.end(), [](const Recipe* a, const Recipe* b) {
    auto weight = [](const Recipe* r) { return r->kind == "speech" || r->kind == "song" ? 0 : 1; };
    return weight(a) < weight(b);
  });
  // Starts from the old stamps of clips still in the manifest. A stale clip left out by --only
  // keeps its old stamp and is still seen as stale next time.
  std::map<std::string, std::string> stamps;
  for (const Recipe& r : manifest.recipes)
    if (auto found = old.find(r.name); found != old.end()) stamps[r.name] = found->second;
  std::mutex lock;
  std::vector<std::string> errors;
  std::atomic<size_t> next{0};
  int jobs =
      options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (int j = 0; j < std::min<int>(jobs, static_cast<int>(todo.size())); ++j)
    workers.emplace_back([&] {
      // The atomic increment hands each index to a single worker; a worker stops at its first
      // index past the end.
      for (size_t i; (i = next++) < todo.size();) {
        std::string error;
        bool made = Make(*todo[i], options.manifest, out, error);
        // Taken after Make, so rendering runs in parallel and just the bookkeeping is serial.
        std::lock_guard guard(lock);
        if (made)
          stamps[todo[i]->name] = todo[i]->stamp;
        else {
          // A forced clip may have had a matching stamp; left in place, it would hide the failure
          // from the next run.
          stamps.erase(todo[i]->name);
          errors.push_back(error);
        }
      }
    });
  for (std::thread& w : workers) w.join();

  // Clips dropped from the manifest go too (only ones this tool made).
  for (const auto& entry : old) {
    const std::string& name = entry.first;
    bool kept = std::any_of(manifest.recipes.begin(), manifest.recipes.end(),
                            [&](const Recipe& r) { return r.name == name; });
    if (!kept) fs::remove(out / (name + ".wav"), ec);
  }
  if (!WriteStamps(out / kStampFile, stamps)) {
    std::fprintf(stderr, "soundgen: cannot write %s\n", (out / kStampFile).c_str());
    return 1;
  }
  for (const std::string& e : errors) std::fprintf(stderr, "soundgen: %s\n", e.c_str());
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // A failed clip adds exactly one error, so 10 clips with 2 errors count as 8 made.
  std::printf("soundgen: made %zu of %zu clips in %.2f s\n", todo.size() - errors.size(),
              manifest.recipes.size(), seconds);
  return errors.empty() ? 0 : 1;
}
