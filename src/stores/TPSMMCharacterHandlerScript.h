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

/// The character panel of the player configuration screen: dresses the menu character as the chosen
/// character (face and body material), fills three bars, sells locked characters and saves the choice.
class TPSMMCharacterHandlerScript : public Behaviour {
  TPS_TYPE(TPSMMCharacterHandlerScript)
 public:
  /// Left empty in the scene, the keys, prices, bars and materials come from data/characters.json.
  std::vector<std::string> characterStatusTag;
  std::vector<int> inGameBuyingAmount;
  std::vector<float> agality;
  std::vector<float> power;
  std::vector<float> recoveryPower;
  std::vector<Ref<Image>> specialitiesFiller;
  std::vector<Ref<Label>> specTM;
  std::vector<std::string> specNames;
  std::vector<GameObjectRef> characterFaceObj;
  std::vector<std::string> bodyMat;
  GameObjectRef playerBody;
  Ref<Animator> playerMainAnim;
  Ref<Animator> mmPlayercameraAnim;
  std::vector<GameObjectRef> highlighter;
  Ref<Label> btnSelectCharacterText;
  GameObjectRef buyingDataHolder;
  GameObjectRef selectionDataHolder;
  Ref<Label> btnInGameAmountText;
  GameObjectRef isLocked;
  GameObjectRef notEnoughCashPanel;
  Ref<Label> coinsCounter;
  Ref<Label> tag;
  std::string tagName;
  int selectedCharacter = 0;
  int selectedPlayer = 10;
  int equipedPlayerID = 3;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SelectCharacterByTheirID(int characterID);
  void OnCharacterSelectClick();
  void BtnOnInGameBuy();
  void DisablingNotEnoughCashPanel();
  void SetToIdleCamState();
  void ToSetDefaultCharcter(int characterID);
  void BtnNext() {}

 private:
  void FillFromCatalog();
  bool Owned(int characterID) const;
  /// Caption, highlight, the owned or locked holders and the price; then face and material.
  void ShowPanel(int characterID);
  void Dress(int characterID);
  void FillBars(int characterID);
  void SetCamera(int value);
  BarFiller bars_;
};

}  // namespace tps
