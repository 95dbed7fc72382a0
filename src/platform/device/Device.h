#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tps {

/// A calendar date and wall-clock time, to the second.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int dayOfWeek = 4;  // 0 = Sunday
  bool operator==(const DateTime&) const = default;
};

/// The facts and services of the device the game runs on: clock, product name, vibration, links, quit.
/// Headless runs log what the device would do instead of doing it.
class Device {
 public:
  /// Local date and time (the fixed clock when one is set).
  static DateTime Now();
  /// UTC date and time of the same instant as Now().
  static DateTime UtcNow();
  /// UTC seconds since 1970-01-01.
  static int64_t UnixSeconds();

  /// Fixes the clock at `localTime`, which is `utcOffsetMinutes` ahead of UTC. Its dayOfWeek is ignored.
  static void SetNow(const DateTime& localTime, int utcOffsetMinutes = 0);
  /// Fixes the clock at `localTime` in the device's time zone (TZ): its distance from UTC is the zone's
  /// then, and local times after it follow the zone's rules (daylight saving). What --now does.
  static void SetNowInZone(const DateTime& localTime);
  /// UTC seconds of a local date and time, by the zone's rules (or the fixed distance SetNow gave).
  static int64_t LocalToUnixSeconds(const DateTime& localTime);
  /// The local date and time of UTC seconds, the same way.
  static DateTime UnixToLocal(int64_t unixSeconds);
  /// Moves a fixed clock on by `realSeconds` (fractions add up); does nothing when the clock is real.
  static void AdvanceFixedClock(double realSeconds);
  /// Back to the device's real clock.
  static void ClearFixedNow();
  /// True while SetNow holds the clock.
  static bool IsClockFixed();

  /// Reads `2026-12-23T10:30:00`, `2026-12-23 10:30:00` or `2026-12-23` (midnight); empty when the text or
  /// the date is not valid.
  static std::optional<DateTime> ParseDateTime(std::string_view text);
  /// Writes `2026-12-23T10:30:00`.
  static std::string ToString(const DateTime& time);
  /// True when the date exists and the time is within 00:00:00..23:59:59. Ignores dayOfWeek.
  static bool IsValid(const DateTime& time);
  /// Seconds since 1970-01-01 of `time` read as UTC.
  static int64_t ToUnixSeconds(const DateTime& time);
  /// UTC date and time, with its day of the week, of `unixSeconds`.
  static DateTime FromUnixSeconds(int64_t unixSeconds);
  /// 0 = Sunday.
  static int DayOfWeek(int year, int month, int day);
  /// 28 to 31, or 0 for a month outside 1..12.
  static int DaysInMonth(int year, int month);

  /// The game's display name.
  static std::string ProductName();
  /// Changes the display name.
  static void SetProductName(std::string_view name);

  /// Buzzes the device (logs `device: vibrate`).
  static void Vibrate();
  /// Keeps the screen on (logs `device: never sleep`).
  static void SetNeverSleep();

  /// Logs `url: LINK` and, on a desktop, opens http:// and https:// links in the browser without waiting.
  /// True when a browser was started; false when none could be (not a desktop, not a web link, no
  /// program to open it), so the caller can say so.
  static bool OpenURL(std::string_view link);
  /// Allows OpenURL to start programs. Off by default and in headless runs.
  static void SetDesktop(bool desktop);
  /// True when OpenURL may start programs.
  static bool IsDesktop();
  /// Program OpenURL starts with the link as its one argument (`xdg-open` by default; tests swap it).
  static void SetUrlOpener(std::string_view program);

  /// Asks the app to quit at the end of the frame (logs `app: quit`).
  static void Quit();
  /// True once Quit has been called.
  static bool QuitRequested();
  /// Forgets a quit request (tests).
  static void ResetQuit();
};

}  // namespace tps
