/*
 * Turns a press on the claim button into a payout. On enable, rewardAmounts goes to
 * DailyRewardCalendar, which is then asked which day can be claimed. A claim lends the calendar a
 * handler that calls Pay, and Pay writes coins or a gun number, plus the running total, to the
 * saved settings. The day marks are worked out from the calendar again after each successful
 * claim, so no day state is kept here.
 */
#include "menu/DailyRewardClaimHandler.h"

#include "audio/SoundHandlerScript.h"
#include "core/SaveKeys.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/services/DailyRewardCalendar.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(DailyRewardClaimHandler, Behaviour) {
  using D = DailyRewardClaimHandler;
  type.Field("coinsCounter", &D::coinsCounter)
      .Field("coinsound", &D::coinsound)
      .Field("rewardAmounts", &D::rewardAmounts)
      .Field("calendarPanel", &D::calendarPanel)
      .Field("rewardPanel", &D::rewardPanel)
      .Field("dayClaimedMarks", &D::dayClaimedMarks);
  type.Operation("BtnOnClaimRewardClick", &D::BtnOnClaimRewardClick)
      .Operation("BtnOnCloseRewardPanelClick", &D::BtnOnCloseRewardPanelClick)
      .Operation("BtnOnCloseCalendarClick", &D::BtnOnCloseCalendarClick)
      .Operation("Pay", &D::Pay)
      .Operation("ShowClaimedDays", &D::ShowClaimedDays);
}

namespace {
void ClickCue(int id) {
  if (auto* sound = FindObjectOfType<SoundHandlerScript>()) sound->BtnClickSFX(id);
}
}  // namespace

void DailyRewardClaimHandler::OnEnable() {
  // An empty list leaves the calendar's rewards as they are. Otherwise index 0 becomes day 1, and
  // the list is handed over before the marks are drawn.
  if (!rewardAmounts.empty()) {
    std::vector<DailyReward> rewards;
    for (int day = 1; day <= static_cast<int>(rewardAmounts.size()); ++day)
      rewards.push_back({day, rewardAmounts[day - 1], ""});
    DailyRewardCalendar::SetRewards(std::move(rewards));
  }
  ShowClaimedDays();
}

void DailyRewardClaimHandler::ShowClaimedDays() {
  const int next = DailyRewardCalendar::ClaimableDay();
  // The series starts again after its last day: claimed today and back at day 1 means every day is.
  const bool wholeSeries = next == 1 && !DailyRewardCalendar::CanClaimNow();
  // With next at 4, marks 1 to 3 show and the rest hide. With next at 1 and a claim still open,
  // none show.
  for (int day = 1; day <= static_cast<int>(dayClaimedMarks.size()); ++day)
    if (dayClaimedMarks[day - 1]) dayClaimedMarks[day - 1]->SetActive(wholeSeries || day < next);
}

void DailyRewardClaimHandler::BtnOnClaimRewardClick() {
  ClickCue(1);
  // The handler captures a Ref and tests it before paying. It is registered for this one claim and
  // cleared right after, whether or not the claim succeeds.
  Ref<DailyRewardClaimHandler> self = this;
  DailyRewardCalendar::SetClaimHandler([self](const DailyReward& reward) {
    if (self) self->Pay(DailyRewardCalendar::ClaimableDay(), reward.amount);
  });
  // The calendar saves the settings at once after the handler paid.
  const bool claimed = DailyRewardCalendar::Claim();
  DailyRewardCalendar::SetClaimHandler(nullptr);
  if (!claimed) return;
  ShowClaimedDays();
  if (rewardPanel) rewardPanel->SetActive(true);
  if (coinsound) coinsound->Play();
}

void DailyRewardClaimHandler::Pay(int day, int amount) {
  SettingsStore& prefs = Prefs();
  auto addCoins = [&](int coins) {
    prefs.SetInt(keys::kHaveCoins, prefs.GetInt(keys::kHaveCoins) + coins);
    if (coinsCounter) coinsCounter->text = std::to_string(prefs.GetInt(keys::kHaveCoins));
  };
  // The day alone picks the coins or the gun: day 3 adds 150 coins, day 7 stores gun number 3. The
  // amount only goes into the total below.
  switch (day) {
    case 1:
      addCoins(50);
      break;
    case 2:
      prefs.SetInt(keys::kDailyRewardGun, 1);
      break;
    case 3:
      addCoins(150);
      break;
    case 4:
      prefs.SetInt(keys::kDailyRewardGun, 2);
      break;
    case 5:
      addCoins(250);
      break;
    case 6:
      addCoins(300);
      break;
    case 7:
      prefs.SetInt(keys::kDailyRewardGun, 3);
      break;
    case 8:
      addCoins(400);
      break;
    default:
      break;
  }
  prefs.SetInt(keys::kMyRewardKey, prefs.GetInt(keys::kMyRewardKey, 0) + amount);
  prefs.Save();
}

void DailyRewardClaimHandler::BtnOnCloseRewardPanelClick() {
  ClickCue(1);
  // Read before the panel is closed, so the choice rests on the calendar's state while the panel
  // was still open.
  const bool staysOpen = DailyRewardCalendar::StayOpen();
  DailyRewardCalendar::CloseRewardPanel();
  if (rewardPanel) rewardPanel->SetActive(false);
  if (!staysOpen && calendarPanel) calendarPanel->SetActive(false);
}

void DailyRewardClaimHandler::BtnOnCloseCalendarClick() {
  ClickCue(1);
  DailyRewardCalendar::Close();
  if (rewardPanel) rewardPanel->SetActive(false);
  if (calendarPanel) calendarPanel->SetActive(false);
}

}  // namespace tps
