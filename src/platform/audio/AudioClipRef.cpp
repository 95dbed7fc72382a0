/*
 * Looks the name up in AudioLibrary, and skips the search when it is empty.
 */
#include "platform/audio/AudioClipRef.h"

#include "platform/audio/AudioLibrary.h"

namespace tps {

std::shared_ptr<const AudioClip> AudioClipRef::Get() const {
  if (name_.empty()) return nullptr;
  return AudioLibrary::Find(name_);
}

}  // namespace tps
