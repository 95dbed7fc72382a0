#pragma once
// The fighters of team matches as templates (assets/templates): team A's companions "TeamA0", "TeamA2",
// "TeamA3" (their roster rows; row 1 is the player) and team B's bots "TeamB0".."TeamB3".
#include <string>
#include <vector>

#include "MissionTemplates.h"

namespace tps::build {

/// The team-A rows that companions fill, in spawn order.
const std::vector<int>& CompanionRows();
constexpr int kTeamBBots = 4;

std::string CompanionTemplateName(int row);
std::string BotTemplateName(int row);

/// The recipes of every fighter template.
std::vector<TemplateRecipe> TeamTemplateRecipes();

}  // namespace tps::build
