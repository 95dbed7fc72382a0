/*
 * Plays clips on the default OpenAL device by lending a source from a pool to each started voice.
 * Open brings up device and context, and the constructor then fills slots_, since sources need a
 * current context. StartVoice takes a free slot and a cached buffer and returns an id, which
 * UpdateVoice and StopVoice turn back into a slot through SlotOf. A voice id of 0 means a free
 * slot inside and "not playing" to the caller. Update returns ended sources to the pool, and
 * StartVoice runs it too before it looks for room.
 */
#include "platform/audio/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/device/Log.h"

namespace tps {
namespace {

// OpenAL Soft and ALSA write their own lines to standard error while probing for a device; a machine
// without a sound card should print only our one warning.
class QuietStandardError {
 public:
  // Points descriptor 2 at /dev/null and keeps a duplicate of the old one for the destructor. The
  // switch is made on the descriptor because C libraries write to it without going through any
  // stream of ours. It affects the whole process, so the object should live only as long as the
  // device probe.
  QuietStandardError() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;  // someone asked to see them
    // Text already buffered must go out before the switch, or it would end up in /dev/null.
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    // If either call failed, standard error stays as it was. A saved_ that did succeed is still
    // closed by the destructor.
    if (saved_ < 0 || null < 0) {
      if (null >= 0) close(null);
      return;
    }
    dup2(null, STDERR_FILENO);
    // Descriptor 2 now refers to /dev/null by itself, so the extra descriptor can go.
    close(null);
  }
  ~QuietStandardError() {
    // Still -1 when the constructor left early for ALSOFT_LOGLEVEL or when dup failed; there is
    // nothing to restore then.
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

struct OpenALAudioBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(std::string& error) {
  auto device = std::make_unique<Device>();
  {
    // The inner block ends the silence right after the probe, so later messages are seen again.
    QuietStandardError quiet;
    device->device = alcOpenDevice(nullptr);
  }
  if (!device->device) {
    error = "OpenAL could not open one";
    return nullptr;
  }
  device->context = alcCreateContext(device->device, nullptr);
  // Device has no destructor that closes its handles, so a failure here must undo by hand what was
  // opened: first the context if there is one, then the device.
  if (!device->context || !alcMakeContextCurrent(device->context)) {
    if (device->context) alcDestroyContext(device->context);
    alcCloseDevice(device->device);
    error = "OpenAL could not make a context on it";
    return nullptr;
  }
  return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(std::move(device)));
}

OpenALAudioBackend::OpenALAudioBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {
  // Stops at the first source OpenAL refuses, so the pool may hold fewer than kVoiceCount slots.
  // Code that walks the voices must go by slots_, not by the constant.
  for (int i = 0; i < kVoiceCount; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) break;
    // 2D: every source sits on the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    slots_.push_back(Slot{source, 0, VoiceSettings{}});
  }
}

OpenALAudioBackend::~OpenALAudioBackend() {
  // The order matters: OpenAL will not delete a buffer that is still attached to a source, so
  // sources are stopped, detached and deleted before the buffers. The context must stay current
  // until both are gone, and is released before it is destroyed.
  for (Slot& slot : slots_) {
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    alDeleteSources(1, &slot.source);
  }
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(device_->context);
  alcCloseDevice(device_->device);
}

// Returns the OpenAL buffer for a clip and uploads the samples on first use. Later calls find it
// by the clip's address. Entries stay until the backend is destroyed, so each clip played is kept
// in memory until then.
unsigned int OpenALAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto found = buffers_.find(clip.get()); found != buffers_.end()) return found->second.buffer;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // alBufferData wants a size in bytes: 1000 16-bit values make 2000 bytes, with both channels
  // counted for stereo.
  alBufferData(buffer, format, clip->samples().data(),
               static_cast<ALsizei>(clip->samples().size() * sizeof(int16_t)), clip->sampleRate());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    Log::Warning("audio: OpenAL refused the samples of \"" + clip->name() + "\"");
    buffer = 0;
  }
  // A refused clip is stored too, with buffer 0, so the warning comes once and later starts give
  // up without another upload.
  buffers_.emplace(clip.get(), Buffer{clip, buffer});
  return buffer;
}

