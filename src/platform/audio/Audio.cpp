/*
 * Keeps one backend, the world it runs on and the list of sources with something playing. Start
 * chooses the backend and adds a system to the world; each frame that system calls Update, which
 * sets the gain, lets the tracked sources sync their voices and then advances the backend. The
 * list outlives Stop, so sources still playing get new voices from the next backend.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/OpenALAudioBackend.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

constexpr const char* kSystemName = "audio";

// `headless` points into `backend` and is set only when that is the silent one. `tracked` does not
// own its sources; each takes itself off in its destructor.
struct AudioState {
  std::unique_ptr<AudioBackend> backend;
  HeadlessAudioBackend* headless = nullptr;
  World* world = nullptr;
  std::vector<AudioSource*> tracked;
};

AudioState& State() {
  static AudioState state;
  return state;
}

}  // namespace

void Audio::Start(bool headless) {
  Stop();
  AudioState& state = State();
  World* world = World::CurrentOrNull();
  assert(world && "Audio::Start runs its system on the current world; make the world first");
  if (!headless) {
    std::string error;
    state.backend = OpenALAudioBackend::Open(error);
    if (!state.backend) Log::Warning("audio: no sound device (" + error + "); playing silence");
  }
  // Reached both when headless was asked for and when the device failed to open.
  if (!state.backend) {
    auto silent = std::make_unique<HeadlessAudioBackend>();
    state.headless = silent.get();
    state.backend = std::move(silent);
  }
  ApplyListenerGain();
  state.world = world;
  world->AddSystem(World::Phase::AfterUpdate, kSystemName, [] { Audio::Update(); });
}

void Audio::Stop() {
  AudioState& state = State();
  // The saved world is touched only while it is still the current one; otherwise the pointer may
  // be stale.
  if (state.world && World::CurrentOrNull() == state.world) state.world->RemoveSystem(kSystemName);
  // Voice ids mean nothing to another backend, so they are dropped before this one goes.
  for (AudioSource* source : state.tracked) source->ForgetVoices();
  state.backend.reset();
  state.headless = nullptr;
  state.world = nullptr;
}

AudioBackend* Audio::Backend() {
  return State().backend.get();
}

HeadlessAudioBackend* Audio::Headless() {
  return State().headless;
}

void Audio::Update() {
  AudioState& state = State();
  if (!state.backend) return;
  ApplyListenerGain();
  // A source that has finished takes itself off the list while we go through it.
  std::vector<AudioSource*> sources = state.tracked;
  for (AudioSource* source : sources) source->SyncVoices(state.backend.get());
  state.backend->Update();
}

void Audio::ApplyListenerGain() {
  if (AudioBackend* backend = Backend()) backend->SetListenerGain(AudioListener::AnyListening() ? 1.f : 0.f);
}

void Audio::Track(AudioSource& source) {
  std::vector<AudioSource*>& tracked = State().tracked;
  // A source asks to be tracked at every play, but must be listed once or Update would sync it
  // twice a frame.
  if (std::find(tracked.begin(), tracked.end(), &source) == tracked.end()) tracked.push_back(&source);
}

void Audio::Untrack(AudioSource& source) {
  std::erase(State().tracked, &source);
}

}  // namespace tps
