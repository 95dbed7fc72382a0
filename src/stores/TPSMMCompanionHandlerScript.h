#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "stores/StoreCoins.h"

namespace tps {

class Animator;
class Image;
class Label;
class MeshRenderer;

/// The companion panel of the player configuration screen: the companion model beside the menu
/// character in the chosen skin, three bars, buying and the saved choice "SelectedCompanion".
class TPSMMCompanionHandlerScript : public Behaviour {
  TPS_TYPE(TPSMMCompanionHandlerScript)
 public:
  /// Left empty in the scene, the keys, prices, bars and skins come from data/companions.json.
  std::vector<std::string> companionTags;
  std::vector<int> companionInGameAmount;
  std::vector<float> power;
  std::vector<float> stamina;
  std::vector<float> agality;
  std::vector<Ref<Image>> fillers;
  std::vector<Ref<Label>> specTM;
  std::vector<std::string> specText;
  std::vector<std::string> companionMat;
  GameObjectRef foxModel;
  Ref<MeshRenderer> foxBody;
  Ref<Animator> foxAnimator;
  Ref<Animator> mmPlayercameraAnim;
  std::vector<GameObjectRef> highLighter;
  GameObjectRef companionBuyingHolder;
  GameObjectRef companionNextHolder;
  Ref<Label> inGameCashTM;
  Ref<Label> selectTM;
  GameObjectRef isLocked;
  GameObjectRef notEnoughCashPanel;
  Ref<Label> coinsCounter;
  Ref<Label> tag;
  std::string tagName;
  int selectedCompanion = 10;
  bool isOnce = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void ChangeCompanionByID(int companionID);
  void BtnOnBuyInGame();
  void BtnSelect();
  void DisablingNotEnoughCashPanel();
  void BtnNext() {}

 private:
  void FillFromCatalog();
  void SetCamera(int value);
  /// The buy or select holder, caption and price for the companion shown.
  void ShowHolders(int companionID);
  void FillBars(int companionID);
  BarFiller bars_;
};

}  // namespace tps
