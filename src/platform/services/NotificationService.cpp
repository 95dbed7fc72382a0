/*
 * Keeps the list of reminders and shows each one when its time comes. Schedule checks a reminder,
 * moves a missed repeat forward, adds it to the list, forwards it to the provider if there is one
 * and saves the list. Start reloads the saved list and connects the desktop; Update then shows
 * what is due, moves repeats on and drops the rest. Everything lives in one shared state without
 * locking, so calls belong on one thread.
 */
#include "platform/services/NotificationService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/device/Log.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/NotificationStore.h"

namespace tps {
namespace {

constexpr int64_t kDay = 24 * 60 * 60;

struct NotificationState {
  std::vector<NotificationChannel> channels;
  std::vector<Notification> scheduled;
  std::unique_ptr<NotificationProvider> provider;
  std::unique_ptr<NotificationStore> store;
  std::unique_ptr<DesktopNotifier> desktop;
  int nextId = 1;
  int shown = 0;
};

NotificationState& State() {
  static NotificationState state;
  return state;
}

// Writes the whole list, so it has to follow each change to the schedule; without a store the list
// stays in memory.
void Keep() {
  NotificationState& s = State();
  if (s.store) s.store->Save(s.scheduled);
}

}  // namespace

void NotificationService::RegisterChannel(std::string_view id, std::string_view name,
                                          std::string_view description, int importance) {
  Log::Info("notify: channel " + std::string(id));
  NotificationState& s = State();
  NotificationChannel channel{std::string(id), std::string(name), std::string(description), importance};
  // An existing id is overwritten in place, which keeps the order of first registration. Channels
  // are not saved with the reminders, so they have to be registered again in each run before
  // Schedule accepts them.
  auto it = std::find_if(s.channels.begin(), s.channels.end(),
                         [&](const NotificationChannel& c) { return c.id == id; });
  if (it != s.channels.end())
    *it = channel;
  else
    s.channels.push_back(channel);
  if (s.provider) s.provider->RegisterChannel(channel);
}

// Gives one step, not the first time still to come, so callers loop until they pass the present. A
// notification that does not repeat gets its own time back, and looping on one would never end.
int64_t NotificationService::NextFireTime(const Notification& n, int64_t fireTime) {
  if (n.repeatSeconds <= 0) return fireTime;
  if (!n.repeatOnLocalDate) return fireTime + n.repeatSeconds;
  // The same local time of day, whole days later: over a daylight-saving change that is 23 or 25 hours.
  DateTime local = Device::UnixToLocal(fireTime);
  // The step is added to the local clock reading, and only the resulting date is taken over. With
  // a repeat of 86400, 18:00 on the 28th becomes 18:00 on the 29th, even if the clocks changed in
  // between.
  const DateTime later = Device::FromUnixSeconds(Device::ToUnixSeconds(local) + n.repeatSeconds);
  local.year = later.year, local.month = later.month, local.day = later.day;
  return Device::LocalToUnixSeconds(local);
}

int NotificationService::Schedule(std::string_view channel, std::string_view title, std::string_view text,
                                  int64_t fireTime, int64_t repeatSeconds, std::string_view largeIcon) {
  Notification notification{std::string(channel),
                            std::string(title),
                            std::string(text),
                            fireTime,
                            std::max<int64_t>(repeatSeconds, 0),
                            false,
                            std::string(largeIcon)};
  // A repeat of 604800 (seven days) keeps its local time, while 90000 (25 hours) is plain seconds.
  // The test above 0 is needed because 0 % kDay is 0 too.
  notification.repeatOnLocalDate = notification.repeatSeconds > 0 && notification.repeatSeconds % kDay == 0;
  Log::Info("notify: schedule " + notification.channel + " " + notification.title);
  NotificationState& s = State();
  if (std::none_of(s.channels.begin(), s.channels.end(),
                   [&](const NotificationChannel& c) { return c.id == notification.channel; })) {
    // A phone drops notifications on unknown channels without a word; say it here.
    Log::Warning("notify: channel \"" + notification.channel + "\" is not registered, so \"" +
                 notification.title + "\" was not scheduled (register the channel first)");
    return 0;
  }
  // Never shown late at the moment it is scheduled: a repeating one whose first time has passed first
  // comes at its next time (a Friday reminder scheduled on a Friday evening: next Friday).
  const int64_t now = Device::UnixSeconds();
  if (notification.fireTime < now) {
    if (notification.repeatSeconds <= 0) {
      Log::Info("notify: \"" + notification.title + "\" was due before it was scheduled; it is not shown");
      return 0;
    }
    // With a first time of 1000, a repeat of 60 and now at 1120, this stops at 1120: a time equal
    // to now is not past, and the next Update shows it.
    while (notification.fireTime < now)
      notification.fireTime = NextFireTime(notification, notification.fireTime);
  }
  // Ids start at 1, which leaves 0 free to mean that nothing was scheduled.
  notification.id = s.nextId++;
  s.scheduled.push_back(notification);
  if (s.provider) s.provider->Schedule(notification);
  Keep();
  return notification.id;
}

int NotificationService::ScheduleAtLocal(std::string_view channel, std::string_view title,
                                         std::string_view text, const DateTime& localFireTime,
                                         int64_t repeatSeconds, std::string_view largeIcon) {
  return Schedule(channel, title, text, Device::LocalToUnixSeconds(localFireTime), repeatSeconds, largeIcon);
}

void NotificationService::CancelAll() {
  Log::Info("notify: cancel all");
  NotificationState& s = State();
  // The Keep below then saves the empty list, so cancelled reminders do not return at the next
  // start.
  s.scheduled.clear();
  if (s.provider) s.provider->CancelAll();
  Keep();
}

const std::vector<Notification>& NotificationService::Scheduled() {
  return State().scheduled;
}

const std::vector<NotificationChannel>& NotificationService::Channels() {
  return State().channels;
}

int64_t NotificationService::FireTimeAt(const DateTime& localTime) {
  return Device::LocalToUnixSeconds(localTime);
}

std::string NotificationService::IconPath(std::string_view largeIcon) {
  if (largeIcon.empty()) return {};
  const std::filesystem::path picture =
      std::filesystem::path(TPS_NOTIFICATION_ICON_DIR) / (std::string(largeIcon) + ".png");
  // The error code overload keeps a failed file check from throwing; the bare name is then passed
  // on as an icon name.
  std::error_code error;
  return std::filesystem::is_regular_file(picture, error) ? picture.string() : std::string(largeIcon);
}

void NotificationService::Start(const std::filesystem::path& dataFolder, bool desktop) {
  NotificationState& s = State();
  // The earlier store is released before the file is opened again. If opening fails, the list in
  // memory stays as it was and is no longer saved.
  s.store.reset();
  s.desktop.reset();
  if (!dataFolder.empty()) {
    auto store = std::make_unique<NotificationStore>();
    if (store->Open(dataFolder / "notifications.db")) {
      s.scheduled = store->Load();
      // New ids must not collide with loaded ones, as the id is the table's primary key: a highest
      // loaded id of 7 makes the next one at least 8.
      for (const Notification& n : s.scheduled) s.nextId = std::max(s.nextId, n.id + 1);
      s.store = std::move(store);
    }
  }
  // A provider does its own showing, so no desktop connection is made beside it; it has to be set
  // before Start for this to hold.
  if (desktop && !s.provider) {
    auto notifier = std::make_unique<DesktopNotifier>();
    std::string why;
    if (notifier->Connect(why))
      s.desktop = std::move(notifier);
    else
      Log::Info("notify: no desktop notification service (" + why +
                "); reminders are kept and shown at a start that has one");
  }
  Update();
}

void NotificationService::Update() {
  NotificationState& s = State();
  if (!s.desktop || s.scheduled.empty()) return;
  // Read once, so the whole pass works against the same moment.
  const int64_t now = Device::UnixSeconds();
  bool changed = false;
  for (auto it = s.scheduled.begin(); it != s.scheduled.end();) {
    if (it->fireTime > now) {
      ++it;
      continue;
    }
    std::string why;
    if (!s.desktop->Show(Device::ProductName(), *it, IconPath(it->largeIcon), why)) {
      // The service went away: what is due waits for a start that has one.
      Log::Warning("notify: the desktop notification service did not take \"" + it->title + "\" (" + why +
                   "); reminders are kept for a later start");
      s.desktop.reset();
      // The notifier is gone, so the loop must end here. Leaving by break still reaches the save
      // below, which records the reminders already shown in this pass.
      break;
    }
    Log::Info("notify: shown " + it->channel + " " + it->title);
    ++s.shown;
    changed = true;
    // Missed repeats are not shown one after another: the next one is the first still to come.
    if (it->repeatSeconds > 0) {
      while (it->fireTime <= now) it->fireTime = NextFireTime(*it, it->fireTime);
      ++it;
    } else {
      it = s.scheduled.erase(it);
    }
  }
  // One save covers the pass; it keeps a later start from showing the same reminders again.
  if (changed) Keep();
}

int NotificationService::ShownCount() {
  return State().shown;
}

void NotificationService::SetProvider(std::unique_ptr<NotificationProvider> provider) {
  // Channels and reminders already held are not replayed to the new provider.
  State().provider = std::move(provider);
}

void NotificationService::Reset() {
  NotificationState& s = State();
  // The counter outlives the reset, so ids handed out earlier in this run are not given again.
  // Nothing is saved here: the store is closed with its file as last written.
  int nextId = s.nextId;
  s = NotificationState{};
  s.nextId = nextId;
}

}  // namespace tps
