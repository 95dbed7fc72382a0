#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class Label;

/// A label that shows the wallet's balance ("haveCoins"): the stored figure as soon as it is shown, and,
/// when the balance changes while it is up, a count from what it shows to the new balance (a tenth of
/// the difference every 0.05 s of real time, so it runs on stopped screens too). It never shows less
/// than 0. Counting routines that are given such a label leave its text to it.
class CoinBalanceLabel : public Behaviour {
  TPS_TYPE(CoinBalanceLabel)
 public:
  /// The label to write; the one on this object when not set.
  Ref<Label> label;

  /// The figure on the label now.
  int shown() const { return shown_; }

  void OnEnable() override;
  void Update() override;

  /// Whether `label` is looked after by a balance label (counting routines then leave it alone).
  static bool Owns(const Label* label);

 private:
  Label* Target();
  void Show(int amount);

  int shown_ = 0;
  int step_ = 0;
  double sinceTick_ = 0;
};

}  // namespace tps
