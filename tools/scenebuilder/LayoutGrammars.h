#pragma once
// One grammar per environment theme: each lays its own kind of ground around the shared starts and
// spawn areas of the LayoutKit, from the look's seed.
#include "LayoutKit.h"

namespace tps::build {

/// Avenues and cross streets between brick blocks, alleys through them, a rooftop up fire stairs,
/// parked cars along the kerbs and a construction pit in the road.
void BuildStreetsLayout(LayoutKit& kit);
/// Piers reaching into the water, a yard of stacked containers in lanes, gantry cranes, warehouses.
void BuildHarbourLayout(LayoutKit& kit);
/// Walled compounds along narrow lanes, flat roofs up outside stairs, a market square, a sinkhole.
void BuildDesertLayout(LayoutKit& kit);
/// A fenced base of bunkers and a watchtower, trenches across it, pines and an icy pond outside.
void BuildSnowBaseLayout(LayoutKit& kit);
/// A camp on both banks of a river crossed by plank bridges, huts on stilts, dense trees and bushes.
void BuildJungleLayout(LayoutKit& kit);
/// A tank farm behind bund walls, pipe racks with catwalks on top, process units and oil pools.
void BuildRefineryLayout(LayoutKit& kit);
/// Tall towers over narrow lit lanes, small squares, a canal with footbridges, an elevated walkway.
void BuildNightLayout(LayoutKit& kit);

}  // namespace tps::build
