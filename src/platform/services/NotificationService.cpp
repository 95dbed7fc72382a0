/*
 * Keeps channels and scheduled notifications in one static state and passes calls on to a provider
 * when one is set. A channel has to be registered before Schedule accepts anything for it. Each
 * change goes into the record first and to the provider second, so Scheduled and Channels answer
 * the same with or without a provider.
 */
#include "platform/services/NotificationService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/device/Log.h"

namespace tps {
namespace {

struct NotificationState {
  std::vector<NotificationChannel> channels;
  std::vector<Notification> scheduled;
  std::unique_ptr<NotificationProvider> provider;
  int nextId = 1;
};

NotificationState& State() {
  static NotificationState state;
  return state;
}

}  // namespace

void NotificationService::RegisterChannel(std::string_view id, std::string_view name,
                                          std::string_view description, int importance) {
  Log::Info("notify: channel " + std::string(id));
  NotificationState& s = State();
  NotificationChannel channel{std::string(id), std::string(name), std::string(description), importance};
  auto it = std::find_if(s.channels.begin(), s.channels.end(),
                         [&](const NotificationChannel& c) { return c.id == id; });
  // Overwriting in place keeps the channel's position in the list.
  if (it != s.channels.end())
    *it = channel;
  else
    s.channels.push_back(channel);
  if (s.provider) s.provider->RegisterChannel(channel);
}

int NotificationService::Schedule(std::string_view channel, std::string_view title, std::string_view text,
                                  int64_t fireTime, int64_t repeatSeconds, std::string_view largeIcon) {
  // A negative repeat is stored as 0, so it fires once.
  Notification notification{std::string(channel),
                            std::string(title),
                            std::string(text),
                            fireTime,
                            std::max<int64_t>(repeatSeconds, 0),
                            std::string(largeIcon)};
  Log::Info("notify: schedule " + notification.channel + " " + notification.title);
  NotificationState& s = State();
  if (std::none_of(s.channels.begin(), s.channels.end(),
                   [&](const NotificationChannel& c) { return c.id == notification.channel; })) {
    // A phone drops notifications on unknown channels without a word; say it here.
    Log::Warning("notify: channel \"" + notification.channel + "\" is not registered, so \"" +
                 notification.title + "\" was not scheduled (register the channel first)");
    // No id is used up here, and 0 cannot clash with a real one since ids start at 1.
    return 0;
  }
  notification.id = s.nextId++;
  s.scheduled.push_back(notification);
  if (s.provider) s.provider->Schedule(notification);
  return notification.id;
}

void NotificationService::CancelAll() {
  Log::Info("notify: cancel all");
  NotificationState& s = State();
  s.scheduled.clear();
  if (s.provider) s.provider->CancelAll();
}

const std::vector<Notification>& NotificationService::Scheduled() {
  return State().scheduled;
}

const std::vector<NotificationChannel>& NotificationService::Channels() {
  return State().channels;
}

int64_t NotificationService::FireTimeAt(const DateTime& localTime) {
  // Now() and UnixSeconds() may straddle a second on the real clock; zones are whole minutes apart.
  const double offset = static_cast<double>(Device::ToUnixSeconds(Device::Now()) - Device::UnixSeconds());
  // In a zone two hours ahead of UTC a straddled second may give 7199; 7199 / 60 = 119.98 rounds
  // to 120, so exactly 7200 s are subtracted and 09:00 local becomes 07:00 UTC.
  const int64_t minutes = static_cast<int64_t>(std::llround(offset / 60.0));
  return Device::ToUnixSeconds(localTime) - minutes * 60;
}

void NotificationService::SetProvider(std::unique_ptr<NotificationProvider> provider) {
  // A new provider gets later calls only; channels and notifications already recorded are not
  // replayed to it.
  State().provider = std::move(provider);
}

void NotificationService::Reset() {
  NotificationState& s = State();
  // Numbering carries on across a reset, so an id given out before is not handed out again.
  int nextId = s.nextId;
  s = NotificationState{};
  s.nextId = nextId;
}

}  // namespace tps
