#include "core/MissionCharacter.h"

#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "platform/store/Prefs.h"

namespace tps {
namespace {

// The holder the store wrote last, and what it wrote; a new holder (a new run) has been set by nobody.
struct Noted {
  Ref<MMStatsHolder> holder;
  int id = -1;
  std::string key;
};

Noted& Last() {
  static Noted noted;
  return noted;
}

}  // namespace

void MissionCharacter::NoteShown(MMStatsHolder& holder, int id, const std::string& ownershipKey) {
  Last() = Noted{&holder, id, ownershipKey};
}

int MissionCharacter::PlayerID() {
  const int saved = Prefs().GetInt(keys::kCharacterSelected);
  MMStatsHolder* holder = MMStatsHolder::Instance.Get();
  const Noted& noted = Last();
  // A value the store did not write (a new run's start value, or anything written past the store) is not
  // a choice the player made.
  if (!holder || noted.holder.Get() != holder || holder->selectedPlayerID != noted.id) return saved;
  return !noted.key.empty() && Prefs().GetInt(noted.key) != 0 ? noted.id : saved;
}

}  // namespace tps
