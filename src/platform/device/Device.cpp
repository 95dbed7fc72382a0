/*
 * Tells the time, converts between dates and seconds, and opens links, all from one static state.
 * The clock either follows the system or holds a fixed instant, kept in UTC seconds. A fixed
 * instant becomes local time by a constant offset after SetNow, or by the C library's zone rules
 * after SetNowInZone. Conversions that involve no zone go through day counts worked out here, so
 * the machine's settings don't affect them. OpenURL checks the link and the desktop flag before it
 * hands the link to StartOpener, whose waiter thread touches only its own pid, because the state
 * has no lock.
 */
#include "platform/device/Device.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <spawn.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/device/Log.h"

extern char** environ;

namespace tps {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// The other fixed fields mean something only while `fixed` is true. SetNow and SetNowInZone both
// write the whole group, so nothing is left over from an earlier fixed clock.
struct DeviceState {
  bool fixed = false;
  int64_t fixedUnix = 0;     // whole UTC seconds of the fixed clock
  double fixedFraction = 0;  // [0, 1) of the next second
  int64_t fixedOffset = 0;   // seconds local time is ahead of UTC
  bool fixedInZone = false;  // local times of the fixed clock follow the time zone's rules
  std::string productName = "Urban Strike Force";
  bool desktop = false;
  std::string urlOpener = "xdg-open";
  std::vector<pid_t> unreaped;  // openers whose waiter thread could not start
  bool quit = false;
};

// Built on the first call, so it is ready even if another static object's constructor asks for it.
DeviceState& State() {
  static DeviceState state;
  return state;
}

// C++ division rounds toward zero, which would put times before 1970 in the wrong day. This rounds
// down instead: FloorDiv(-1, 86400) is 0 - 1 = -1, the day before the epoch. `b` must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day comes last, where it shifts no other month.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // (153 * m + 2) / 5 gives the days before month m counted from March: 0 for March, 31 for April,
  // 61 for May.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 moves day 0 to 1970-01-01. That date gives era
  // 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same March-based year. It fills only the date fields; the
// time and the weekday are left to the caller.
void CivilFromDays(int64_t days, DateTime& out) {
  const int64_t z = days + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Taking out the leap days first keeps the last day of a long year in that year. Day 1460 gives
  // 1459 / 365 = 3, not 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Needs out.month to be set already: January and February go back to the calendar year that
  // DaysFromCivil took them from.
  out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2));
}

int WeekdayOfDays(int64_t days) {
  // Rounding down keeps the result in 0..6 before 1970 too: day -5 gives -1 + 7 = 6, a Saturday.
  return static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7);  // 1970-01-01 was a Thursday
}

// Reads exactly `count` digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t count) {
  // The length is checked before any character is read. Signs and spaces fail the digit test
  // below, so "-1" is not a number here.
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

