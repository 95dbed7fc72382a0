// The text sizes a run drew, kept for the next start's atlas: read back for the same screen only, and a
// damaged file is reported by name and line and notes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/device/Log.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiDrawnSizesFile.h"

namespace tps {
namespace {

// Feeds text in the drawn-sizes format to the reader and checks which sizes UiAtlas then holds,
// then goes the other way and checks what is written. The noted sizes are shared state in UiAtlas,
// so they are cleared before and after each test. The log is cleared first too, so a message found
// in it comes from the test at hand.
class UiDrawnSizesFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    UiAtlas::ForgetDrawnSizes();
  }
  void TearDown() override { UiAtlas::ForgetDrawnSizes(); }
  const std::string key = UiDrawnSizesFile::Key(1280, 720, 1, 124);
};

TEST_F(UiDrawnSizesFileTest, SizesKeptForThisScreenAreNotedAgainAndAFullAtlasNotesNone) {
  const std::string kept = "# kept\n" + key + "\nregular 21 16.5\nbold 17\n";
  std::string error;
  ASSERT_TRUE(UiDrawnSizesFile::Read(kept, key, error)) << error;
  EXPECT_EQ(UiAtlas::DrawnSizes(false), (std::vector<float>{21, 16.5f}));
  EXPECT_EQ(UiAtlas::DrawnSizes(true), std::vector<float>{17});

  UiAtlas::ForgetDrawnSizes();
  // A key that does not match is no error: the read succeeds and simply notes nothing.
  ASSERT_TRUE(UiDrawnSizesFile::Read(kept, UiDrawnSizesFile::Key(800, 600, 1, 124), error));
  ASSERT_TRUE(UiDrawnSizesFile::Read(kept, UiDrawnSizesFile::Key(1280, 720, 1, 125), error));
  EXPECT_TRUE(UiAtlas::DrawnSizes(false).empty())
      << "another screen's sizes, or another atlas's, are not baked";

  // "full" records that the sizes did not fit, and it is written back in place of the size lists.
  ASSERT_TRUE(UiDrawnSizesFile::Read(key + "\nfull\n", key, error)) << error;
  EXPECT_TRUE(UiAtlas::DrawnSizesFull());
  EXPECT_EQ(UiDrawnSizesFile::Text(key),
            "# Text sizes the UI drew, baked ahead at the next start (the game remakes this file)\n" + key +
                "\nfull\n");
}

TEST_F(UiDrawnSizesFileTest, ADamagedFileIsReportedByNameAndLineAndNotesNothing) {
  const struct {
    std::string text, error;
  } cases[] = {
      {"", "no \"screen\" line"},
      {"garbage\n", "line 1: expected \"screen WxH SCALE pictures N\", got \"garbage\""},
      {key + "\nregular 21 x2 17\n", "line 2: \"x2\" is not a text size"},
      {key + "\nregular 21 -4\n", "line 2: \"-4\" is not a text size"},
      {key + "\nregular 21 nan\n", "line 2: \"nan\" is not a text size"},
      {key + "\nfull 3\n", "line 2: expected \"regular\" or \"bold\" and sizes, or \"full\", got \"full 3\""},
      {"# a note\n" + key + "\nitalic 20\n",
       "line 3: expected \"regular\" or \"bold\" and sizes, or \"full\", got \"italic 20\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(UiDrawnSizesFile::Read(c.text, key, error));
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(UiAtlas::DrawnSizes(false).empty());
    EXPECT_FALSE(UiAtlas::DrawnSizesFull());
  }
  // The process id keeps test runs going on at the same time out of each other's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tps-ui-sizes-" + std::to_string(getpid()) + ".txt");
  // The temporary stream closes at the end of this statement, so the bytes are on file before Load
  // opens it.
  std::ofstream(file) << key << "\nregular 21 \x01\n";
  UiDrawnSizesFile::Load(file, key);
  EXPECT_TRUE(Log::Contains("ui: " + file.string() +
                            ": line 2: \"\x01\" is not a text size; its text sizes are noted anew this run"));
  // Saving replaces the damaged text, and the result must read back without error.
  EXPECT_TRUE(UiDrawnSizesFile::Save(file, key));
  std::string error;
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_TRUE(UiDrawnSizesFile::Read(text, key, error)) << "written anew: " << error;
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace tps
