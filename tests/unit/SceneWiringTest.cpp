// Every shipped scene, loaded as the game loads it: each behaviour placed in it has the references it
// needs to do anything at all. A behaviour whose list below names an empty field fails here instead of
// silently doing nothing in the game.
//
// To cover a behaviour, add one line to kNeeds (kept in alphabetical order): its type name, the fields
// without which it does nothing, and optionally the scenes that must hold it ("MM", or "Env" for every
// environment scene). A plain name must be set: a reference to a live object or component, a non-empty
// string, or a non-empty list whose every item is set. Some("name") accepts a list with gaps (indexed by
// something like the environment) as long as one item is set. The check runs after the scene has
// started, so fields a behaviour fills itself when it wakes count as set (on active objects).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/Navigation.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/store/SettingsStore.h"

namespace tps {
namespace {

namespace fs = std::filesystem;

struct Need {
  Need(const char* name_) : name(name_) {}  // NOLINT: the table reads best as plain names
  std::string name;
  bool everyItem = true;
};
Need Some(const char* name) {
  Need need(name);
  need.everyItem = false;
  return need;
}

struct Needs {
  const char* type;
  std::vector<Need> fields;
  /// Scenes that must hold at least one: a scene name, "Env" for every environment scene, or none.
  const char* placedIn = nullptr;
};

// clang-format off
const std::vector<Needs> kNeeds = {
  {"BarrelExplotionHandlerScript", {"explosion"}},
  {"CrossHairHandler", {"player", "btnAssistImage", "assistSprites"}, "Env"},
  {"Env_1Level10EndDetectorScript", {"policeChiefAnimator", "cutSceneData", "objToEnable", "objToDisable"}},
  {"EnvAmbienceHandler", {"ambieneces"}, "Env"},
  {"EnvSelectionScript", {"isSelectedImg", "btnBorder", "notEnoughCoins", "start_btn", "coinText"}, "MM"},
  {"GameDataSpanerScript", {"envObj"}, "Env"},
  {"GameManagerScript", {"player", "playerHandler", Some("levelPlacementHolder"), "enemiesCounter",
                         "levelsCounters", "Enemies"}, "Env"},
  {"GraphicsQuality", {"label"}, "Env"},
  {"GrenadeCountDisplay", {"currentLabel", "maxLabel", "grenadeT"}, "Env"},
  {"GrenadeHandlerScript", {"btnGrenade", "filler", "grenadeCounterTM", "grenadeBlocker"}, "Env"},
  {"HeathBarControler", {"healthCanvas", "healthBar"}, "Env"},
  {"InGameInventoryHandlerScript", {"weaponTags", "inAppAmountTM", "weaponsLock", "playerHandlerScript",
                                    "countTM", "dontCash"}, "Env"},
  {"InGAmeWeaponSelectionHandler", {"NotEnoughCashScreen", "btnExit", "btnNotEnoughCashBAck", "btnAdOn",
                                    "listNameTM", "coinsTM", "playerHandler"}, "Env"},
  {"LevelHandlerScript", {"fpsPlayerPos", "objToEnableOnAllKills"}, "Env"},
  {"LevelPlacemenetManager", {"levels"}, "Env"},
  {"LevelSelectionHandler", {"btnEnv", "envLocks", "btnLevels", "isSelectedLevels", "levelCount"}, "MM"},
  {"MissionCompleteHandlerScript", {"headshotTM", "totalKillTM", "achievedCoinsTM", "TimeTag", "btnNext",
                                    "stars"}, "Env"},
  {"MissionFailedHandlerScript", {"headshotTM", "totalKillTM", "achievedCoinsTM", "timerTag"}, "Env"},
  {"MMHandler", {"screen", "arrow", "languageSelectionScreen"}, "MM"},
  {"MMWeaponsSoundHandler", {"fireSfx", "readySFX", "reloadSFX", "muzzle", "source"}, "MM"},
  {"PetLookHandler", {"body", "skins"}, "Env"},
  {"PlayerDyingHandlerScript", {}, "Env"},
  {"PlayerPickUpItemScript", {"objToPick", "filler", "btnPressButton", "effect", "bombIcon"}},
  {"ProfileScreenHandler", {"playerNameIF", "PlayerNameTag", "IFLengthCounter", "profileScreen",
                            "isSelectedPlayerIcon"}, "MM"},
  {"RewardedCashScreenScript", {"coinCashTM", "btnNotAvailable"}},
  {"SoundHandlerScript", {"bgSource", "otherSource", "danceMusicSource", "reloadingVO", "atStartVO",
                          "atGrenadeThrowVO", "dieSFX", "playerDeadSound"}, "MM"},
  {"TimeCalculatorScript", {"timerText"}, "Env"},
  {"TimeManagerScript", {"UIM", "player"}, "Env"},
  {"TPS_PlayerHandlerScript", {"weaponModelHolder", "weaponSwitcherManager", "playerBodyMat", "playerbody",
                               "playerBodyHead", "foxModel", "foxPos", "btnRun"}, "Env"},
  {"TPSMMCharacterHandlerScript", {"characterFaceObj", "playerBody"}, "MM"},
  {"TPSMMCompanionHandlerScript", {"foxModel", "foxBody"}, "MM"},
  {"TPSMMWeaponHandlerScript", {"specialitiesFiller", "highLighter", "btnWeaponSelection", "weaponHolder",
                                "buyingHolder", "nextWeaponHolder", "coinsCounter", "mmPlayercameraAnim"},
    "MM"},
  {"UIManagerScript", {"Screens", "otherUI", "playerUI", "soloModeUI", "controllerUI"}, "Env"},
  {"WeaponSelectionHandler", {"weaponModels", "powerBar", "damageBar", "rangeBar", "gripBar", "weaponName",
                              "weaponInfo", "unlockData", "coinsCounter"}, "MM"},
};
// clang-format on

bool IsSet(const Value& value, bool everyItem) {
  if (value.IsNone()) return false;
  if (value.Is<ObjectRefValue>()) return !value.IsNoneRef();
  if (value.Is<std::string>()) return !value.As<std::string>().empty();
  if (value.Is<Value::List>()) {
    const Value::List& items = value.As<Value::List>();
    int set = 0;
    for (const Value& item : items) set += IsSet(item, true) ? 1 : 0;
    return everyItem ? !items.empty() && set == static_cast<int>(items.size()) : set > 0;
  }
  return true;
}

std::vector<std::string> ShippedScenes() {
  std::ifstream in(fs::path(TPS_ASSETS_DIR) / "scenes" / "build.json");
  std::vector<std::string> names;
  nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (list.is_object() && list.contains("scenes"))
    for (const auto& name : list["scenes"]) names.push_back(name.get<std::string>());
  return names;
}

class ShippedScene : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    store_.OpenInMemory();
    SetPrefs(&store_);
    cache_ = fs::temp_directory_path() / ("tps-wiring-" + std::to_string(getpid()));
    NavMeshCache::SetFolder(cache_);
    Navigation::Start();
  }
  void TearDown() override {
    Navigation::Stop();
    NavMeshCache::SetFolder({});
    fs::remove_all(cache_);
    SetPrefs(nullptr);
  }

