/*
 * Reads the JSON manifest and turns it into recipes to render and entries for the docs table.
 * LoadManifest walks the groups and their clips, lays each variant over its clip's entry, and
 * hashes what shapes the sound into a stamp. Checks run as it goes, so the first mistake throws
 * and no partial manifest is returned. One set of names spans the whole file, so a duplicate is
 * caught even across groups.
 */
#include "Manifest.h"

#include <cstdio>
#include <fstream>
#include <set>

#include "Generators.h"
#include "Params.h"

namespace tps::soundgen {
namespace {

// Raised when every clip must be made again (a change to the shared building blocks).
constexpr int kGeneratorVersion = 1;
// Keys of an entry that are about the clip, not its sound.
const char* const kEntryKeys[] = {"name", "how", "count", "variants"};

// Used for both default seeds and stamps, so changing the constants restamps every clip and gives
// those without a "seed" another sound. Bytes are read as unsigned, so the result doesn't depend
// on whether char is signed.
uint64_t Fnv1a(const std::string& text, uint64_t hash = 1469598103934665603ull) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

bool ValidName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

}  // namespace

Manifest LoadManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ManifestError(path + ": cannot be opened");
  // With exceptions turned off, bad JSON comes back as a discarded value, which lets the error
  // name the manifest's path.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) throw ManifestError(path + ": is not valid JSON");
  if (!doc.is_object() || !doc.contains("groups") || !doc["groups"].is_array())
    throw ManifestError(path + ": should be {\"groups\": [{\"group\": ..., \"clips\": [...]}]}");
  Manifest manifest;
  std::set<std::string> names;
  for (const nlohmann::json& group : doc["groups"]) {
    Params g(group, path);
    std::string groupName = g.Str("group", "");
    if (groupName.empty()) g.Fail("every group needs a \"group\" name");
    int groupRate = static_cast<int>(g.Num("rate", 44100));
    const nlohmann::json& clips = g.Array("clips");
    for (size_t index = 0; index < clips.size(); ++index) {
      const nlohmann::json& entry = clips[index];
      std::string where = path + ": group \"" + groupName + "\", clip " + std::to_string(index + 1);
      if (!entry.is_object()) throw ManifestError(where + ": should be an object");
      Params e(entry, where);
      std::string name = e.Str("name", "");
      if (!ValidName(name)) e.Fail("\"name\" is lower-case letters, digits and '_', not \"" + name + "\"");
      where = path + ": clip \"" + name + "\"";
      // From here on messages place the clip by its name; until that was checked, only its
      // position in the group could be given.
      Params ep(entry, where);
      std::string kindName = ep.Str("kind", "");
      const Kind* kind = FindKind(kindName);
      if (!kind) ep.Fail("there is no kind \"" + kindName + "\"");
      std::string how = ep.Str("how", "");
      if (how.empty()) ep.Fail("needs \"how\": a few words on how it is made, for the docs");
      int rate = static_cast<int>(ep.Num("rate", groupRate));
      // A group's rate is just a default for its clips, so it is checked here, once a clip's own
      // rate has had its say.
      if (rate != 44100 && rate != 22050) ep.Fail("\"rate\" is 44100 or 22050");

      const nlohmann::json& variants = ep.Array("variants");
      // A list of variants outranks "count": three variants beside a "count" of 5 make three
      // clips.
      int count = variants.empty() ? static_cast<int>(ep.Num("count", 1)) : static_cast<int>(variants.size());
      if (count < 1 || count > 50) ep.Fail("\"count\" is 1..50");
      // A default seed taken from the name keeps a clip's sound when entries are moved about,
      // while renaming the clip changes it.
      uint64_t seed = ep.Has("seed") ? static_cast<uint64_t>(ep.Num("seed", 0)) : Fnv1a(name);
      for (int i = 0; i < count; ++i) {
        Recipe r;
        r.name = count > 1 ? name + std::to_string(i + 1) : name;
        r.group = groupName;
        r.kind = kindName;
        r.rate = rate;
        r.params = entry;
        // These keys must not reach the stamp: rewording "how" or raising "count" from 3 to 4
        // leaves the first three clips' stamps as they were.
        for (const char* key : kEntryKeys) r.params.erase(key);
        if (!variants.empty()) {
          if (!variants[i].is_object()) ep.Fail("variant " + std::to_string(i + 1) + " should be an object");
          // Top-level keys of the variant replace the entry's, and nested values are replaced
          // whole rather than merged.
          r.params.update(variants[i]);
        }
        // The first clip keeps the base seed and the third gets 15838 more, so adding a clip at
        // the end leaves the earlier seeds alone.
        r.seed = seed + 7919ull * i;
        r.peak = static_cast<float>(Params(r.params, where).Num("peak", 0));
        if (!names.insert(r.name).second) ep.Fail("there are two clips named \"" + r.name + "\"");
        // The slashes keep neighbouring numbers apart, so 1 and 12 can't read as 11 and 2. The
        // JSON library keeps object keys sorted, so reordering an entry's keys doesn't change its
        // stamp.
        std::string identity = std::to_string(kGeneratorVersion) + "/" + kindName + "/" +
                               std::to_string(kind->version) + "/" + std::to_string(rate) + "/" +
                               std::to_string(r.seed) + "/" + r.params.dump();
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(identity)));
        r.stamp = hex;
        manifest.recipes.push_back(std::move(r));
      }
      std::vector<std::string> lines;
      // The last count recipes are this clip's. Their text is read after merging, so each variant
      // can add its own line.
      for (size_t i = manifest.recipes.size() - count; i < manifest.recipes.size(); ++i)
        if (const auto& text = manifest.recipes[i].params.find("text");
            text != manifest.recipes[i].params.end())
          if (text->is_string()) lines.push_back(text->get<std::string>());
      Entry doc;
      doc.group = groupName;
      doc.firstName = count > 1 ? name + "1" : name;
      doc.lastName = count > 1 ? name + std::to_string(count) : name;
      doc.kind = kindName;
      doc.how = how;
      doc.rate = rate;
      doc.lines = std::move(lines);
      manifest.entries.push_back(std::move(doc));
    }
  }
  return manifest;
}

}  // namespace tps::soundgen
