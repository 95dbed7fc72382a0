/*
 * Stores each built tile in a file named after its key and hands it back only if header, length
 * and checksum all agree. Save and Load share one raw header layout, and both find their file
 * through FileFor, so the folder and the on/off switch apply to both. Those two settings are
 * process-wide state.
 */
#include "platform/navigation/NavMeshCache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <unistd.h>

#include <DetourNavMesh.h>

#include "platform/navigation/NavHash.h"

namespace tps {
namespace {

constexpr char kMagic[8] = {'T', 'P', 'S', 'N', 'A', 'V', 'M', '\n'};
// Raised whenever the builder's output for the same input changes.
constexpr uint32_t kFormatVersion = 1;
// A tile this large is not one of ours.
constexpr uint64_t kMaxTileBytes = 256ull << 20;

// Written and read as raw memory, so the order and width of the fields are the file format;
// changing them calls for a new kFormatVersion.
struct Header {
  char magic[8];
  uint32_t format;
  uint32_t detourVersion;
  uint64_t key;
  uint64_t size;
  uint64_t checksum;
};

struct CacheState {
  std::filesystem::path folder;
  bool enabled = true;
};

CacheState& State() {
  static CacheState state;
  return state;
}

// Covers the tile bytes only; the header fields are compared one by one in Load.
uint64_t Checksum(const std::vector<uint8_t>& tile) {
  NavHash hash;
  hash.Add(tile.data(), tile.size());
  return hash.value();
}

std::filesystem::path DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "tps" / "navmesh";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "tps" / "navmesh";
  return std::filesystem::temp_directory_path() / "tps" / "navmesh";
}

}  // namespace

void NavMeshCache::SetFolder(std::filesystem::path folder) {
  State().folder = std::move(folder);
}

// Worked out anew on each call, so a changed folder or environment variable counts from the next
// load or save. A variable set to nothing is treated as unset.
std::filesystem::path NavMeshCache::Folder() {
  if (!State().folder.empty()) return State().folder;
  if (const char* dir = std::getenv("TPS_NAV_CACHE_DIR"); dir && *dir) return dir;
  return DefaultFolder();
}

void NavMeshCache::SetEnabled(bool enabled) {
  State().enabled = enabled;
}

bool NavMeshCache::Enabled() {
  return State().enabled;
}

// The key is padded to 16 hex digits, so 0x2a gives 000000000000002a.navmesh. That is 24
// characters and a terminator, within the 32 of the buffer.
std::filesystem::path NavMeshCache::FileFor(uint64_t key) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
  return Folder() / name;
}

// An empty reason with false means the cache is off or the file could not be opened; a filled one
// means a file was read and refused.
bool NavMeshCache::Load(uint64_t key, std::vector<uint8_t>& tile, std::string& reason) {
  tile.clear();
  reason.clear();
  if (!Enabled()) return false;
  std::filesystem::path path = FileFor(key);
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
      std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) {
    reason = path.string() + " is not a navigation mesh file";
    return false;
  }
  if (header.format != kFormatVersion || header.detourVersion != DT_NAVMESH_VERSION) {
    reason = path.string() + " is from another version";
    return false;
  }
  // The size is bounded before the resize below, so a damaged header cannot ask for a huge
  // allocation. The key test catches a file stored under another key's name.
  if (header.key != key || header.size == 0 || header.size > kMaxTileBytes) {
    reason = path.string() + " has a bad header";
    return false;
  }
  tile.resize(header.size);
  // A short file fails the read, a long one fails the end-of-file test, and changed bytes fail the
  // checksum.
  if (!in.read(reinterpret_cast<char*>(tile.data()), static_cast<std::streamsize>(tile.size())) ||
      in.peek() != std::ifstream::traits_type::eof() || Checksum(tile) != header.checksum) {
    tile.clear();
    reason = path.string() + " is damaged";
    return false;
  }
  return true;
}

bool NavMeshCache::Save(uint64_t key, const std::vector<uint8_t>& tile, std::string& reason) {
  // Switched off counts as success, so callers have no error to report.
  if (!Enabled()) return true;
  std::filesystem::path path = FileFor(key);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    reason = "cannot make " + path.parent_path().string() + ": " + ec.message();
    return false;
  }
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.format = kFormatVersion;
  header.detourVersion = DT_NAVMESH_VERSION;
  header.key = key;
  header.size = tile.size();
  header.checksum = Checksum(tile);
  // Written aside and moved in place, so a reader never sees half a file.
  std::filesystem::path aside = path;
  // The process id keeps two processes saving the same key out of each other's file.
  aside += ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(tile.data()), static_cast<std::streamsize>(tile.size()));
    // A failed write leaves the stream in a failed state, so this one test covers both writes and
    // the flush. The closing brace then closes the file before it is renamed.
    if (!out.flush()) {
      reason = "cannot write " + aside.string();
      out.close();
      std::filesystem::remove(aside, ec);
      return false;
    }
  }
  std::filesystem::rename(aside, path, ec);
  if (ec) {
    reason = "cannot move " + aside.string() + " to " + path.string() + ": " + ec.message();
    // This call overwrites ec, so the message has to be built first.
    std::filesystem::remove(aside, ec);
    return false;
  }
  return true;
}

}  // namespace tps