  SettingsStore store_;
  fs::path cache_;
  World world_;
  SceneManager scenes_{world_, TPS_ASSETS_DIR};
};

TEST(SceneWiringTable, NamesBehavioursAndFieldsThatExist) {
  for (const Needs& needs : kNeeds) {
    const TypeInfo* type = TypeInfo::Find(needs.type);
    ASSERT_NE(type, nullptr) << needs.type << " is no behaviour";
    for (const Need& need : needs.fields)
      EXPECT_NE(type->FindField(need.name), nullptr) << needs.type << " has no field " << need.name;
  }
}

TEST_P(ShippedScene, EveryBehaviourHasTheReferencesItActsWith) {
  ASSERT_TRUE(scenes_.ReadBuildList());
  ASSERT_TRUE(scenes_.LoadSceneNow(GetParam()));
  const std::string& scene = GetParam();
  for (const Needs& needs : kNeeds) {
    const TypeInfo* type = TypeInfo::Find(needs.type);
    if (!type) continue;
    const std::vector<Component*> placed = world_.FindObjectsOfType(*type, true);
    const std::string where = needs.placedIn ? needs.placedIn : "";
    const bool mustHold = where == "Env" ? scene.rfind("Env", 0) == 0 : !where.empty() && where == scene;
    EXPECT_TRUE(!mustHold || !placed.empty()) << scene << " holds no " << needs.type;
    for (const Component* component : placed) {
      for (const Need& need : needs.fields) {
        const FieldInfo* field = type->FindField(need.name);
        if (!field) continue;
        EXPECT_TRUE(IsSet(field->get(*component), need.everyItem))
            << scene << ": " << component->gameObject().Path() << " (" << needs.type << ") has no "
            << need.name << (need.everyItem ? "" : " item");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SceneWiring, ShippedScene, ::testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tps
