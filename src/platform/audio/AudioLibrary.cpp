/*
 * Turns clip names into loaded clips and remembers every answer in one cache shared by the whole
 * process. Find looks there first, then for a WAV and then an Ogg file in the current folder.
 * Failures are remembered too, so a file added after a failed lookup is not seen until Clear or
 * SetDirectory empties the cache.
 */
#include "platform/audio/AudioLibrary.h"

#include <filesystem>
#include <map>

#include "platform/device/Log.h"

#ifndef TPS_GENERATED_AUDIO_DIR
#define TPS_GENERATED_AUDIO_DIR "audio"
#endif

namespace tps {
namespace {

struct LibraryState {
  std::string directory = TPS_GENERATED_AUDIO_DIR;
  // Unknown and unreadable names stay in as null, so each is warned about once.
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
};

// Built on the first call, so it is ready even for a lookup made during static initialization.
LibraryState& State() {
  static LibraryState state;
  return state;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioLibrary::Find(std::string_view name) {
  LibraryState& state = State();
  if (auto found = state.clips.find(name); found != state.clips.end()) return found->second;
  std::string key(name);
  std::string path = (std::filesystem::path(state.directory) / (key + ".wav")).string();
  std::shared_ptr<const AudioClip> clip;
  // With an error code the file checks answer false instead of throwing.
  std::error_code ec;
  // The browser's page holds the clips as Ogg Vorbis.
  if (!std::filesystem::is_regular_file(path, ec)) {
    std::string ogg = (std::filesystem::path(state.directory) / (key + ".ogg")).string();
    // The path changes only when the Ogg file exists, so the warning for a missing clip names the
    // WAV.
    if (std::filesystem::is_regular_file(ogg, ec)) path = std::move(ogg);
  }
  if (!std::filesystem::is_regular_file(path, ec)) {
    Log::Warning("audio: no clip \"" + key + "\" (there is no " + path +
                 "; the clips are made by tools/soundgen from tools/soundgen/clips.json)");
  } else {
    std::string error;
    clip = AudioClip::ReadFile(path, key, error);
    if (!clip)
      Log::Warning("audio: no clip \"" + key + "\" (" + path + " cannot be read: " + error +
                   "; write it again as a 16-bit WAV)");
  }
  state.clips.emplace(std::move(key), clip);
  return clip;
}

const std::string& AudioLibrary::Directory() {
  return State().directory;
}

void AudioLibrary::SetDirectory(std::string directory) {
  State().directory = std::move(directory);
  // Cached answers belong to the old folder. A clip still held elsewhere lives on through its
  // shared pointer.
  Clear();
}

void AudioLibrary::Clear() {
  State().clips.clear();
}

}  // namespace tps
