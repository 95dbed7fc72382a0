#pragma once
#include <cstdio>
#include <map>
#include <string>

namespace tps {

class SettingsStore;

/// Watches a running solo mission from outside and prints one line per event that matters: the start,
/// each kill and headshot, the result screen, coins paid and every saved key that changed. Polled once
/// a frame; the times are game seconds since the mission started.
class MissionEventLog {
 public:
  enum class Result { None, Won, Lost };

  MissionEventLog(SettingsStore& store, std::FILE* out);

  /// Call once the mission scene is loaded: notes the saved keys as they are and prints the start.
  void Begin(int environment, int level);
  /// Call after every frame.
  void Poll();

  Result result() const { return result_; }
  double resultTime() const { return resultTime_; }
  double Elapsed() const;
  int kills() const { return kills_; }
  int headshots() const { return headshots_; }
  int coinsPaid() const { return coins_; }

 private:
  std::map<std::string, std::string> Snapshot() const;
  void Line(const std::string& text);

  SettingsStore& store_;
  std::FILE* out_;
  double start_ = 0;
  int kills_ = 0;
  int headshots_ = 0;
  int coins_ = 0;
  int balance_ = 0;
  Result result_ = Result::None;
  double resultTime_ = 0;
  std::map<std::string, std::string> saved_;
};

}  // namespace tps
