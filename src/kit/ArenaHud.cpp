/*
 * Builds the arena's on-screen display from code and keeps its changing texts up to date. Build
 * makes the canvas, crosshair, health panel and notices, links them to the player's health and the
 * kill feed, and runs Update once so that the texts are right from the start. From then on Update
 * writes the score and the death countdown each frame, while the health panel is left to its
 * HealthDisplay and the pause notice to whoever calls ShowPaused.
 */
#include "kit/ArenaHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/ArenaKillFeed.h"
#include "kit/ArenaReferee.h"
#include "kit/Health.h"
#include "kit/HealthDisplay.h"
#include "platform/core/World.h"
#include "platform/input/TouchControls.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace tps {

TPS_REFLECT(ArenaHud, Behaviour) {
  type.Field("feed", &ArenaHud::feed);
  type.Field("score", &ArenaHud::score);
  type.Field("paused", &ArenaHud::paused);
  type.Field("down", &ArenaHud::down);
  type.Field("player", &ArenaHud::player);
}

namespace {

const Color kWhite{1.f, 1.f, 1.f, 0.9f};

// Makes a child of fixed size whose pivot equals its anchor, so `at` is the offset between
// matching points of child and parent. With the top left anchor, {40, -40} puts the child's top
// left corner 40 right of and 40 below the parent's.
GameObject* Box(World& world, const char* name, GameObject& parent, glm::vec2 anchor, glm::vec2 at,
                glm::vec2 size) {
  GameObject* g = world.CreateGameObject(name, &parent);
  auto* rect = g->AddComponent<UiRect>();
  rect->SetFixed(anchor, at, size);
  rect->pivot = anchor;
  return g;
}

Image* Fill(GameObject& g, const Color& color) {
  auto* image = g.AddComponent<Image>();
  image->color = color;
  // These images are only for show and must not catch clicks or touches.
  image->raycastTarget = false;
  return image;
}

Label* Text(GameObject& g, const std::string& text, int size, TextAnchor alignment) {
  auto* label = g.AddComponent<Label>();
  label->text = text;
  label->fontSize = size;
  label->alignment = alignment;
  label->color = kWhite;
  label->shadowColor = Color{0.f, 0.f, 0.f, 0.6f};
  return label;
}

}  // namespace

