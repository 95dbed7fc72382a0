/*
 * Adds the feedback for shooting: hit markers and an ammo readout on the HUD, and a muzzle flash
 * and tracer on the player's weapons. The parts are built once, left inactive and handed to the
 * scripts that show them. The player needs its controller before the readout is built, and its
 * weapons under "Hands" before the flashes are added.
 */
#include "HudFeedback.h"

#include "SceneBuilder.h"
#include "UiObjects.h"
#include "hud/HitMarkerHandler.h"
#include "kit/AmmoDisplay.h"
#include "kit/ShooterPlayerController.h"
#include "kit/ShooterWeapon.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "utilities/TracerScript.h"

namespace tps::build {
namespace {

inline constexpr Color kKill{0.95f, 0.25f, 0.2f, 1.f};

// Makes a centred, hidden picture. It takes no raycasts, so a marker flashing mid-screen cannot
// swallow a touch meant for something beneath it.
GameObject* Marker(World& world, GameObject* hud, const char* name, const char* sprite, float size,
                   Color color) {
  GameObject* marker =
      &Picture(world, hud, name, sprite, {{0.5f, 0.5f}, {}, {size, size}}, color)->gameObject();
  marker->GetComponent<Image>()->raycastTarget = false;
  marker->SetActive(false);
  return marker;
}

}  // namespace

// The three markers differ in sprite, size and colour, so a hit, a headshot and a kill can be told
// apart at a glance.
void BuildShootingFeedback(World& world, GameObject* hud, GameObject* player) {
  auto* markers = hud->AddComponent<HitMarkerHandler>();
  markers->hitMarker = Marker(world, hud, "HitMarker", "icon_close", 44.f, colors::kText);
  markers->headshotMarker = Marker(world, hud, "HeadshotMarker", "icon_target", 96.f, colors::kGold);
  markers->killMarker = Marker(world, hud, "KillMarker", "icon_skull", 60.f, kKill);

  // Top right under the shop buttons: the lower corners belong to the touch controls.
  GameObject* ammo = Box(world, hud, "Ammo", {{1.f, 1.f}, {-170.f, -400.f}, {300.f, 150.f}});
  Panel(world, ammo, "Back", colors::kShade, "ui_rounded")->raycastTarget = false;
  auto* display = ammo->AddComponent<AmmoDisplay>();
  display->controller = player->GetComponent<ShooterPlayerController>();
  display->ammoText = Text(world, ammo, "Rounds", "", {{0.5f, 0.5f}, {0.f, 22.f}, {280.f, 70.f}}, 52);
  display->modeText = Text(world, ammo, "Mode", "", {{0.5f, 0.5f}, {0.f, -40.f}, {280.f, 44.f}}, 30);
  display->modeText->color = colors::kGold;
  GameObject* reloading = Box(world, ammo, "Reloading", {{0.5f, 1.f}, {0.f, 40.f}, {300.f, 70.f}});
  Text(world, reloading, "Text", "RELOADING", {{0.5f, 1.f}, {0.f, -22.f}, {300.f, 44.f}}, 32)->color =
      colors::kAccent;
  GameObject* track = Box(world, reloading, "Track", {{0.5f, 0.f}, {0.f, 10.f}, {280.f, 14.f}});
  Panel(world, track, "Back", colors::kShade);
  Image* fill = Panel(world, track, "Fill", colors::kAccent);
  fill->type = Image::ImageType::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  // Starts empty, with the whole group hidden below; AmmoDisplay holds both the group and the
  // fill.
  fill->fillAmount = 0.f;
  display->reloading = reloading;
  display->reloadFill = fill;
  reloading->SetActive(false);
}

// Goes through the direct children of "Hands" and does nothing if the player has none.
void AddMuzzleFlashes(World& world, GameObject* player) {
  GameObject* hands = player->Find("Hands");
  if (!hands) return;
  for (const auto& child : hands->children()) {
    auto* weapon = child->GetComponent<ShooterWeapon>();
    // A weapon that already has a flash is skipped whole, so a second run adds no duplicates, but
    // such a weapon gets no tracer here either.
    if (!weapon || weapon->muzzleFlash) continue;
    GameObject* flash = Object(world, "Flash", child.get());
    flash->transform.localPosition = {0.f, 0.05f, 0.55f};
    auto* light = flash->AddComponent<MeshRenderer>();
    light->mesh = MeshShape::Sphere;
    light->size = glm::vec3(0.16f);
    light->color = {1.f, 0.82f, 0.35f, 1.f};
    light->castShadows = false;
    flash->SetActive(false);
    weapon->muzzleFlash = flash;
    AddTracer(world, *weapon);
  }
}

// The streak is kept inactive under the weapon as a template, and the weapon's `tracer` flag is
// set along with the reference.
void AddTracer(World& world, ShooterWeapon& weapon) {
  GameObject* streak = Object(world, "Tracer", &weapon.gameObject());
  auto* look = streak->AddComponent<MeshRenderer>();
  look->mesh = MeshShape::Box;
  look->size = {0.025f, 0.025f, 1.f};
  look->material = "Glow";
  look->color = {1.f, 0.85f, 0.45f, 1.f};
  look->castShadows = false;
  streak->AddComponent<TracerScript>()->despawnTime = 0.06f;
  streak->SetActive(false);
  weapon.tracer = true;
  weapon.tracerTemplate = streak;
}

}  // namespace tps::build