OpenALAudioBackend::Slot* OpenALAudioBackend::SlotOf(VoiceId voice) {
  // Free slots hold 0, so without this check a search for voice 0 would return one of them.
  if (voice == 0) return nullptr;
  for (Slot& slot : slots_)
    if (slot.voice == voice) return &slot;
  return nullptr;
}

// Pushes settings to the source and remembers them in the slot. Play and pause are sent only when
// the paused flag differs from the remembered one, because alSourcePlay on a source that is
// already playing starts it again from the beginning.
void OpenALAudioBackend::Apply(Slot& slot, const VoiceSettings& settings) {
  alSourcef(slot.source, AL_GAIN, settings.volume);
  alSourcef(slot.source, AL_PITCH, settings.pitch);
  alSourcei(slot.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  if (settings.paused != slot.settings.paused) {
    if (settings.paused)
      alSourcePause(slot.source);
    else
      alSourcePlay(slot.source);
  }
  slot.settings = settings;
}

VoiceId OpenALAudioBackend::StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                       double offset, std::string_view /*owner*/) {
  if (!clip) return 0;
  // Sounds that ended since the last frame still hold their slots; collecting them first lets this
  // voice use one.
  Update();
  Slot* free = nullptr;
  for (Slot& slot : slots_)
    if (slot.voice == 0) {
      free = &slot;
      break;
    }
  if (!free) return 0;
  ALuint buffer = BufferFor(clip);
  if (buffer == 0) return 0;
  alSourcei(free->source, AL_BUFFER, static_cast<ALint>(buffer));
  // The last voice's settings must not linger, or its paused flag would take part in the
  // comparison in Apply.
  free->settings = VoiceSettings{};
  // Applied unpaused even when a paused start was asked for. OpenAL ignores a pause on a source
  // that is not playing, so the source is started first and paused just after.
  Apply(*free, VoiceSettings{settings.volume, settings.pitch, settings.loop, false});
  // Set before the play call, so playback begins at the offset and not at the start of the clip.
  alSourcef(free->source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
  alSourcePlay(free->source);
  if (settings.paused) Apply(*free, settings);
  // The slot is claimed last, so the early returns above leave it free. Ids count up from 1, which
  // keeps an id from an ended voice from matching the slot's next one.
  free->voice = nextId_++;
  return free->voice;
}

void OpenALAudioBackend::UpdateVoice(VoiceId voice, const VoiceSettings& settings) {
  // Callers may send the same settings each frame; equal ones cost no OpenAL calls, and ids of
  // ended voices are ignored.
  if (Slot* slot = SlotOf(voice); slot && !(slot->settings == settings)) Apply(*slot, settings);
}

void OpenALAudioBackend::StopVoice(VoiceId voice) {
  Slot* slot = SlotOf(voice);
  if (!slot) return;
  alSourceStop(slot->source);
  // Detaching the buffer leaves the source empty for the next voice.
  alSourcei(slot->source, AL_BUFFER, 0);
  slot->voice = 0;
}

void OpenALAudioBackend::SetListenerGain(float gain) {
  if (gain == listenerGain_) return;
  listenerGain_ = gain;
  alListenerf(AL_GAIN, gain);
}

void OpenALAudioBackend::Update() {
  for (Slot& slot : slots_) {
    if (slot.voice == 0) continue;
    ALint state = AL_STOPPED;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    // Only a stopped source is collected. A paused one reports AL_PAUSED and keeps its slot,
    // however long it waits.
    if (state == AL_STOPPED) StopVoice(slot.voice);
  }
}

int OpenALAudioBackend::VoicesInUse() const {
  int used = 0;
  // Adds 1 for each taken slot. A sound that has ended still counts until Update has run.
  for (const Slot& slot : slots_) used += slot.voice != 0;
  return used;
}

}  // namespace tps
