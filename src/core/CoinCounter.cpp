#include "core/CoinCounter.h"

#include <charconv>
#include <string>

#include "audio/SoundHandlerScript.h"
#include "core/CoinBalanceLabel.h"
#include "platform/ui/Label.h"

namespace tps {
namespace {
constexpr double kTickSeconds = 0.05;
}

int CoinCounter::StepFor(int amount) {
  if (amount <= 0) return 0;
  // An amount of 250 gives 25, so ten ticks; 7 gives 7, so one tick.
  return amount / 10 > 0 ? amount / 10 : amount;
}

bool CoinCounter::ParseAmount(const std::string& text, int& value) {
  size_t begin = text.find_first_not_of(" \t");
  size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) return false;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  // from_chars accepts a leading minus but not a plus.
  if (*first == '+') ++first;
  auto [ptr, error] = std::from_chars(first, last, value);
  // Text with trailing characters, such as "12a", fails the pointer test; a number too large for
  // int fails through the error code.
  return error == std::errc() && ptr == last;
}

Routine CoinCounter::Count(int amount, Ref<Label> label, Direction direction, Ref<SoundHandlerScript> sound) {
  int step = StepFor(amount);
  int total = 0;
  // The label is given or absent for the whole count; one that goes away mid-count ends it. A balance
  // label counts to the stored balance by itself: parsing it here would count from a stale figure.
  bool hasLabel = static_cast<bool>(label) && !CoinBalanceLabel::Owns(label.Get());
  while (step > 0 && total < amount) {
    co_await WaitRealSeconds(kTickSeconds);
    if (hasLabel) {
      int shown = 0;
      if (!label || !ParseAmount(label->text, shown)) co_return;
      label->text = std::to_string(direction == Direction::Up ? shown + step : shown - step);
    }
    if (sound) sound->CoinsAdOnSFX();
    total += step;
  }
}

}  // namespace tps
