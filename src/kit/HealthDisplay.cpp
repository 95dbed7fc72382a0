/*
 * Drives a health readout from one watched Health component. Start jumps straight to the current
 * health, so the bar does not climb from 0 when a Health is already there. Refresh then moves
 * displayedHealth toward the target, draws it through Show and passes it to the respawn checks.
 * The respawn actions run apart from this, when CanReSpawned is called.
 */
#include "kit/HealthDisplay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(HealthDisplay, Behaviour) {
  type.Field("health", &HealthDisplay::health);
  type.Field("displayedHealth", &HealthDisplay::displayedHealth);
  type.Field("smooth", &HealthDisplay::smooth);
  type.Field("followPerFixedStep", &HealthDisplay::followPerFixedStep);
  type.Field("bar", &HealthDisplay::bar);
  type.Field("barMaximum", &HealthDisplay::barMaximum);
  type.Field("label", &HealthDisplay::label);
  type.Field("customHealthBar", &HealthDisplay::customHealthBar);
  type.Field("isRespawned", &HealthDisplay::isRespawned);
  type.Operation("SetDisplayed", &HealthDisplay::SetDisplayed);
  type.Operation("CanReSpawned", &HealthDisplay::CanReSpawned);
}

KitHooks<HealthDisplay&, float>& HealthDisplay::RespawnChecks() {
  static KitHooks<HealthDisplay&, float> checks("respawn check");
  return checks;
}

KitHooks<HealthDisplay&>& HealthDisplay::RespawnActions() {
  static KitHooks<HealthDisplay&> actions("respawn action");
  return actions;
}

void HealthDisplay::AddRespawnCheck(std::string name, RespawnCheck check) {
  RespawnChecks().Add(std::move(name), std::move(check));
}
bool HealthDisplay::RemoveRespawnCheck(std::string_view name) {
  return RespawnChecks().Remove(name);
}
void HealthDisplay::AddRespawnAction(std::string name, RespawnAction action) {
  RespawnActions().Add(std::move(name), std::move(action));
}
bool HealthDisplay::RemoveRespawnAction(std::string_view name) {
  return RespawnActions().Remove(name);
}

// The player found by tag is kept in `health`, so the search repeats only while that reference
// yields null. Parents are tried before children.
Health* HealthDisplay::Watched() {
  if (Health* h = health.Get()) return h;
  if (GameObject* player = World::Current().FindWithTag("Player")) {
    Health* found = player->GetComponentInParent<Health>();
    if (!found) found = player->GetComponentInChildren<Health>();
    health = found;
  }
  return health.Get();
}

void HealthDisplay::Start() {
  if (Health* h = Watched()) SetDisplayed(static_cast<float>(h->currentHealth));
}

void HealthDisplay::SetDisplayed(float value) {
  displayedHealth = value;
  Show();
}

void HealthDisplay::Refresh() {
  Health* h = Watched();
  if (!h) return;
  float target = static_cast<float>(h->currentHealth);
  if (smooth) {
    // With a factor of 2 and a 0.02 s step the share is 0.04: a drop from 100 to 50 shows 98 after
    // one update and 96.08 after two. The clamp keeps a large factor from overshooting the target.
    float share = std::clamp(followPerFixedStep * Time::fixedDeltaTime(), 0.f, 1.f);
    displayedHealth += (target - displayedHealth) * share;
  } else {
    displayedHealth = target;
  }
  Show();
  // The checks get the smoothed value, which trails the real health: after a drop from 100 to 0
  // the first update passes 96 at the default factor and a 0.02 s step.
  RespawnChecks().Run([this] { return Describe(); }, *this, displayedHealth);
}

void HealthDisplay::Show() {
  // The fill is measured against barMaximum, not the character's maxHealth: 100 health over 500
  // fills 0.2. A maximum of 0 or less gives an empty bar instead of a division by zero.
  const float fill = barMaximum > 0 ? std::clamp(displayedHealth / barMaximum, 0.f, 1.f) : 0.f;
  if (Image* image = bar.Get()) image->fillAmount = fill;
  if (Image* image = customHealthBar.Get()) image->fillAmount = fill;
  if (Label* text = label.Get()) text->text = std::to_string(static_cast<int>(std::lround(displayedHealth)));
}

void HealthDisplay::CanReSpawned() {
  RespawnActions().Run([this] { return Describe(); }, *this);
  // Cleared last, so the actions still see the pending flag; a value they set themselves is
  // overwritten here.
  isRespawned = false;
}

}  // namespace tps
