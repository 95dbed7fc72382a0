#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace tps {

/// The emoji a reminder's text ends with.
enum class Simlies {
  smilie = 0,
  WOW = 1,
  ThumbsUp = 2,
  Car = 3,
  Robot = 4,
  Medal = 5,
  Snake = 6,
  Bee = 7,
  Bike = 8,
  Gun = 9,
  AirPlane = 10,
  Heart = 11,
  GiftBox = 12
};

/// One one-shot return reminder of the scene data: `hours` after the schedule, `titleTxt` and
/// `notificationTxt` followed by the emoji `smily`. A small component on a child of the reminders'
/// object, listed in `MyNotificationScript.notification`.
class NotifParam : public Behaviour {
  TPS_TYPE(NotifParam)
 public:
  Simlies smily = Simlies::smilie;
  float hours = 0;
  std::string titleTxt;
  std::string notificationTxt;
};

}  // namespace tps
