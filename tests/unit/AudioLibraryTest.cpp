// Clips by name from the generated audio folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

// The library and the log are static and outlive a test. Each test therefore starts with both
// emptied, and TearDown puts the folder back for whatever runs next.
class AudioLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    AudioLibrary::Clear();
  }
  void TearDown() override { AudioLibrary::SetDirectory(generated); }
  // Counts matching lines, since the tests need to know that a warning came exactly once and not
  // just that it came.
  static size_t LinesWith(const std::string& text) {
    return std::count_if(Log::Lines().begin(), Log::Lines().end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  // Read while the fixture is constructed, before a test body can call SetDirectory, so it holds
  // the folder to go back to.
  std::string generated = AudioLibrary::Directory();
};

TEST_F(AudioLibraryTest, ReadsGeneratedClipsOnceAndKeepsThem) {
  struct Case {
    const char* name;
    int rate;
    double minLength, maxLength;
  };
  const Case cases[] = {
      {"ui_coin", 44100, 0.2, 1}, {"music_menu_main", 44100, 8, 20}, {"vo_reloading1", 22050, 0.3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<const AudioClip> clip = AudioLibrary::Find(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_GT(clip->length(), c.minLength);
    EXPECT_LT(clip->length(), c.maxLength);
    // The peak may be on the negative side, so samples are compared by size. The values widen to
    // int first, so even -32768 has a valid absolute value.
    auto loudest = std::max_element(clip->samples().begin(), clip->samples().end(),
                                    [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 10000) << "the generator normalises its clips";
    // Comparing shared pointers compares addresses: this must be the very same clip object, not an
    // equal one read again.
    EXPECT_EQ(AudioLibrary::Find(c.name), clip) << "read once, then kept";
  }
}

// The browser's page packs the clips as Ogg Vorbis (tools/clippack): each reads back as its WAV, the same
// rate and length, the same sound within the codec's loss.
TEST_F(AudioLibraryTest, ThePagesOggClipsReadBackAsTheirWavs) {
  // The packed clips are expected in a folder beside the generated one, and must have been made
  // before this test runs.
  const std::filesystem::path packed = std::filesystem::path(generated).parent_path() / "web-audio";
  for (const char* name : {"ui_coin", "music_menu_main", "vo_reloading1", "wpn_rifle_fire1"}) {
    SCOPED_TRACE(name);
    AudioLibrary::SetDirectory(generated);
    std::shared_ptr<const AudioClip> wav = AudioLibrary::Find(name);
    // Both files go by the same clip name, so without emptying the library the second Find could
    // hand back the kept WAV and compare it with itself. The shared pointer keeps the first clip
    // alive past this.
    AudioLibrary::Clear();
    AudioLibrary::SetDirectory(packed.string());
    std::shared_ptr<const AudioClip> ogg = AudioLibrary::Find(name);
    AudioLibrary::Clear();
    ASSERT_NE(wav, nullptr);
    ASSERT_NE(ogg, nullptr);
    EXPECT_EQ(ogg->sampleRate(), wav->sampleRate());
    EXPECT_EQ(ogg->channels(), wav->channels());
    // Stops the test on a mismatch, because the loop below indexes both clips by the WAV's sample
    // count.
    ASSERT_EQ(ogg->frames(), wav->frames());
    double both = 0, wavEnergy = 0, oggEnergy = 0;
    for (size_t i = 0; i < wav->samples().size(); ++i) {
      both += double(wav->samples()[i]) * ogg->samples()[i];
      wavEnergy += double(wav->samples()[i]) * wav->samples()[i];
      oggEnergy += double(ogg->samples()[i]) * ogg->samples()[i];
    }
    // This is the normalised correlation: 1 for the same waveform, near 0 for unrelated ones. It
    // ignores loudness, so a copy at half the volume would still score 1.
    EXPECT_GT(both / std::sqrt(wavEnergy * oggEnergy), 0.95) << "the packed clip sounds like another";
  }
}

TEST_F(AudioLibraryTest, AnUnknownClipIsWarnedAboutOnceAndPlaysNothing) {
  World world;
  auto* source = world.CreateGameObject("Speaker")->AddComponent<AudioSource>();
  source->SetClip("no_such_clip");
  // With the direct Find below, the missing name is asked for in seven places, yet only one line
  // may be logged.
  for (int i = 0; i < 3; ++i) {
    source->Play();
    source->PlayOneShot("no_such_clip");
  }
  EXPECT_EQ(AudioLibrary::Find("no_such_clip"), nullptr);
  EXPECT_EQ(LinesWith("audio: no clip \"no_such_clip\""), 1u);
  EXPECT_EQ(Log::Lines().size(), 1u);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->lastPlayed(), "");
}

TEST_F(AudioLibraryTest, AnUnreadableFileIsReportedWithItsPath) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "tps-audio-library-test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "broken.wav") << "not a sound";
  // Begins with the four letters that open an Ogg page, so a matching start alone must not pass
  // for a sound.
  std::ofstream(dir / "cut.ogg") << "OggS, then nothing";
  AudioLibrary::SetDirectory(dir.string());
  EXPECT_EQ(AudioLibrary::Find("broken"), nullptr);
  EXPECT_EQ(AudioLibrary::Find("cut"), nullptr);
  EXPECT_EQ(LinesWith((dir / "cut.ogg").string() + " cannot be read: is not an Ogg Vorbis file"), 1u);
  // This clip does exist in the generated folder. Its lookup may log a line of its own, which is
  // why the checks count lines by file path.
  EXPECT_EQ(AudioLibrary::Find("ui_coin"), nullptr) << "only the folder set is searched";
  EXPECT_EQ(LinesWith((dir / "broken.wav").string() + " cannot be read"), 1u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tps
