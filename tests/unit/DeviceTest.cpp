/*
 * Checks the calendar, the clock and the small services of Device. Date texts are parsed, turned
 * into Unix seconds and back, and compared with known instants and with the C library. The clock
 * tests pin the time and step it by hand, so their results don't depend on when they run. The
 * service tests read the log and, for links, start a small script in place of the browser. Device
 * and Log keep their state for the whole process, so the fixture puts it back after each test.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/device/Log.h"

namespace tps {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
  // Restores what tests change in the process: the pinned time, the quit request, the desktop
  // flag, the opener and the echo. Without this a pinned clock or a fake opener would carry over
  // into the next test.
  void TearDown() override {
    Device::ClearFixedNow();
    Device::ResetQuit();
    Device::SetDesktop(false);
    Device::SetUrlOpener("xdg-open");
    Log::SetEcho(true);
  }
};

// A text and the fields it must give. The seventh number is the day of the week, counted from 0
// for Sunday.
struct GoodDate {
  const char* text;
  DateTime expected;
};

// Two rows turn on leap years: 2024 is divisible by 4, and 2000 has a 29 February because it is
// divisible by 400.
TEST_F(DeviceTest, ParsesTheThreeForms) {
  const GoodDate cases[] = {
      {"2026-12-23T10:30:00", {2026, 12, 23, 10, 30, 0, 3}},
      {"2026-12-23 10:30:00", {2026, 12, 23, 10, 30, 0, 3}},
      {"2026-12-23", {2026, 12, 23, 0, 0, 0, 3}},
      {"2024-02-29T23:59:59", {2024, 2, 29, 23, 59, 59, 4}},
      {"2000-02-29", {2000, 2, 29, 0, 0, 0, 2}},
      {"1970-01-01T00:00:00", {1970, 1, 1, 0, 0, 0, 4}},
      {"1900-01-01", {1900, 1, 1, 0, 0, 0, 1}},
      {"9999-12-31T23:59:59", {9999, 12, 31, 23, 59, 59, 5}},
  };
  for (const GoodDate& c : cases) {
    const auto parsed = Device::ParseDateTime(c.text);
    // Ends the test here on a failed parse, because the next line reads the value.
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text << " read as " << Device::ToString(*parsed);
  }
}

TEST_F(DeviceTest, RejectsBadDatesAndTimes) {
  // Besides impossible dates, such as 29 February in 1900, these try the form itself. Each number
  // needs its full width in digits, so 2026-1-5 and +026 fail. Spaces at the ends, other
  // separators and a time without seconds fail too. Hour 24 and second 60 are also refused.
  const char* cases[] = {
      "",
      "2026-02-30",
      "2026-02-29",
      "1900-02-29",
      "2026-13-01",
      "2026-00-10",
      "2026-04-31",
      "2026-12-00",
      "2026-12-23T25:00:00",
      "2026-12-23T24:00:00",
      "2026-12-23T10:60:00",
      "2026-12-23T10:30:60",
      "2026-12-23T10:30",
      "2026-12-23T",
      "2026-12-23X10:30:00",
      "2026-1-5",
      "26-12-23",
      " 2026-12-23",
      "2026-12-23 ",
      "2026/12/23",
      "2026-12-23T10-30-00",
      "2026-12-2a",
      "+026-12-23",
      "2026-12-23T1a:30:00",
  };
  for (const char* text : cases) EXPECT_FALSE(Device::ParseDateTime(text)) << "'" << text << "'";
}

// One second before 1970 is -1 and must read as 23:59:59 of the day before, so division has to
// round down rather than toward zero. 2147483648 is one more than a signed 32-bit number holds.
TEST_F(DeviceTest, KnowsUnixSecondsOfKnownInstants) {
  const std::pair<const char*, int64_t> cases[] = {
      {"1970-01-01T00:00:00", 0},
      {"1969-12-31T23:59:59", -1},
      {"2000-02-29T12:00:00", 951825600},
      {"2026-12-23T10:30:00", 1798021800},
      {"2038-01-19T03:14:08", 2147483648},
      {"1900-03-01T00:00:00", -2203891200},
      {"9999-12-31T23:59:59", 253402300799},
      {"0001-01-01T00:00:00", -62135596800},
  };
  for (const auto& [text, seconds] : cases) {
    const DateTime time = *Device::ParseDateTime(text);
    EXPECT_EQ(Device::ToUnixSeconds(time), seconds) << text;
    EXPECT_EQ(Device::FromUnixSeconds(seconds), time) << text;
    EXPECT_EQ(Device::ToString(time), text);
  }
}

// The C library's gmtime is an independent check of the calendar over a wide span, both sides of 1970.
TEST_F(DeviceTest, UnixConversionMatchesTheCLibraryAndRoundTrips) {
  // Covers roughly the years 1716 to 2477. A step is 90 days and 1777 seconds, so the time of day
  // shifts along with the date.
  for (int64_t t = -8'000'000'000; t <= 16'000'000'000; t += 7'777'777) {
    const DateTime time = Device::FromUnixSeconds(t);
    const std::time_t ct = static_cast<std::time_t>(t);
    std::tm tm{};
    ASSERT_NE(gmtime_r(&ct, &tm), nullptr);
    // The C structure counts years from 1900 and months from 0. Its weekday already starts at 0
    // for Sunday.
    const DateTime expected{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                            tm.tm_min,         tm.tm_sec,     tm.tm_wday};
    ASSERT_EQ(time, expected) << "t = " << t;
    ASSERT_EQ(Device::ToUnixSeconds(time), t);
  }
  // Every day across a few leap cycles, ends of days included.
  for (int64_t day = -800; day <= 800; ++day) {
    // The first and the last second of the day. For day -1 these are -86400 and -1.
    for (const int64_t t : {day * 86400, day * 86400 + 86399}) {
      const DateTime time = Device::FromUnixSeconds(t);
      ASSERT_TRUE(Device::IsValid(time)) << Device::ToString(time);
      ASSERT_EQ(Device::ToUnixSeconds(time), t);
      ASSERT_EQ(time.dayOfWeek, Device::DayOfWeek(time.year, time.month, time.day));
    }
  }
}

// Dates before 1970 have a negative day count, whose plain remainder in C++ could be negative; the
// result must stay within 0 to 6.
TEST_F(DeviceTest, DayOfWeekOfKnownDates) {
  EXPECT_EQ(Device::DayOfWeek(2026, 12, 23), 3);  // Wednesday
  EXPECT_EQ(Device::DayOfWeek(1970, 1, 1), 4);    // Thursday
  EXPECT_EQ(Device::DayOfWeek(1969, 12, 28), 0);  // Sunday
  EXPECT_EQ(Device::DayOfWeek(2000, 1, 1), 6);    // Saturday
  EXPECT_EQ(Device::DayOfWeek(1600, 3, 1), 3);    // Wednesday
}

TEST_F(DeviceTest, FixedClockAdvancesWithSteppedTime) {
  Device::SetNow(*Device::ParseDateTime("2026-12-31T23:59:59"));
  EXPECT_TRUE(Device::IsClockFixed());
  EXPECT_EQ(Device::Now(), Device::UtcNow());
  // 59 frames make about 0.983 s, so the shown second must not change yet. The next step brings
  // the sum to about 1.008 s and carries into the new year.
  for (int frame = 0; frame < 59; ++frame) Device::AdvanceFixedClock(1.0 / 60);  // fractions add up
  EXPECT_EQ(Device::ToString(Device::Now()), "2026-12-31T23:59:59");
  Device::AdvanceFixedClock(1.5 / 60);
  const DateTime next = Device::Now();
  EXPECT_EQ(Device::ToString(next), "2027-01-01T00:00:00");
  EXPECT_EQ(next.dayOfWeek, 5);  // Friday
  EXPECT_EQ(Device::UnixSeconds(), Device::ToUnixSeconds(next));
  // 59 days are the 31 of January and the 28 of February 2027.
  Device::AdvanceFixedClock(3600 * 24 * 59);
  EXPECT_EQ(Device::ToString(Device::Now()), "2027-03-01T00:00:00");
}

TEST_F(DeviceTest, FixedClockWithZoneOffsetKeepsOneInstant) {
  // The offset is in minutes, and the given time is the local one. UTC is two hours earlier, which
  // falls on the day before, a Tuesday.
  Device::SetNow(*Device::ParseDateTime("2026-12-23T01:30:00"), 120);
  EXPECT_EQ(Device::ToString(Device::Now()), "2026-12-23T01:30:00");
  EXPECT_EQ(Device::ToString(Device::UtcNow()), "2026-12-22T23:30:00");
  EXPECT_EQ(Device::UtcNow().dayOfWeek, 2);
  // 1798021800 is 10:30 UTC on the 23rd, and 23:30 on the evening before is 11 hours less.
  EXPECT_EQ(Device::UnixSeconds(), 1798021800 - 11 * 3600);
}

TEST_F(DeviceTest, RealClockAfterClearing) {
  Device::SetNow(*Device::ParseDateTime("2001-01-01"));
  Device::ClearFixedNow();
  EXPECT_FALSE(Device::IsClockFixed());
  Device::AdvanceFixedClock(100);  // no effect on the real clock
  // Read before and after the call, so the result must lie between the two even if a second passes
  // in the middle. Now may differ by the time zone, so it is only checked for validity.
  const int64_t before = std::time(nullptr);
  const int64_t utc = Device::ToUnixSeconds(Device::UtcNow());
  EXPECT_GE(utc, before);
  EXPECT_LE(utc, std::time(nullptr));
  EXPECT_TRUE(Device::IsValid(Device::Now()));
}

TEST_F(DeviceTest, ServicesWriteTheirLogLines) {
  Device::Vibrate();
  Device::SetNeverSleep();
  EXPECT_FALSE(Device::QuitRequested());
  Device::Quit();
  EXPECT_TRUE(Device::QuitRequested());
  Device::OpenURL("https://example.com/a?b=c");
  // The whole log is compared, so order counts and no further line may appear. Quit only raises a
  // flag, which ResetQuit lowers again.
  EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"device: vibrate", "device: never sleep", "app: quit",
                                                    "url: https://example.com/a?b=c"}));
  Device::ResetQuit();
  EXPECT_FALSE(Device::QuitRequested());
  EXPECT_FALSE(Device::IsDesktop());
  EXPECT_FALSE(Device::ProductName().empty());
}

TEST_F(DeviceTest, OnlyWebLinksAreOpened) {
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", "HTTP:/x", ""}) {
    Log::Clear();
    Device::OpenURL(link);
    // The link is logged first and the refusal second, even with the desktop flag off.
    ASSERT_EQ(Log::Lines().size(), 2u) << link;
    EXPECT_EQ(Log::Lines()[0], "url: " + std::string(link));
    EXPECT_NE(Log::Lines()[1].find("not opened"), std::string::npos) << link;
  }
}

// A stand-in opener records its arguments, showing the link arrives as one argument untouched by a shell
// and that nothing starts off the desktop or for other schemes.
TEST_F(DeviceTest, DesktopStartsTheOpenerWithTheLinkAsOneArgument) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tps-device-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path opener = dir / "opener", record = dir / "record";
  {
    // The inner block closes the stream, so the script is complete on disk before it is run.
    std::ofstream script(opener);
    // Appends one line per start: the number of arguments, a bar, and the first argument.
    script << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << record.string() << "'\n";
  }
  // A new file is not executable, and without this the opener could not be started.
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  Device::SetUrlOpener(opener.string());

  // Neither this link nor the file link below may start the opener. A start would add a line of
  // its own to the record.
  Device::OpenURL("https://off.desktop/");
  Device::SetDesktop(true);
  Device::OpenURL("file:///not/a/web/link");
  // A shell would split this at the space and the semicolon and run the command in the brackets.
  const std::string link = "https://example.com/a b;touch x'$(id)'&c=\"d\"";
  Device::OpenURL(link);

  const std::string expected = "1|" + link + "\n";
  std::string text;
  // The opener runs as a separate process, so the record is polled for up to 10 s. Until the file
  // exists, the text read is empty.
  for (int i = 0; i < 1000 && text.find(expected) == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
  }
  EXPECT_EQ(text, expected);
  std::filesystem::remove_all(dir);
}

TEST_F(DeviceTest, MissingOpenerIsAWarningNotACrash) {
  Device::SetDesktop(true);
  Device::SetUrlOpener("tps-no-such-opener-program");
  Device::OpenURL("https://example.com/");
  // The line is looked for as soon as the call returns, so a failed start must be noticed before
  // that, not later in the child process.
  EXPECT_TRUE(Log::Contains("url: could not start tps-no-such-opener-program"));
}

}  // namespace
}  // namespace tps
