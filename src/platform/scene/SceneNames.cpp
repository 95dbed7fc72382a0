/*
 * Decides which names may become asset file names, and finds the nearest known name for error
 * messages. Letter case is ignored when names are compared, but a suggestion shows the candidate
 * as it is spelled.
 */
#include "platform/scene/SceneNames.h"

#include <algorithm>
#include <cctype>

namespace tps {
namespace {

// Edit distance, ignoring case so "pausescript" still finds "PauseScript".
size_t Distance(std::string_view a, std::string_view b) {
  // One row of the edit table is enough: `diagonal` keeps the value up and to the left, which
  // writing row[j] would otherwise lose.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t above = row[j];
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                  std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

bool IsSafeAssetName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == ' ' || c == '.' || c == '-';
  });
}

std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates) {
  const std::string* best = nullptr;
  // Allows a third of the word's length in edits, but at least two: 6 letters allow 2, 12 allow 4.
  // The strict comparison below keeps the first of equally close candidates.
  size_t bestDistance = std::max<size_t>(2, word.size() / 3) + 1;
  for (const std::string& candidate : candidates) {
    size_t d = Distance(word, candidate);
    if (d < bestDistance) {
      bestDistance = d;
      best = &candidate;
    }
  }
  return best ? " (did you mean \"" + *best + "\"?)" : std::string();
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace tps
