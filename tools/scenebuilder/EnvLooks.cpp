/*
 * Keeps the appearance of the seven environments as a table in code and puts a look's light into a
 * scene. The table is filled on the first request and then handed out by reference, so callers
 * share one copy. A look sets only what differs from EnvLook's defaults; the streets, for
 * instance, name no sun, sky or fog values. The sun takes its colours from the look, but its
 * angles and shadow distance from the caller.
 */
#include "EnvLooks.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "SceneBuilder.h"
#include "platform/render/Light.h"

namespace tps::build {
namespace {

// The tint defaults to white, which leaves the material's own colour unchanged; alpha is fixed at
// 1.
Paint P(const char* material, float r = 1.f, float g = 1.f, float b = 1.f) {
  return {material, {r, g, b, 1.f}};
}
Color C(float r, float g, float b) {
  return {r, g, b, 1.f};
}

// The position in the array is the environment's index used by LookOf, so moving an entry changes
// which environment gets that look.
std::array<EnvLook, kEnvironments> MakeLooks() {
  std::array<EnvLook, kEnvironments> looks;

  EnvLook& streets = looks[0];
  streets.title = "City streets";
  streets.theme = EnvTheme::Streets;
  streets.ground = P("Asphalt");
  streets.building = P("Brick");
  streets.roof = P("Concrete", 0.7f, 0.7f, 0.72f);
  streets.cover = P("Concrete");
  streets.wall = P("Concrete", 0.85f, 0.85f, 0.8f);
  streets.accent = P("Paint", 0.95f, 0.8f, 0.15f);
  streets.hazard = P("Ground", 0.35f, 0.25f, 0.18f);
  streets.vehicles = {C(0.75f, 0.12f, 0.1f), C(0.15f, 0.3f, 0.7f), C(0.9f, 0.9f, 0.88f)};
  // Streets and desert switch this off and paint the hazard with a ground material; the other five
  // leave the default and use Water.
  streets.waterHazard = false;
  streets.layoutSeed = 1717;

  EnvLook& port = looks[1];
  port.title = "Harbour";
  port.theme = EnvTheme::Port;
  port.ground = P("Concrete", 0.75f, 0.75f, 0.74f);
  port.building = P("Metal", 0.6f, 0.62f, 0.66f);
  port.roof = P("Metal_Dark");
  port.cover = P("Crate");
  port.wall = P("Concrete");
  port.accent = P("Paint", 0.95f, 0.7f, 0.1f);
  port.hazard = P("Water", 0.8f, 0.95f, 1.f);
  port.vehicles = {C(0.8f, 0.3f, 0.1f), C(0.1f, 0.45f, 0.55f), C(0.3f, 0.55f, 0.2f)};
  // Degrees of pitch, yaw and roll. A pitch of 38 tips the +z axis 38 degrees below the horizon,
  // so larger numbers mean a higher sun.
  port.sunAngles = {38.f, -60.f, 0.f};
  port.sunIntensity = 0.85f;
  port.skyTop = C(0.45f, 0.55f, 0.68f);
  port.skyHorizon = C(0.8f, 0.83f, 0.86f);
  port.fogDensity = 0.014f;
  port.cloudCover = 0.55f;
  port.ambientSky = C(0.45f, 0.5f, 0.58f);
  port.ambientGround = C(0.24f, 0.26f, 0.27f);
  port.layoutSeed = 2024;

  EnvLook& desert = looks[2];
  desert.title = "Desert village";
  desert.theme = EnvTheme::Desert;
  desert.ground = P("Sand");
  // Building, cover, wall and hazard share the ground's material, so their tints alone set them
  // apart.
  desert.building = P("Sand", 0.95f, 0.85f, 0.7f);
  desert.roof = P("Wood", 0.8f, 0.7f, 0.6f);
  desert.cover = P("Sand", 0.8f, 0.72f, 0.55f);
  desert.wall = P("Sand", 0.9f, 0.8f, 0.62f);
  desert.accent = P("Cloth_Red");
  desert.hazard = P("Sand", 0.45f, 0.38f, 0.28f);
  desert.vehicles = {C(0.76f, 0.68f, 0.5f), C(0.5f, 0.45f, 0.35f), C(0.85f, 0.85f, 0.8f)};
  desert.waterHazard = false;
  // The steepest pitch set in this table, paired with the strongest sun.
  desert.sunAngles = {65.f, 20.f, 0.f};
  desert.sunColor = C(1.f, 0.92f, 0.75f);
  desert.sunIntensity = 1.2f;
  desert.ambientGround = C(0.42f, 0.36f, 0.26f);
  desert.skyTop = C(0.35f, 0.55f, 0.85f);
  desert.skyHorizon = C(0.93f, 0.86f, 0.7f);
  desert.fogDensity = 0.01f;
  desert.cloudCover = 0.12f;
  desert.ambientSky = C(0.5f, 0.54f, 0.62f);
  desert.layoutSeed = 3303;

  EnvLook& snow = looks[3];
  snow.title = "Snow base";
  snow.theme = EnvTheme::Snow;
  snow.ground = P("Snow");
  snow.building = P("Concrete", 0.55f, 0.58f, 0.6f);
  // A nearly white, slightly blue tint, so the roofs look snow-covered without using the Snow
  // material.
  snow.roof = P("Paint", 0.95f, 0.97f, 1.f);
  snow.cover = P("Metal_Dark");
  snow.wall = P("Concrete", 0.7f, 0.72f, 0.75f);
  snow.accent = P("Paint", 0.85f, 0.2f, 0.15f);
  snow.hazard = P("Water", 0.6f, 0.8f, 0.95f);
  snow.vehicles = {C(0.25f, 0.3f, 0.22f), C(0.9f, 0.9f, 0.92f), C(0.35f, 0.35f, 0.38f)};
  snow.sunAngles = {22.f, 120.f, 0.f};
  snow.sunColor = C(0.9f, 0.93f, 1.f);
  snow.sunIntensity = 0.8f;
  snow.ambientSky = C(0.55f, 0.6f, 0.7f);
  // Almost as bright as the sky's ambient, as light thrown back from snow would be; the other
  // looks keep the ground clearly darker.
  snow.ambientGround = C(0.5f, 0.52f, 0.56f);
  snow.skyTop = C(0.55f, 0.62f, 0.72f);
  snow.skyHorizon = C(0.88f, 0.9f, 0.94f);
  snow.fogDensity = 0.022f;
  snow.cloudCover = 0.7f;
  snow.layoutSeed = 4111;

  EnvLook& jungle = looks[4];
  jungle.title = "Jungle camp";
  jungle.theme = EnvTheme::Jungle;
  jungle.ground = P("Ground", 0.8f, 0.95f, 0.7f);
  jungle.building = P("Wood");
  jungle.roof = P("Wood", 0.6f, 0.55f, 0.35f);
  jungle.cover = P("Wood", 0.75f, 0.6f, 0.45f);
  jungle.wall = P("Cloth_Khaki");
  jungle.accent = P("Cloth_Green");
  jungle.hazard = P("Water", 0.55f, 0.75f, 0.5f);
  jungle.vehicles = {C(0.3f, 0.38f, 0.2f), C(0.45f, 0.42f, 0.3f), C(0.25f, 0.3f, 0.25f)};
  jungle.sunAngles = {58.f, -20.f, 0.f};
  jungle.sunColor = C(1.f, 0.97f, 0.85f);
  jungle.sunIntensity = 0.9f;
  jungle.ambientSky = C(0.4f, 0.5f, 0.42f);
  jungle.ambientGround = C(0.2f, 0.26f, 0.15f);
  jungle.skyTop = C(0.4f, 0.58f, 0.7f);
  jungle.skyHorizon = C(0.72f, 0.82f, 0.72f);
  // The densest fog set in this table, almost three times the desert's 0.01.
  jungle.fogDensity = 0.028f;
  jungle.cloudCover = 0.5f;
  jungle.layoutSeed = 5059;

  EnvLook& refinery = looks[5];
  refinery.title = "Refinery";
  refinery.theme = EnvTheme::Refinery;
  // Tint channels may go above 1: here red and green are lifted over the material's own colour,
  // which warms the asphalt.
  refinery.ground = P("Asphalt", 1.1f, 1.05f, 1.f);
  refinery.building = P("Metal");
  refinery.roof = P("Metal_Dark");
  refinery.cover = P("Metal_Dark");
  refinery.wall = P("Concrete", 0.75f, 0.72f, 0.68f);
  refinery.accent = P("Paint", 0.95f, 0.55f, 0.1f);
  // The Water material again, tinted almost black.
  refinery.hazard = P("Water", 0.15f, 0.13f, 0.1f);
  refinery.vehicles = {C(0.9f, 0.55f, 0.1f), C(0.8f, 0.8f, 0.78f), C(0.2f, 0.35f, 0.6f)};
  // A pitch of only 15 degrees with an orange sun and horizon gives the low light of evening.
  refinery.sunAngles = {15.f, -110.f, 0.f};
  refinery.sunColor = C(1.f, 0.7f, 0.45f);
  refinery.sunIntensity = 0.9f;
  refinery.ambientSky = C(0.5f, 0.4f, 0.38f);
  refinery.skyTop = C(0.35f, 0.3f, 0.4f);
  refinery.skyHorizon = C(0.95f, 0.6f, 0.35f);
  refinery.fogDensity = 0.018f;
  refinery.cloudCover = 0.45f;
  refinery.ambientGround = C(0.3f, 0.22f, 0.16f);
  refinery.layoutSeed = 6007;

  EnvLook& night = looks[6];
  night.title = "Night district";
  night.theme = EnvTheme::Night;
  night.ground = P("Asphalt", 0.8f, 0.8f, 0.9f);
  night.building = P("Concrete", 0.45f, 0.45f, 0.52f);
  night.roof = P("Metal_Dark");
  night.cover = P("Metal_Dark");
  night.wall = P("Concrete", 0.5f, 0.5f, 0.55f);
  night.accent = P("Glow", 1.f, 0.3f, 0.8f);
  night.hazard = P("Water", 0.3f, 0.4f, 0.6f);
  night.vehicles = {C(0.15f, 0.15f, 0.2f), C(0.6f, 0.1f, 0.15f), C(0.85f, 0.75f, 0.2f)};
  night.sunAngles = {40.f, 150.f, 0.f};
  night.sunColor = C(0.55f, 0.62f, 0.9f);
  // The weakest sun in the table, with dark ambient colours to match; this is also the one look
  // that turns the street lights on.
  night.sunIntensity = 0.3f;
  night.ambientSky = C(0.16f, 0.18f, 0.3f);
  night.ambientGround = C(0.08f, 0.08f, 0.1f);
  night.skyTop = C(0.02f, 0.03f, 0.08f);
  night.skyHorizon = C(0.12f, 0.12f, 0.22f);
  night.fogDensity = 0.02f;
  night.cloudCover = 0.25f;
  night.streetLights = true;
  night.layoutSeed = 7741;
  return looks;
}

}  // namespace

// The index must lie between 0 and kEnvironments - 1, as the array access does not check it.
const EnvLook& LookOf(int index) {
  // A function-local static is built once, on the first call, and lives until the program ends, so
  // the returned reference stays valid.
  static const std::array<EnvLook, kEnvironments> looks = MakeLooks();
  return looks[static_cast<size_t>(index)];
}

// The look's own sunAngles are not read here; a caller that wants them has to pass them in.
GameObject* AddSun(World& world, const EnvLook& look, glm::vec3 angles, float shadowDistance,
                   GameObject* parent) {
  GameObject* sunObject = Object(world, "Sun", parent);
  // The quaternion constructor takes Euler angles in radians, hence the conversion.
  sunObject->transform.localRotation = glm::quat(glm::radians(angles));
  auto* sun = sunObject->AddComponent<Light>();
  sun->color = look.sunColor;
  sun->intensity = look.sunIntensity;
  // The ambient colours travel on the sun's Light too, so a scene gets its fill light from this
  // object as well.
  sun->ambientSky = look.ambientSky;
  sun->ambientGround = look.ambientGround;
  sun->shadowDistance = shadowDistance;
  return sunObject;
}

}  // namespace tps::build
