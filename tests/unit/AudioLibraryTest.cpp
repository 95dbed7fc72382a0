// Clips by name from the generated audio folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

// Looks clips up by name and checks the three outcomes: found, unknown and unreadable. The library
// and the log are shared by the whole process, so SetUp empties both and TearDown puts the folder
// back. Warnings are judged by counting log lines.
class AudioLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    AudioLibrary::Clear();
  }
  void TearDown() override { AudioLibrary::SetDirectory(generated); }
  static size_t LinesWith(const std::string& text) {
    return std::count_if(Log::Lines().begin(), Log::Lines().end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  // Read while the fixture is constructed, before a test body can change the folder, so TearDown
  // has the original to restore.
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
    // Compared by magnitude, since the loudest sample may be negative. The samples widen to int
    // first, so even -32768 has a valid absolute value.
    auto loudest = std::max_element(clip->samples().begin(), clip->samples().end(),
                                    [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 10000) << "the generator normalises its clips";
    // Compares shared pointers, so it must be the same clip object and not an equal copy.
    EXPECT_EQ(AudioLibrary::Find(c.name), clip) << "read once, then kept";
  }
}

TEST_F(AudioLibraryTest, AnUnknownClipIsWarnedAboutOnceAndPlaysNothing) {
  World world;
  auto* source = world.CreateGameObject("Speaker")->AddComponent<AudioSource>();
  source->SetClip("no_such_clip");
  for (int i = 0; i < 3; ++i) {
    source->Play();
    source->PlayOneShot("no_such_clip");
  }
  EXPECT_EQ(AudioLibrary::Find("no_such_clip"), nullptr);
  EXPECT_EQ(LinesWith("audio: no clip \"no_such_clip\""), 1u);
  // Together with the count above, this shows that six play calls and one lookup logged that
  // warning and nothing else.
  EXPECT_EQ(Log::Lines().size(), 1u);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->lastPlayed(), "");
}

TEST_F(AudioLibraryTest, AnUnreadableFileIsReportedWithItsPath) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "tps-audio-library-test";
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // library opens it.
  std::ofstream(dir / "broken.wav") << "not a sound";
  AudioLibrary::SetDirectory(dir.string());
  EXPECT_EQ(AudioLibrary::Find("broken"), nullptr);
  EXPECT_EQ(AudioLibrary::Find("ui_coin"), nullptr) << "only the folder set is searched";
  EXPECT_EQ(LinesWith((dir / "broken.wav").string() + " cannot be read"), 1u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tps
