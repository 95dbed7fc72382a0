/*
 * Numbers each settings commit, puts it on the shelf as JSON and writes that number to a mark
 * file. Open compares the two: entries up to the mark are dropped, and the unbroken run after it
 * is decoded and returned to the caller. Record goes on from the last number reached, so Open has
 * to come before it. With no shelf attached, both leave the mark file alone.
 */
#include "platform/store/CommitJournal.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/store/FloatBits.h"

namespace tps {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Reads one row of an entry: ["k","-"] is a deletion, ["k","i",5] an int. A row with the wrong
// length, an unknown kind or a value of another JSON type gives false, and `change` may then be
// partly filled.
bool DecodeChange(const json& row, CommitJournal::Change& change) {
  if (!row.is_array() || row.size() < 2 || !row[0].is_string() || !row[1].is_string()) return false;
  change.key = row[0].get<std::string>();
  const std::string kind = row[1].get<std::string>();
  if (kind == "-") {
    change.type = SettingType::None;
    return row.size() == 2;
  }
  if (row.size() != 3) return false;
  const json& value = row[2];
  if (kind == "i" && value.is_number_integer()) {
    const auto number = value.get<int64_t>();
    // The number is read at 64 bits first, so 2147483648 is refused here instead of wrapping to a
    // negative setting.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
      return false;
    change.type = SettingType::Int;
    change.intValue = static_cast<int32_t>(number);
    return true;
  }
  // A float travels as its 32-bit pattern, 1.0 as 1065353216, so NaN and -0 come back unchanged.
  if (kind == "f" && value.is_number_unsigned() && value.get<uint64_t>() <= 0xffffffffu) {
    change.type = SettingType::Float;
    change.floatValue = FloatFromBits(static_cast<uint32_t>(value.get<uint64_t>()));
    return true;
  }
  if (kind == "s" && value.is_string()) {
    change.type = SettingType::String;
    change.stringValue = value.get<std::string>();
    return true;
  }
  return false;
}

}  // namespace

// No file yet counts as mark 0 and success. A file that is there must be decimal digits to its
// very end: "12" reads as 12, while an empty file or a trailing newline gives false and makes Open
// drop the whole journal.
bool CommitJournal::ReadMark(uint64_t& mark) const {
  mark = 0;
  std::error_code ec;
  if (!fs::exists(markFile_, ec)) return !ec;
  std::ifstream in(markFile_, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mark);
  return in && error == std::errc() && end == text.data() + text.size() && !text.empty();
}

void CommitJournal::WriteMark() const {
  std::ofstream out(markFile_, std::ios::binary | std::ios::trunc);
  out << last_;
  // Writes are buffered, so the stream is closed before its state is tested; a failed flush would
  // go unseen otherwise.
  out.close();
  if (!out) Log::Error("settings: cannot write " + markFile_.string());
}

std::vector<CommitJournal::Commit> CommitJournal::Open(const fs::path& markFile) {
  std::vector<Commit> unsaved;
  markFile_ = markFile;
  last_ = 0;
  putFailed_ = false;
  if (!shelf_) return unsaved;
  uint64_t mark = 0;
  const bool markRead = ReadMark(mark);
  const auto entries = shelf_->Entries();
  if (!markRead) {
    // Without the mark no entry can be told stale from new, and a stale one would undo later changes.
    for (const auto& [number, text] : entries) shelf_->Drop(number);
    // The shelf lists entries by rising number, so the last one is the highest and new commits are
    // numbered above all the old ones.
    last_ = entries.empty() ? 0 : entries.back().first;
    WriteMark();
    Log::Error("settings: " + markFile_.string() + " is unreadable; the journal of the last changes (" +
               std::to_string(entries.size()) +
               " commits) is dropped and the saved settings kept as they are");
    return unsaved;
  }
  last_ = mark;
  bool broken = false;
  for (const auto& [number, text] : entries) {
    if (number <= mark) {
      shelf_->Drop(number);
      continue;
    }
    Commit commit;
    // With the mark at 5 and entries 6, 7 and 9, commits 6 and 7 are returned; 9 is not 7 + 1, so
    // it and whatever follows are dropped.
    if (!broken && number != last_ + 1) {
      broken = true;
      Log::Error("settings: the journal of the last changes lacks commit " + std::to_string(last_ + 1) +
                 "; the changes after commit " + std::to_string(last_) + " are dropped");
    } else if (!broken && !Decode(text, commit)) {
      broken = true;
      Log::Error("settings: commit " + std::to_string(number) +
                 " of the journal of the last changes is unreadable; the changes after commit " +
                 std::to_string(last_) + " are dropped");
    }
    if (broken) {
      shelf_->Drop(number);
      continue;
    }
    unsaved.push_back(std::move(commit));
    // Only the number in memory moves on. The mark file keeps its old value until the next Record,
    // so a start cut short before that finds the same entries again.
    last_ = number;
  }
  if (!unsaved.empty())
    Log::Info("settings: took " + std::to_string(unsaved.size()) +
              (unsaved.size() == 1 ? " commit" : " commits") +
              " the saved files lacked from the journal of the last changes");
  return unsaved;
}

void CommitJournal::Record(const Commit& commit) {
  if (!shelf_) return;
  // The number is used up even when the put below fails, which leaves the hole that ends a later
  // replay.
  ++last_;
  const std::string text = Encode(commit);
  if (text.empty() || !shelf_->Put(last_, text)) {
    // Later entries still go on: a start replays up to the hole and no further.
    if (!putFailed_)
      Log::Error("settings: commit " + std::to_string(last_) + " could not be put in the journal of the " +
                 (text.empty() ? "last changes (a value is not UTF-8)" : "last changes (the shelf is full)") +
                 "; until the files are carried, closing the game may lose it");
    putFailed_ = true;
  } else {
    putFailed_ = false;
  }
  WriteMark();
}

// Setting a to 5 and deleting b becomes {"changes":[["a","i",5],["b","-"]]}; eraseAll is written
// only when true, and Decode takes its absence as false.
std::string CommitJournal::Encode(const Commit& commit) {
  json changes = json::array();
  for (const Change& change : commit.changes) {
    switch (change.type) {
      case SettingType::None:
        changes.push_back(json::array({change.key, "-"}));
        break;
      case SettingType::Int:
        changes.push_back(json::array({change.key, "i", change.intValue}));
        break;
      case SettingType::Float:
        changes.push_back(json::array({change.key, "f", FloatBits(change.floatValue)}));
        break;
      case SettingType::String:
        changes.push_back(json::array({change.key, "s", change.stringValue}));
        break;
    }
  }
  json entry = json::object();
  entry["changes"] = std::move(changes);
  if (commit.eraseAll) entry["eraseAll"] = true;
  // dump throws on a string that is not valid UTF-8; Record treats the empty text returned then as
  // a failed put.
  try {
    return entry.dump();
  } catch (const json::type_error&) {
    return {};
  }
}

// On false, `commit` may still hold the rows read before the bad one, so it must not be applied;
// Open discards it.
bool CommitJournal::Decode(const std::string& text, Commit& commit) {
  commit = {};
  const json entry = json::parse(text, nullptr, false);
  if (!entry.is_object() || !entry.contains("changes") || !entry["changes"].is_array()) return false;
  if (entry.contains("eraseAll")) {
    if (!entry["eraseAll"].is_boolean()) return false;
    commit.eraseAll = entry["eraseAll"].get<bool>();
  }
  for (const json& row : entry["changes"]) {
    Change change;
    if (!DecodeChange(row, change)) return false;
    commit.changes.push_back(std::move(change));
  }
  return true;
}

}  // namespace tps