ArenaHud& ArenaHud::Build(World& world, Health& player, ArenaKillFeed& feed) {
  GameObject* root = world.CreateGameObject("HUD");
  root->AddComponent<Canvas>();
  const glm::vec2 centre{0.5f, 0.5f}, topLeft{0.f, 1.f}, topRight{1.f, 1.f};

  // The crosshair: four ticks round a gap, and a dot, at the very centre of the screen.
  GameObject* cross = Box(world, "Crosshair", *root, centre, {0.f, 0.f}, {64.f, 64.f});
  Fill(*Box(world, "Dot", *cross, centre, {0.f, 0.f}, {4.f, 4.f}), kWhite);
  // Each pair is a centre and a size. A tick centred 18 from the middle and 16 long spans 10 to
  // 26, which leaves a gap of 10 on each side and stays inside the 64-wide parent.
  const glm::vec2 ticks[4][2] = {{{-18.f, 0.f}, {16.f, 3.f}},
                                 {{18.f, 0.f}, {16.f, 3.f}},
                                 {{0.f, -18.f}, {3.f, 16.f}},
                                 {{0.f, 18.f}, {3.f, 16.f}}};
  for (const auto& tick : ticks) {
    GameObject* t = Box(world, "Tick", *cross, centre, tick[0], tick[1]);
    t->GetComponent<UiRect>()->pivot = centre;
    Fill(*t, kWhite);
  }

  // Health: the number over a bar.
  GameObject* panel = Box(world, "Health", *root, topLeft, {40.f, -40.f}, {420.f, 90.f});
  Text(*Box(world, "Caption", *panel, topLeft, {0.f, 0.f}, {160.f, 44.f}), "Health", 34,
       TextAnchor::MiddleLeft);
  Label* number = Text(*Box(world, "Value", *panel, topLeft, {160.f, 0.f}, {260.f, 44.f}), "", 34,
                       TextAnchor::MiddleLeft);
  // The back and the bar share one rectangle, so the dark back shows wherever the bar is not
  // filled.
  Fill(*Box(world, "Back", *panel, topLeft, {0.f, -54.f}, {420.f, 24.f}), Color{0.f, 0.f, 0.f, 0.45f});
  Image* bar = Fill(*Box(world, "Bar", *panel, topLeft, {0.f, -54.f}, {420.f, 24.f}),
                    Color{0.35f, 0.85f, 0.35f, 0.9f});
  bar->type = Image::ImageType::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  auto* display = panel->AddComponent<HealthDisplay>();
  display->health = &player;
  display->label = number;
  display->bar = bar;
  // The maximum is copied once here; code that changes maxHealth later must also set barMaximum.
  display->barMaximum = static_cast<float>(player.maxHealth);
  display->SetDisplayed(static_cast<float>(player.currentHealth));

  auto* hud = root->AddComponent<ArenaHud>();
  hud->feed = &feed;
  // Top right: the touch controls keep the top centre for their weapon button.
  hud->score = Text(*Box(world, "Score", *root, topRight, {-40.f, -40.f}, {600.f, 50.f}), "", 40,
                    TextAnchor::MiddleRight);
  hud->paused =
      Text(*Box(world, "Paused", *root, centre, {0.f, 140.f}, {1200.f, 120.f}),
           "Paused\n<size=60%>click to play, Esc to let the mouse go</size>", 64, TextAnchor::MiddleCenter);
  hud->paused->richText = true;
  hud->down = Text(*Box(world, "Down", *root, centre, {0.f, -120.f}, {1200.f, 80.f}), "", 48,
                   TextAnchor::MiddleCenter);
  hud->player = &player;
  hud->ShowPaused(false);
  // Fills in the score, which was created empty, and hides the "down" notice before the first
  // frame.
  hud->Update();

  GameObject* touch = world.CreateGameObject("Touch");
  touch->AddComponent<Canvas>()->sortingOrder = 1;
  touch->AddComponent<TouchControls>();
  return *hud;
}

void ArenaHud::ShowPaused(bool shown) {
  if (Label* label = paused.Get()) label->gameObject().SetActive(shown);
}

void ArenaHud::Update() {
  if (Label* d = down.Get()) {
    const Health* h = player.Get();
    // The referee is reached through the feed's object, so the two must sit on the same one;
    // otherwise the notice has no countdown.
    const ArenaReferee* referee = feed ? feed->gameObject().GetComponent<ArenaReferee>() : nullptr;
    bool dead = h && h->isDead;
    // A negative diedAt_ means alive. The time is taken on the first frame the player is seen
    // dead, and coming back to life clears it for the next death.
    if (dead && diedAt_ < 0) diedAt_ = Time::time();
    if (!dead) diedAt_ = -1;
    d->gameObject().SetActive(dead);
    if (dead && referee && referee->respawnDelay >= 0.f) {
      // Rounds up so that the last second reads 1 and not 0. With a delay of 4, a death at 10.0
      // and a time of 12.5, 1.5 s are left and it shows 2. The lower bound of 0 covers a respawn
      // that comes a little late.
      double left = std::max(0.0, referee->respawnDelay - (Time::time() - diedAt_));
      d->text = "You are down: back in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
    } else if (dead) {
      d->text = "You are down";
    }
  }
  const ArenaKillFeed* f = feed.Get();
  Label* s = score.Get();
  // Comes after the death notice, which therefore works even without a feed or a score label.
  if (!f || !s) return;
  s->text = "<color=#6fa8ff>Blue " + std::to_string(f->sideKills(0)) + "</color>   <color=#ff7a6a>" +
            std::to_string(f->sideKills(1)) + " Red</color>";
  // The colour tags in the text need rich text to take effect.
  s->richText = true;
}

}  // namespace tps
