// A rank entry as scene files write it: "id|name|flag|kills|headshots", the name free to hold bars.
#include <gtest/gtest.h>

#include "team/PlayerRankInfo.h"

namespace tps {
namespace {

TEST(PlayerRankInfoTest, ReadsItsTextFormAndRefusesAnythingElse) {
  const PlayerRankInfo nova(7, "Nova Kade", 3, 410, 95);
  PlayerRankInfo read;
  std::string error;
  ASSERT_TRUE(PlayerRankInfo::FromText(nova.ToText(), read, error)) << error;
  EXPECT_EQ(read, nova);
  // Written out this is "1|a|b||c|0|5|0": the id ends at the first bar and the numbers follow the
  // last three, so the bars between belong to the name.
  const PlayerRankInfo barred(1, "a|b||c", 0, 5, 0);
  ASSERT_TRUE(PlayerRankInfo::FromText(barred.ToText(), read, error)) << error;
  EXPECT_EQ(read, barred);
  // An empty name is valid, unlike an empty number.
  ASSERT_TRUE(PlayerRankInfo::FromText("2||4|1|0", read, error));
  EXPECT_EQ(read.playerName, "");

  for (const char* bad : {"", "7|Nova|3|410", "x|Nova|3|410|95", "7|Nova|3|410|", "7|Nova|three|410|95",
                          "7|Nova|3|410|95 ", "|||"}) {
    // Emptied so that the expected form must come from this call, not from an earlier failure.
    error.clear();
    EXPECT_FALSE(PlayerRankInfo::FromText(bad, read, error)) << bad;
    EXPECT_NE(error.find("id|name|flag|kills|headshots"), std::string::npos) << bad;
  }
}

}  // namespace
}  // namespace tps
