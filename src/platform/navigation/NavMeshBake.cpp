/*
 * Packs keyed navigation tiles into one byte string, unpacks them again, and looks one tile up in
 * a file of them. Encode and Decode must agree field for field: a 20-byte header (magic, format
 * version, Detour version, entry count), then for each entry its key, tile size, checksum and tile
 * bytes. Find decodes the whole file before it compares keys, so damage in one entry makes the
 * lookup Damaged even when the wanted tile is intact.
 */
#include "platform/navigation/NavMeshBake.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include <DetourNavMesh.h>

#include "platform/navigation/NavHash.h"

namespace tps {
namespace {

constexpr char kMagic[8] = {'T', 'P', 'S', 'B', 'A', 'K', 'E', '\n'};
// Raised whenever the layout of the file changes.
constexpr uint32_t kFormatVersion = 1;
// More than any scene holds; a count past it is damage.
constexpr uint32_t kMaxEntries = 64;
constexpr uint64_t kMaxTileBytes = 256ull << 20;

uint64_t Checksum(const std::vector<uint8_t>& tile) {
  NavHash hash;
  hash.Add(tile.data(), tile.size());
  return hash.value();
}

// Copies the value's bytes as they lie in memory, so the file takes the byte order of the machine
// that writes it. Callers spell out T to pin the width of the field, whatever size_t is.
template <typename T>
void Put(std::string& out, T value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  out.append(bytes, sizeof value);
}

class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  template <typename T>
  bool Get(T& value) {
    if (bytes_.size() - at_ < sizeof value) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool Get(std::vector<uint8_t>& tile, uint64_t size) {
    // `at_` never passes the end, so this subtraction cannot wrap, while `at_ + size` could with a
    // huge size from a damaged file.
    if (bytes_.size() - at_ < size) return false;
    tile.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
    at_ += size;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  const std::string& bytes_;
  size_t at_ = 0;
};

}  // namespace

std::filesystem::path NavMeshBake::FileFor(const std::filesystem::path& sceneFile) {
  std::filesystem::path file = sceneFile;
  return file.replace_extension(".navmesh");
}

// One entry with a 100-byte tile gives 20 + 24 + 100 = 144 bytes. Decode takes at most kMaxEntries
// entries and no empty tile, so callers keep to that.
std::string NavMeshBake::Encode(const std::vector<Entry>& entries) {
  std::string out(kMagic, sizeof kMagic);
  Put<uint32_t>(out, kFormatVersion);
  Put<uint32_t>(out, DT_NAVMESH_VERSION);
  Put<uint32_t>(out, static_cast<uint32_t>(entries.size()));
  for (const Entry& entry : entries) {
    Put<uint64_t>(out, entry.key);
    Put<uint64_t>(out, entry.tile.size());
    Put<uint64_t>(out, Checksum(entry.tile));
    out.append(reinterpret_cast<const char*>(entry.tile.data()), entry.tile.size());
  }
  return out;
}

bool NavMeshBake::Decode(const std::string& bytes, std::vector<Entry>& entries, std::string& reason) {
  entries.clear();
  Reader in(bytes);
  char magic[sizeof kMagic];
  uint32_t format = 0, detour = 0, count = 0;
  if (!in.Get(magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
    reason = "is not a navigation mesh bake";
    return false;
  }
  // The tiles are in Detour's own binary layout, so a different DT_NAVMESH_VERSION rules a bake
  // out even when kFormatVersion matches.
  if (!in.Get(format) || !in.Get(detour) || format != kFormatVersion || detour != DT_NAVMESH_VERSION) {
    reason = "is from another version (run the build_scenes target)";
    return false;
  }
  if (!in.Get(count) || count > kMaxEntries) {
    reason = "has a bad header";
    return false;
  }
  for (uint32_t i = 0; i < count; ++i) {
    Entry entry;
    uint64_t size = 0, checksum = 0;
    // The three fixed fields are read first because `size` says how many tile bytes follow; it is
    // checked against the limits before anything is copied.
    if (!in.Get(entry.key) || !in.Get(size) || !in.Get(checksum) || size == 0 || size > kMaxTileBytes ||
        !in.Get(entry.tile, size)) {
      reason = "is cut short or has a bad entry " + std::to_string(i + 1);
      return false;
    }
    if (Checksum(entry.tile) != checksum) {
      reason = "is damaged (entry " + std::to_string(i + 1) + " does not match its checksum)";
      return false;
    }
    entries.push_back(std::move(entry));
  }
  if (!in.AtEnd()) {
    reason = "has bytes after its last entry";
    return false;
  }
  return true;
}

NavMeshBake::Lookup NavMeshBake::Find(const std::filesystem::path& file, uint64_t key,
                                      std::vector<uint8_t>& tile, std::string& reason) {
  tile.clear();
  reason.clear();
  std::ifstream in(file, std::ios::binary);
  if (!in) return Lookup::Missing;
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::vector<Entry> entries;
  if (!Decode(bytes.str(), entries, reason)) {
    reason = file.string() + " " + reason;
    return Lookup::Damaged;
  }
  // The first entry with the key wins, and its tile is moved out because the list is dropped on
  // return.
  for (Entry& entry : entries) {
    if (entry.key != key) continue;
    tile = std::move(entry.tile);
    return Lookup::Found;
  }
  return Lookup::Stale;
}

}  // namespace tps
