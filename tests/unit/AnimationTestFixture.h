/*
 * Gives a test a fresh world and a running animation system, and builds clips and controllers in
 * memory so that few tests need files. A test adds its clips, then a controller naming them, then
 * an object with an animator, and drives the world in fixed steps. Results are read back from the
 * receiver's journal of events and from the log, both shared by the whole process and therefore
 * emptied before each test.
 */
#pragma once
// The world, library and helpers the animation tests share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../testbed/AnimationTestReceiver.h"
#include "../testbed/AnimationTestRig.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    AnimationLibrary::SetDirectory(TPS_TEST_ASSETS_DIR "/animation");
    AnimationSystem::Start();
    AnimationTestReceiver::Journal().clear();
  }
  void TearDown() override {
    AnimationSystem::Stop();
    AnimationLibrary::Clear();
  }

  /// Frames of 1/60 s.
  void Step(int frames = 1) {
    // The fixed step makes times countable in frames: 0.25 s is 15 frames.
    for (int i = 0; i < frames; ++i) world.Frame(1.0 / 60);
  }

  static AnimationClip Clip(std::string name, float length, bool loop, std::string pose = "none",
                            std::vector<AnimationEvent> events = {}) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.pose = std::move(pose);
    clip.events = std::move(events);
    return clip;
  }
  // A failed ASSERT leaves this helper but not the test calling it, which is marked as failed and
  // runs on.
  static void AddClip(AnimationClip clip) { ASSERT_TRUE(AnimationLibrary::AddClip(std::move(clip))); }

  /// A controller with one state per clip, named after the clip, the first the default.
  static AnimatorController Controller(std::string name, std::vector<std::string> clips,
                                       std::vector<AnimatorParameter> parameters = {}) {
    AnimatorController c;
    c.name = std::move(name);
    c.parameters = std::move(parameters);
    for (std::string& clip : clips) {
      AnimatorState state;
      state.name = clip;
      state.clip = clip;
      c.states.push_back(std::move(state));
    }
    return c;
  }
  static AnimatorParameter Param(std::string name, ParameterType type) {
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = type;
    return p;
  }
  static AnimatorCondition Cond(std::string parameter, ConditionMode mode, float threshold = 0) {
    AnimatorCondition c;
    c.parameter = std::move(parameter);
    c.mode = mode;
    c.threshold = threshold;
    return c;
  }
  static AnimatorTransition To(std::string state, std::vector<AnimatorCondition> conditions,
                               float duration = 0) {
    AnimatorTransition t;
    t.to = std::move(state);
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
  }
  // The reference points into c.states and is no longer valid once a state is added. An unknown
  // name fails the test and yields the first state, so c must have at least one.
  static AnimatorState& State(AnimatorController& c, std::string_view name) {
    for (AnimatorState& s : c.states)
      if (s.name == name) return s;
    ADD_FAILURE() << "no state " << name;
    return c.states.front();
  }
  static void AddController(AnimatorController c) {
    ASSERT_TRUE(AnimationLibrary::AddController(std::move(c)));
  }

  /// An object with a receiver for events, then an animator playing `controller`.
  Animator* MakeAnimator(const std::string& controller, GameObject* on = nullptr) {
    GameObject* g = on ? on : world.CreateGameObject("Actor");
    // Added to an object passed in as well, after the components it already has, so those come
    // first when an event looks for its receiver.
    g->AddComponent<AnimationTestReceiver>();
    auto* animator = g->AddComponent<Animator>();
    animator->SetController(controller);
    return animator;
  }

  static std::string Journal() { return AnimationTestReceiver::JournalText(); }
  // Counts lines, not occurrences: a line holding the text twice counts once.
  static int LogLinesWith(const std::string& text) {
    int n = 0;
    for (const std::string& line : Log::Lines())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }

  World world;
};

}  // namespace tps
