#include "stores/MissionCharacter.h"

#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "platform/store/Prefs.h"
#include "stores/CharacterCatalog.h"
#include "stores/StoreCoins.h"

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
  int saved = Prefs().GetInt(keys::kCharacterSelected);
  MMStatsHolder* holder = MMStatsHolder::Instance.Get();
  const Noted& noted = Last();
  if (!holder || noted.holder.Get() != holder) return saved;
  int id = holder->selectedPlayerID;
  std::string key = noted.key;
  if (id != noted.id) {
    const CharacterData* character = CharacterCatalog::Shared().At(id);
    key = character ? character->ownershipKey : std::string();
  }
  return StoreCoins::Owns(key) ? id : saved;
}

}  // namespace tps
