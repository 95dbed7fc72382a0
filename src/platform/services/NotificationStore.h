#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/Notification.h"

struct sqlite3;

namespace tps {

/// The scheduled reminders in the saved data (`notifications.db`, SQLite), so they survive restarts.
/// A file that cannot be opened or read is logged once and the reminders live in memory only.
class NotificationStore {
 public:
  NotificationStore() = default;
  ~NotificationStore();
  NotificationStore(const NotificationStore&) = delete;
  NotificationStore& operator=(const NotificationStore&) = delete;

  /// Opens (or makes) the file; false (logged) when it cannot.
  bool Open(const std::filesystem::path& file);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  /// Every kept reminder, by id.
  std::vector<Notification> Load();
  /// Replaces what is kept by `all`, in one transaction.
  void Save(const std::vector<Notification>& all);

 private:
  bool Exec(const char* sql);
  sqlite3* db_ = nullptr;
  std::string path_;
};

}  // namespace tps
