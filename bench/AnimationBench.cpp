// Cost of animating a crowd: controllers, poses written on the bones, events sent.
#include <benchmark/benchmark.h>

#include "../tests/testbed/AnimationTestRig.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

// Both benchmarks share one Crowd fixture, which registers clips and a controller in the static
// AnimationLibrary, builds the bodies and runs a frame before timing starts. Each iteration then
// changes the "move" parameter of one animator and advances, through AnimationSystem::Update alone
// or through a whole World frame. The library and the system are static and the fixture clears
// both when it ends, so two crowds must not be alive at once.
AnimationClip Clip(const char* name, float length, const char* pose) {
  AnimationClip clip;
  clip.name = name;
  clip.length = length;
  clip.loop = true;
  clip.pose = pose;
  return clip;
}

/// Four looping states and a cross-fade of 0.2 s into any of them when "move" changes.
void AddCrowdController() {
  const char* states[][2] = {{"Idle", "idle"}, {"Run", "run"}, {"Aim", "aim"}, {"Dance", "dance3"}};
  AnimatorController c;
  c.name = "Crowd";
  AnimatorParameter move;
  move.name = "move";
  move.type = ParameterType::Int;
  c.parameters.push_back(move);
  for (int i = 0; i < 4; ++i) {
    // Lengths come out as 0.8, 1.1, 1.4 and 1.7 s, so the four loops do not stay in step.
    AnimationLibrary::AddClip(Clip(states[i][0], 0.8f + 0.3f * static_cast<float>(i), states[i][1]));
    AnimatorState s;
    s.name = states[i][0];
    s.clip = states[i][0];
    c.states.push_back(s);
    AnimatorCondition when;
    when.parameter = "move";
    when.mode = ConditionMode::Equals;
    // The threshold is the index of the state: setting "move" to 2 selects "Aim".
    when.threshold = static_cast<float>(i);
    AnimatorTransition t;
    t.to = s.name;
    t.conditions = {when};
    t.duration = 0.2f;
    c.anyState.push_back(t);
  }
  AnimationLibrary::AddController(c);
}

/// `count` humanoids spread over the states; every frame a few of them change state, so some are always
/// blending.
struct Crowd {
  explicit Crowd(int count) {
    Log::SetEcho(false);
    AnimationLibrary::Clear();
    AnimationSystem::Start();
    AddCrowdController();
    for (int i = 0; i < count; ++i) {
      GameObject* body = AnimationTestRig::Build(world, "Soldier");
      auto* animator = body->AddComponent<Animator>();
      animator->SetController("Crowd");
      animator->SetInteger("move", i % 4);
      animators.push_back(animator);
    }
    world.Frame(1.0 / 60);
  }
  // The body runs before the members are destroyed, so the system stops while the world still
  // exists.
  ~Crowd() {
    AnimationSystem::Stop();
    AnimationLibrary::Clear();
  }
  void Shuffle() {
    ++frame;
    // 7 and 100 share no factor, so a crowd of 100 is covered once every 100 frames: 7, 14, up to
    // 98, then 5. The crowd must not be empty, because the size is the divisor.
    Animator* a = animators[static_cast<size_t>(frame * 7) % animators.size()];
    a->SetInteger("move", (a->GetInteger("move") + 1) % 4);
  }

  World world;
  std::vector<Animator*> animators;
  int frame = 0;
};

void BM_AnimateHumanoids(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    crowd.Shuffle();
    AnimationSystem::Update();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimateHumanoids)->Arg(100);

void BM_FrameOfAnimatedHumanoids(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    crowd.Shuffle();
    crowd.world.Frame(1.0 / 60);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfAnimatedHumanoids)->Arg(100);

}  // namespace
}  // namespace tps
