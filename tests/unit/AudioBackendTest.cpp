// Choosing the output: OpenAL when a device opens, the silent backend with one warning otherwise.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/OpenALAudioBackend.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

// OpenAL Soft reads its drivers from the environment once per process, so each case runs in a new
// process of this test program with the drivers it needs.
void InFreshProcess(const char* drivers, void (*body)()) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", drivers, 1);
        Log::SetEcho(false);
        body();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "failed: %s\n", what);
  std::exit(1);
}

TEST(AudioBackendTest, NoSoundDeviceMeansOneWarningAndSilence) {
  InFreshProcess("no-such-driver", [] {
    World world;
    Audio::Start(false);
    Require(Audio::Headless() != nullptr, "falls back to the silent backend");
    Require(Log::Lines().size() == 1 && Log::Contains("audio: no sound device"), "one warning line");
    Audio::Stop();
  });
}

TEST(AudioBackendTest, OpenALPlaysVoicesOnADevice) {
  InFreshProcess("null", [] {
    World world;
    world.CreateGameObject("Camera")->AddComponent<AudioListener>();
    Audio::Start(false);
    auto* openal = dynamic_cast<OpenALAudioBackend*>(Audio::Backend());
    if (!openal) std::exit(0);  // this OpenAL has no null device to play on
    auto* source = world.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    source->SetClip("amb_wind");
    source->loop = true;
    source->Play();
    source->PlayOneShot("ui_typing_tick");
    Require(openal->VoicesInUse() == 2, "a voice for the clip and one for the one-shot");
    // The short one-shot ends on the device in real time and gives its voice back.
    for (int i = 0; i < 300 && openal->VoicesInUse() > 1; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      openal->Update();
    }
    Require(openal->VoicesInUse() == 1, "the ended one-shot freed its voice");
    source->Stop();
    Require(openal->VoicesInUse() == 0, "Stop frees the voice");
    Require(Log::Lines().empty(), "nothing to warn about");
    Audio::Stop();
  });
}

}  // namespace
}  // namespace tps
