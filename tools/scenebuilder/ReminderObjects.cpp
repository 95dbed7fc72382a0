/*
 * Builds one root object that carries the reminder script, then a child object for each row of a
 * constant table. Each child's parameters are copied from its row, and the child is then appended
 * to the script's list, so the list keeps the order of the table.
 */
#include "ReminderObjects.h"

#include "SceneBuilder.h"
#include "services/MyNotificationScript.h"
#include "services/NotifParam.h"
#include "utilities/DontDestroyObjectScript.h"

namespace tps::build {
namespace {

struct Reminder {
  const char* name;
  // Counted in hours, so a day is 24, two days are 48 and a week is 168.
  float hours;
  Simlies smily;
  const char* title;
  const char* text;
};

const Reminder kReminders[] = {
    {"Evening", 8, Simlies::Gun, "Your squad is waiting", "The streets are quiet without you, soldier "},
    {"NextDay", 24, Simlies::Medal, "New medals to win", "Clear another level and climb the ranks "},
    {"TwoDays", 48, Simlies::GiftBox, "Coins for the taking", "Your daily reward is ready in the armoury "},
    {"Week", 168, Simlies::WOW, "The city needs you back", "Enemies have moved into the harbour "},
};

}  // namespace

void BuildReminders(World& world) {
  GameObject* holder = Object(world, "Notifications");
  // The reminders keep themselves across loads; this makes sure a second load of the first scene does
  // not bring a second schedule-keeper with it.
  holder->AddComponent<DontDestroyObjectScript>();
  auto* reminders = holder->AddComponent<MyNotificationScript>();
  reminders->triggerCustomNotification = true;
  reminders->repeatNotificationTxt = "Weekend battles are on: squad up and take the city back!";
  for (const Reminder& r : kReminders) {
    // The row's name becomes the child's object name; parenting it to the holder keeps the entries
    // in the same hierarchy as the script that lists them.
    auto* entry = Object(world, r.name, holder)->AddComponent<NotifParam>();
    entry->hours = r.hours;
    entry->smily = r.smily;
    entry->titleTxt = r.title;
    entry->notificationTxt = r.text;
    reminders->notification.emplace_back(entry);
  }
}

}  // namespace tps::build
