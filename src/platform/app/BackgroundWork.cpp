/*
 * Keeps one program-wide list of named callbacks, where adding under a taken name swaps the
 * callback but keeps its place.
 */
#include "platform/app/BackgroundWork.h"

#include <utility>
#include <vector>

namespace tps {
namespace {

std::vector<std::pair<std::string, std::function<void()>>>& Pieces() {
  static std::vector<std::pair<std::string, std::function<void()>>> pieces;
  return pieces;
}

}  // namespace

void BackgroundWork::Add(std::string name, std::function<void()> work) {
  for (auto& [have, piece] : Pieces())
    if (have == name) {
      piece = std::move(work);
      return;
    }
  Pieces().emplace_back(std::move(name), std::move(work));
}

void BackgroundWork::Remove(std::string_view name) {
  std::erase_if(Pieces(), [name](const auto& piece) { return piece.first == name; });
}

void BackgroundWork::Run() {
  // Runs from a copy, so a piece may add or remove work meanwhile; such changes count from the
  // next run.
  const auto now = Pieces();
  for (const auto& [name, piece] : now)
    if (piece) piece();
}

}  // namespace tps
