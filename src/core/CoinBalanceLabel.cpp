#include "core/CoinBalanceLabel.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/SaveKeys.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace tps {
namespace {
constexpr double kTickSeconds = 0.05;
constexpr int kTicks = 10;

int StoredBalance() {
  return std::max(0, Prefs().GetInt(keys::kHaveCoins));
}
}  // namespace

TPS_REFLECT(CoinBalanceLabel, Behaviour) {
  type.Field("label", &CoinBalanceLabel::label);
}

bool CoinBalanceLabel::Owns(const Label* label) {
  if (!label || !label->HasGameObject()) return false;
  const CoinBalanceLabel* owner = label->gameObject().GetComponent<CoinBalanceLabel>();
  return owner && owner->enabled();
}

Label* CoinBalanceLabel::Target() {
  if (Label* set = label.Get()) return set;
  return gameObject().GetComponent<Label>();
}

void CoinBalanceLabel::Show(int amount) {
  shown_ = amount;
  if (Label* target = Target()) target->text = std::to_string(std::max(0, amount));
}

void CoinBalanceLabel::OnEnable() {
  step_ = 0;
  sinceTick_ = 0;
  Show(StoredBalance());
}

void CoinBalanceLabel::Update() {
  const int balance = StoredBalance();
  // Another writer put the stored balance on the label (a screen refreshing it): take it as shown.
  if (Label* target = Target();
      target && target->text != std::to_string(shown_) && target->text == std::to_string(balance))
    shown_ = balance;
  if (balance == shown_) {
    step_ = 0;
    return;
  }
  // A new change (or one during a count) counts from what is shown now, in ten ticks.
  if (step_ == 0) {
    step_ = std::max(1, std::abs(balance - shown_) / kTicks);
    sinceTick_ = 0;
  }
  sinceTick_ += Time::unscaledDeltaTime();
  while (sinceTick_ >= kTickSeconds && shown_ != balance) {
    sinceTick_ -= kTickSeconds;
    const int next = balance > shown_ ? std::min(balance, shown_ + step_) : std::max(balance, shown_ - step_);
    Show(next);
  }
  if (shown_ == balance) step_ = 0;
}

}  // namespace tps