#if defined(__EMSCRIPTEN__)
// In a browser the link opens in a new tab of the player's browser, cut off from the game's page.
bool StartOpener(const std::string&, std::string_view link) {
  // A string_view need not end in a zero byte, and UTF8ToString reads up to one.
  const std::string text(link);
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, text.c_str());
  return true;
}
#else
void ReapFinished(std::vector<pid_t>& pids) {
  // With WNOHANG, 0 means the child is still running, so its pid stays. A collected child returns
  // its pid and an error returns -1; both leave the list.
  std::erase_if(pids, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool StartOpener(const std::string& program, std::string_view link) {
  DeviceState& s = State();
  // No thread waits for these pids, so each new start is the moment to collect those that have
  // ended.
  ReapFinished(s.unreaped);
  // argv takes pointers to writable characters, so both texts are copied. No shell is involved:
  // the link reaches the program as a single argument, whatever characters it holds.
  std::string name = program;
  std::string argument(link);
  char* argv[] = {name.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Looks the program up in PATH and returns the error number itself, which is why strerror is
  // given `error` and not errno.
  const int error = posix_spawnp(&pid, name.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warning("url: could not start " + program + ": " + std::strerror(error));
    return false;
  }
  // The game never waits for the browser; a detached thread collects the exit so no zombie is left.
  try {
    std::thread([pid] {
      // A signal can interrupt the wait before the child ends, so EINTR tries again. The pid is
      // captured by value because the thread outlives this call.
      while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // The program is already running at this point, so the call still succeeds and only the
    // collecting is put off.
    s.unreaped.push_back(pid);
  }
  return true;
}
#endif

}  // namespace

namespace {

// Falls back to UTC when the C library can't convert the time. A leap second may read 60, which
// IsValid would refuse, so seconds stop at 59.
DateTime ZoneLocal(int64_t unixSeconds) {
  const std::time_t at = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (localtime_r(&at, &local) == nullptr) return Device::FromUnixSeconds(unixSeconds);
  return {local.tm_year + 1900, local.tm_mon + 1,           local.tm_mday, local.tm_hour,
          local.tm_min,         std::min(local.tm_sec, 59), local.tm_wday};
}

int64_t ZoneUnix(const DateTime& local) {
  std::tm t{};
  t.tm_year = local.year - 1900;
  t.tm_mon = local.month - 1;
  t.tm_mday = local.day;
  t.tm_hour = local.hour;
  t.tm_min = local.minute;
  t.tm_sec = local.second;
  t.tm_isdst = -1;  // the zone decides: a time in summer is read as summer time
  return static_cast<int64_t>(std::mktime(&t));
}

}  // namespace

// A clock fixed in the zone takes the second path as well: UnixSeconds gives the fixed instant and
// the zone rules are applied to it afresh, so advancing past a daylight saving change shifts the
// local hour.
DateTime Device::Now() {
  const DeviceState& s = State();
  if (s.fixed && !s.fixedInZone) return FromUnixSeconds(s.fixedUnix + s.fixedOffset);
  return ZoneLocal(UnixSeconds());
}

void Device::SetNowInZone(const DateTime& localTime) {
  assert(IsValid(localTime) &&
         "Device::SetNowInZone needs a valid date and time (see Device::ParseDateTime)");
  DeviceState& s = State();
  s.fixed = true;
  s.fixedInZone = true;
  s.fixedUnix = ZoneUnix(localTime);
  // Reading the local fields as if they were UTC and taking away the true UTC seconds leaves the
  // offset: 7200 for a zone two hours ahead. It needs fixedUnix from the line above.
  s.fixedOffset = ToUnixSeconds(ZoneLocal(s.fixedUnix)) - s.fixedUnix;
  s.fixedFraction = 0;
}

int64_t Device::LocalToUnixSeconds(const DateTime& localTime) {
  const DeviceState& s = State();
  // The same test as in Now and UnixToLocal, so all three agree on which rule local time follows.
  if (s.fixed && !s.fixedInZone) return ToUnixSeconds(localTime) - s.fixedOffset;
  return ZoneUnix(localTime);
}

DateTime Device::UnixToLocal(int64_t unixSeconds) {
  const DeviceState& s = State();
  if (s.fixed && !s.fixedInZone) return FromUnixSeconds(unixSeconds + s.fixedOffset);
  return ZoneLocal(unixSeconds);
}

DateTime Device::UtcNow() {
  return FromUnixSeconds(UnixSeconds());
}

int64_t Device::UnixSeconds() {
  const DeviceState& s = State();
  return s.fixed ? s.fixedUnix : static_cast<int64_t>(std::time(nullptr));
}

void Device::SetNow(const DateTime& localTime, int utcOffsetMinutes) {
  assert(IsValid(localTime) && "Device::SetNow needs a valid date and time (see Device::ParseDateTime)");
  DeviceState& s = State();
  s.fixed = true;
  s.fixedInZone = false;
  s.fixedOffset = int64_t{utcOffsetMinutes} * 60;
  // Local time is ahead by the offset, so UTC is local minus it: 12:00 with 120 minutes is stored
  // as 10:00 UTC. The offset has to be set first.
  s.fixedUnix = ToUnixSeconds(localTime) - s.fixedOffset;
  s.fixedFraction = 0;
}

void Device::AdvanceFixedClock(double realSeconds) {
  assert(realSeconds >= 0 && "Device::AdvanceFixedClock needs a step of zero or more seconds");
  DeviceState& s = State();
  // Written as !(x > 0) so that a NaN step is turned away too, where asserts are compiled out.
  if (!s.fixed || !(realSeconds > 0)) return;
  // Whole seconds move into fixedUnix and the rest waits for the next call. Three steps of 0.4
  // reach about 1.2, which adds one second and keeps about 0.2.
  s.fixedFraction += realSeconds;
  const double whole = std::floor(s.fixedFraction);
  s.fixedUnix += static_cast<int64_t>(whole);
  s.fixedFraction -= whole;
}

void Device::ClearFixedNow() {
  State().fixed = false;
}
bool Device::IsClockFixed() {
  return State().fixed;
}

std::optional<DateTime> Device::ParseDateTime(std::string_view text) {
  // Only the two accepted lengths pass, so the fixed positions read below lie inside the text.
  if (text.size() != 10 && text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  if (!year || !month || !day) return std::nullopt;
  DateTime time{*year, *month, *day, 0, 0, 0, 0};
  if (text.size() == 19) {
    if ((text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':') return std::nullopt;
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!hour || !minute || !second) return std::nullopt;
    time.hour = *hour;
    time.minute = *minute;
    time.second = *second;
  }
  // Digits checks only the form. This refuses dates such as 2026-02-30 before a weekday is worked
  // out for them.
  if (!IsValid(time)) return std::nullopt;
  time.dayOfWeek = DayOfWeek(time.year, time.month, time.day);
  return time;
}

std::string Device::ToString(const DateTime& time) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month, time.day,
                time.hour, time.minute, time.second);
  return text;
}

bool Device::IsValid(const DateTime& time) {
  return time.month >= 1 && time.month <= 12 && time.day >= 1 &&
         time.day <= DaysInMonth(time.year, time.month) && time.hour >= 0 && time.hour <= 23 &&
         time.minute >= 0 && time.minute <= 59 && time.second >= 0 && time.second <= 59;
}

int64_t Device::ToUnixSeconds(const DateTime& time) {
  // The day count is 64-bit, so the product is too and doesn't overflow in 2038. Fields aren't
  // checked here; one out of range is simply added in.
  return DaysFromCivil(time.year, time.month, time.day) * kSecondsPerDay + time.hour * 3600 +
         time.minute * 60 + time.second;
}

DateTime Device::FromUnixSeconds(int64_t unixSeconds) {
  const int64_t days = FloorDiv(unixSeconds, kSecondsPerDay);
  // Rounding the day down keeps this in 0..86399. For -1 the day is -1 and the second 86399, which
  // reads 1969-12-31T23:59:59.
  const int64_t secondOfDay = unixSeconds - days * kSecondsPerDay;
  DateTime time;
  CivilFromDays(days, time);
  time.hour = static_cast<int>(secondOfDay / 3600);
  time.minute = static_cast<int>(secondOfDay / 60 % 60);
  time.second = static_cast<int>(secondOfDay % 60);
  time.dayOfWeek = WeekdayOfDays(days);
  return time;
}

int Device::DayOfWeek(int year, int month, int day) {
  return WeekdayOfDays(DaysFromCivil(year, month, day));
}

int Device::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  // Century years are leap only when 400 divides them: 2000 is, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap);
}

std::string Device::ProductName() {
  return State().productName;
}
void Device::SetProductName(std::string_view name) {
  State().productName = name;
}

void Device::Vibrate() {
  Log::Info("device: vibrate");
}
void Device::SetNeverSleep() {
  Log::Info("device: never sleep");
}

bool Device::OpenURL(std::string_view link) {
  // Logged before the checks, so refused links and headless runs leave the line too.
  Log::Info("url: " + std::string(link));
  if (!link.starts_with("http://") && !link.starts_with("https://")) {
    Log::Warning("url: not opened, only http:// and https:// links open: '" + std::string(link) + "'");
    return false;
  }
  // The desktop flag is tested first, so without it no program is started and the result is false.
  return State().desktop && StartOpener(State().urlOpener, link);
}

void Device::SetDesktop(bool desktop) {
  State().desktop = desktop;
}
bool Device::IsDesktop() {
  return State().desktop;
}
void Device::SetUrlOpener(std::string_view program) {
  State().urlOpener = program;
}

void Device::Quit() {
  Log::Info("app: quit");
  // Only sets a flag, which stays set until ResetQuit; the loop that polls QuitRequested does the
  // stopping.
  State().quit = true;
}

bool Device::QuitRequested() {
  return State().quit;
}
void Device::ResetQuit() {
  State().quit = false;
}

}  // namespace tps
