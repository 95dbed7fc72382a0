/*
 * Prints a timed account of one mission by comparing the game's state with what was last seen.
 * Begin takes the baselines: the clock, the saved settings and the coin balance. It must run
 * before Poll, which prints each difference and then moves the baseline forward, so a change is
 * told once. Changes made and undone between two polls leave no trace.
 */
#include "launch/MissionEventLog.h"

#include "core/SaveKeys.h"
#include "mission/GameManagerScript.h"
#include "mission/MissionCompleteHandlerScript.h"
#include "mission/MissionFailedHandlerScript.h"
#include "platform/core/World.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

namespace tps {

MissionEventLog::MissionEventLog(SettingsStore& store, std::FILE* out) : store_(store), out_(out) {}

double MissionEventLog::Elapsed() const {
  return Time::time() - start_;
}

void MissionEventLog::Line(const std::string& text) {
  std::fprintf(out_, "%7.1f s  %s\n", Elapsed(), text.c_str());
  // Flushed per line, so the log is up to date even if the run is cut short.
  std::fflush(out_);
}

std::map<std::string, std::string> MissionEventLog::Snapshot() const {
  std::map<std::string, std::string> values;
  for (const std::string& key : store_.Keys()) {
    switch (store_.TypeOf(key)) {
      case SettingType::Int:
        values[key] = std::to_string(store_.GetInt(key));
        break;
      case SettingType::Float:
        values[key] = std::to_string(store_.GetFloat(key));
        break;
      case SettingType::String:
        // The quotes keep a saved text of none apart from the bare none that Poll prints for an
        // absent key.
        values[key] = "\"" + store_.GetString(key) + "\"";
        break;
      default:
        break;
    }
  }
  return values;
}

void MissionEventLog::Begin(int environment, int level) {
  start_ = Time::time();
  saved_ = Snapshot();
  balance_ = store_.GetInt(keys::kHaveCoins);
  const GameManagerScript* game = GameManagerScript::Instance.Get();
  std::string enemies =
      game ? ", " + std::to_string(game->totalInLevelEnemy) + " enemies" : ", no mission controller";
  Line("start: environment " + std::to_string(environment) + " level " + std::to_string(level) + enemies);
}

void MissionEventLog::Poll() {
  if (const GameManagerScript* game = GameManagerScript::Instance.Get()) {
    // Catches up one line at a time: going from 2 to 4 kills between polls prints kill 3 and kill
    // 4.
    while (kills_ < game->totalKilledEnemies)
      Line("kill " + std::to_string(++kills_) + "/" + std::to_string(game->totalInLevelEnemy));
    while (headshots_ < game->totalHeadshot) Line("headshot " + std::to_string(++headshots_));
  }
  // The first result found stays; if both handlers exist, complete wins.
  if (result_ == Result::None) {
    if (FindObjectOfType<MissionCompleteHandlerScript>())
      result_ = Result::Won;
    else if (FindObjectOfType<MissionFailedHandlerScript>())
      result_ = Result::Lost;
    if (result_ != Result::None) {
      resultTime_ = Elapsed();
      Line(result_ == Result::Won ? "result: mission complete" : "result: mission failed");
    }
  }
  // Signed: 500 to 450 prints -50 and lowers coins_ too.
  if (const int balance = store_.GetInt(keys::kHaveCoins); balance != balance_) {
    coins_ += balance - balance_;
    Line("coins paid: " + std::to_string(balance - balance_) + " (haveCoins " + std::to_string(balance) +
         ")");
    balance_ = balance;
  }
  std::map<std::string, std::string> now = Snapshot();
  if (now == saved_) return;
  const std::string coinKey(keys::kHaveCoins);
  for (const auto& [key, value] : now) {
    auto before = saved_.find(key);
    const std::string old = before == saved_.end() ? "none" : before->second;
    // A changed coin balance was already printed above.
    if (old != value && key != coinKey) Line("saved " + key + ": " + old + " -> " + value);
  }
  // Removed keys exist only in the old snapshot, hence this second pass.
  for (const auto& [key, value] : saved_)
    if (!now.contains(key)) Line("saved " + key + ": " + value + " -> none");
  saved_ = std::move(now);
}

}  // namespace tps
