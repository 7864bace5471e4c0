#pragma once
// What the assembly takes from this subsystem. The adverts: the service that keeps one loaded,
// the countdown of the game scene, and the house adverts the game ships with.
#include "kit/module.h"
#include "kit/scene_parts.h"

namespace fl {

class World;

void RegisterAdsClasses();
// The provider the game serves its adverts from.
void InstallHouseAdverts();
// `adverts on|off`: the house adverts, or none (every load then fails, as with no provider).
void AddAdsDriverCommands();

// The advert service, made with the title; the first one lives for the whole run.
void BuildAdManager(World& world);

// Its part of the game scene: the countdown and its warning.
extern const ScenePart kAdvertPart;

// All of it, for the assembly: its classes, its parts of the game scene, its commands, its hooks.
Module AdsModule();

}  // namespace fl
