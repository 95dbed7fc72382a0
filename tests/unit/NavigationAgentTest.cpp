// Agents on DetourCrowd: reaching destinations round obstacles, stopping, recovering, crowds, and time.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <unistd.h>

#include "../testbed/NavigationTestLevel.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

namespace fs = std::filesystem;
using Level = NavigationTestLevel;

// Walks agents over small baked levels and judges them by where they end up and what path state
// they report. A test fills a World with ground, walls and a surface, gives an agent a
// destination, then steps World::Frame until the agent has neither a pending nor a current path.
// Navigation, the mesh cache folder and the time scale are shared by the process, so the fixture
// sets up the first two and TearDown puts all three back. Tests that make a World of their own
// call Navigation::Start again for it. Places are compared in the ground plane, leaving out
// height.
float Flat(const glm::vec3& a, const glm::vec3& b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

class NavigationAgent : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // The process id keeps test programs running at the same time out of each other's cached
    // meshes.
    cache = fs::temp_directory_path() / ("tps-nav-agent-" + std::to_string(getpid()));
    NavMeshCache::SetFolder(cache);
    Navigation::Start();
  }
  void TearDown() override {
    // Runs while `world` and its agents still exist, since the fixture's members are destroyed
    // only after TearDown.
    Navigation::Stop();
    Time::SetTimeScale(1);
    NavMeshCache::SetFolder({});
    fs::remove_all(cache);
  }

  /// A 30 x 30 m floor with a 16 m wall across the middle, from z = -8 to 8, and an agent west of it.
  NavMeshAgent* WallLevel() {
    Level::AddGround(world, 30.f, 30.f);
    Level::AddBox(world, "Wall", glm::vec3(0.f), glm::vec3(1.f, 2.f, 16.f));
    Level::AddSurface(world);
    return Level::AddAgent(world, "Walker", glm::vec3(-6.f, 0.f, 0.f));
  }
  /// Frames until the agent has no path (or `seconds` ran out); the seconds it took.
  double RunUntilArrived(NavMeshAgent* agent, double seconds, double frame = 1.0 / 60) {
    // Both flags count: right after SetDestination the path is only pending, and a loop on
    // hasPath() alone would end before the first frame. Running out of time is no failure here, so
    // callers check the agent's position afterwards.
    double t = 0;
    while (t < seconds && (agent->pathPending() || agent->hasPath())) {
      world.Frame(frame);
      t += frame;
    }
    return t;
  }
  glm::vec3 At(NavMeshAgent* agent) const { return agent->transform().Position(); }

  fs::path cache;
  World world;
};

TEST_F(NavigationAgent, WalksRoundTheWallAndStopsWithinStoppingDistance) {
  struct Case {
    const char* what;
    double frame;
    float speed, stoppingDistance;
    bool autoBraking;
  };
  // The last case moves 12 / 3 = 4 m in a frame, more than the wall's 1 m thickness, so a careless
  // step could land on the far side.
  const Case cases[] = {
      {"smooth frames", 1.0 / 60, 3.5f, 0.f, true},
      {"stopping short", 1.0 / 60, 3.5f, 1.5f, true},
      {"no braking", 1.0 / 60, 3.5f, 0.5f, false},
      {"long frames, fast", 1.0 / 3, 12.f, 0.f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World one;
    // Navigation is shared by the process, so it is started anew for this case's World; the
    // fixture's own world stays empty in this test.
    Navigation::Start();
    Level::AddGround(one, 30.f, 30.f);
    Level::AddBox(one, "Wall", glm::vec3(0.f), glm::vec3(1.f, 2.f, 16.f));
    Level::AddSurface(one);
    NavMeshAgent* agent = Level::AddAgent(one, "Walker", glm::vec3(-6.f, 0.f, 0.f));
    agent->speed = c.speed;
    // Full speed is reached in a third of a second, and braking from it takes speed / 6: about 0.6
    // m at 3.5 m/s and 2 m at 12 m/s.
    agent->acceleration = c.speed * 3;
    agent->stoppingDistance = c.stoppingDistance;
    agent->autoBraking = c.autoBraking;
    const glm::vec3 goal(6.f, 0.f, 0.f);
    ASSERT_TRUE(agent->SetDestination(goal));
    // SetDestination only asks for the path; it is worked out in a later frame.
    EXPECT_TRUE(agent->pathPending());
    double t = 0;
    bool crossed = false;
    while (t < 30 && (agent->pathPending() || agent->hasPath())) {
      one.Frame(c.frame);
      t += c.frame;
      glm::vec3 p = agent->transform().Position();
      // Never through the wall: past its line only beyond its ends.
      if (std::abs(p.x) < 0.5f + agent->radius - 0.05f) {
        // The band is half the wall's thickness plus the agent's radius, less 5 cm of slack for
        // contact with the mesh's edge.
        EXPECT_GT(std::abs(p.z), 8.f) << p.x << ", " << p.z;
      }
      crossed = crossed || p.x > 0.f;
    }
    EXPECT_TRUE(crossed);
    EXPECT_FALSE(agent->hasPath());
    // Arriving drops the path but keeps the status it had.
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    float left = Flat(agent->transform().Position(), goal);
    EXPECT_LE(left, c.stoppingDistance + 0.1f);
    // With braking, a stopping distance of 1.5 m must leave between 1.2 and 1.6 m. Without it the
    // agent may run on towards the goal, so only the upper limit holds.
    if (c.autoBraking) {
      EXPECT_GE(left, c.stoppingDistance - 0.3f);
    }
    EXPECT_LE(agent->remainingDistance(), c.stoppingDistance + 0.1f);
    // The shortest way round is about 21 m.
    EXPECT_GT(t, 20.f / c.speed);
    // At rest soon after, facing its way (east, mostly).
    Level::Run(one, 1.5);
    EXPECT_LT(glm::length(agent->velocity()), 0.05f);
    // Within about 72 degrees of due east.
    EXPECT_GT(agent->transform().Forward().x, 0.3f);
    Navigation::Start();
  }
}

TEST_F(NavigationAgent, ValuesNoLevelNeedsAreHeldToARangeWithOneWarning) {
  NavMeshAgent* agent = WallLevel();
  agent->radius = 10000.f;
  agent->speed = 1e9f;
  agent->acceleration = INFINITY;
  ASSERT_TRUE(agent->SetDestination({6.f, 0.f, 0.f}));
  for (int frame = 0; frame < 600; ++frame) world.Frame(1.0 / 60);  // a stall here would hang the test
  // Three fields have extreme values, yet one line is expected, and the message checked last shows
  // that it is the radius's. Counting after 600 frames also proves that the warning is not
  // repeated each frame.
  int warnings = 0;
  for (const std::string& line : Log::Lines()) warnings += line.find("outside") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(Log::Contains("has radius 10000.000000, outside 0.050000..5.000000; using 5.000000"));
}

TEST_F(NavigationAgent, RemainingDistanceShrinksAlongThePath) {
  NavMeshAgent* agent = WallLevel();
  agent->SetDestination({6.f, 0.f, 0.f});
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 12.f);  // straight while pending
  world.Frame(1.0 / 60);
  ASSERT_FALSE(agent->pathPending());
  ASSERT_TRUE(agent->hasPath());
  float previous = agent->remainingDistance();
  EXPECT_GT(previous, 20.f);  // along the path round the wall
  // Eight halves of a second at 3.5 m/s cover at most 14 m of a path over 20 m long, so the agent
  // is still walking at the last sample and the distance must fall every time.
  for (int i = 0; i < 8; ++i) {
    Level::Run(world, 0.5);
    float now = agent->remainingDistance();
    EXPECT_LT(now, previous - 0.5f);
    previous = now;
  }
}

TEST_F(NavigationAgent, AGoalMovedOnTheWayIsReachedInTheOpenAndRoundAThinWall) {
  // A goal moved by a step or so slides the path's end; one moved to the far side of a thin wall must
  // not leave the agent at the wall.
  struct Case {
    const char* what;
    glm::vec3 first, moved;
    float longerThan;  // the walk from the change on, at the least
  };
  // Both moves are short, about 1.3 m and 1 m. Across the wall, though, the walk goes from z = 4
  // to the wall's end at z = 8 and back, hence at least 8 m; merely sliding the old path's end
  // would give far less.
  const Case cases[] = {
      {"in the open", {-6.f, 0.f, 10.f}, {-5.f, 0.f, 10.8f}, 0.f},
      {"past a thin wall", {-0.5f, 0.f, 4.f}, {0.5f, 0.f, 4.f}, 8.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World one;
    Navigation::Start();
    Level::AddGround(one, 30.f, 30.f);
    Level::AddBox(one, "Wall", glm::vec3(0.f), glm::vec3(0.2f, 2.f, 16.f));
    // Narrow walkers: the floor comes to within 0.3 m of the wall on both sides.
    Level::AddSurface(one)->agentRadius = 0.2f;
    NavMeshAgent* agent = Level::AddAgent(one, "Walker", glm::vec3(-6.f, 0.f, 0.f));
    agent->radius = 0.2f;
    agent->SetDestination(c.first);
    // The first goals are 10 m and 6.8 m away, so after a second the agent is still under way and
    // the new goal replaces a path in use.
    Level::Run(one, 1.0);
    ASSERT_TRUE(agent->hasPath());
    agent->SetDestination(c.moved);
    one.Frame(1.0 / 60);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_GE(agent->remainingDistance(), c.longerThan);
    double t = 0;
    while (t < 30 && (agent->pathPending() || agent->hasPath())) {
      one.Frame(1.0 / 60);
      t += 1.0 / 60;
    }
    EXPECT_LT(Flat(agent->transform().Position(), c.moved), 0.15f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    // After the last case TearDown stops Navigation once more, so Stop has to bear being called
    // twice in a row.
    Navigation::Stop();
  }
}

TEST_F(NavigationAgent, StoppedAgentsHoldTheirPlaceAndKeepThePath) {
  NavMeshAgent* agent = WallLevel();
  agent->SetDestination({6.f, 0.f, 0.f});
  Level::Run(world, 1.0);
  agent->SetIsStopped(true);
  Level::Run(world, 1.0);  // braking
  // Taken after the second of braking; sampled earlier, the slowing down would count as drift.
  glm::vec3 held = At(agent);
  Level::Run(world, 2.0);
  EXPECT_LT(glm::length(At(agent) - held), 1e-3f);
  EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_GT(agent->remainingDistance(), 10.f);
  agent->SetIsStopped(false);
  RunUntilArrived(agent, 20);
  EXPECT_LT(Flat(At(agent), {6.f, 0.f, 0.f}), 0.1f);
}

TEST_F(NavigationAgent, AStoppedAgentShovedAsideByAnotherStillArrivesWhenItWalksOn) {
  // A narrow gap between two walls: the stopped agent stands in it and a second one pushes through.
  Level::AddGround(world, 30.f, 30.f);
  // The walls span z = 1 to 9 and -9 to -1, which leaves a gap 2 m wide.
  Level::AddBox(world, "North", glm::vec3(0.f, 0.f, 5.f), glm::vec3(1.f, 2.f, 8.f));
  Level::AddBox(world, "South", glm::vec3(0.f, 0.f, -5.f), glm::vec3(1.f, 2.f, 8.f));
  Level::AddSurface(world);
  NavMeshAgent* stopped = Level::AddAgent(world, "Stopped", glm::vec3(-6.f, 0.f, 0.f));
  NavMeshAgent* other = Level::AddAgent(world, "Other", glm::vec3(-9.f, 0.f, 0.2f));
  const glm::vec3 goal(8.f, 0.f, 0.f), otherGoal(9.f, 0.f, -0.2f);
  stopped->SetDestination(goal);
  // Walks until the agent is level with the walls' middle, for 10 s at most, so that it stops
  // inside the gap.
  for (int frame = 0; frame < 600 && At(stopped).x < 0.f; ++frame) world.Frame(1.0 / 60);
  stopped->SetIsStopped(true);
  Level::Run(world, 1.0);
  // Sent off only now, so the first agent is already at rest in the gap when the second reaches
  // it.
  other->SetDestination(otherGoal);
  glm::vec3 held = At(stopped);
  for (int frame = 0; frame < 600; ++frame) {
    world.Frame(1.0 / 60);
    // Checked in every frame, because a path lost and planned again during the shove would not
    // show at the end.
    ASSERT_TRUE(stopped->hasPath()) << "frame " << frame;
    ASSERT_FALSE(stopped->pathPending()) << "frame " << frame;
  }
  EXPECT_LT(Flat(At(other), otherGoal), 0.5f) << "the other got through";
  EXPECT_GT(glm::length(At(stopped) - held), 0.05f) << "the stopped one was shoved";
  stopped->SetIsStopped(false);
  RunUntilArrived(stopped, 20);
  EXPECT_LT(Flat(At(stopped), goal), 0.1f);
}

TEST_F(NavigationAgent, AnAgentMovedOffTheMeshComesBack) {
  NavMeshAgent* agent = WallLevel();
  agent->SetDestination({6.f, 0.f, 0.f});
  Level::Run(world, 1.0);
  // Knocked into the wall, then off the floor's edge.
  for (glm::vec3 knock : {glm::vec3(0.f, 0.f, 2.f), glm::vec3(-16.5f, 0.f, 3.f)}) {
    SCOPED_TRACE(knock.x);
    // Sets the transform directly instead of calling Warp, so the agent has to notice the jump by
    // itself in the next frame. The second spot is 1.5 m past the floor's edge at x = -15.
    agent->transform().SetPosition(knock);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(agent->isOnNavMesh());
    glm::vec3 p = At(agent);
    EXPECT_LT(Flat(p, knock), 2.5f);
    EXPECT_FALSE(std::abs(p.x) < 0.9f && std::abs(p.z) < 8.f) << p.x << ", " << p.z;
    // The destination outlives the knock: it is not set again before the run to the goal below.
    EXPECT_TRUE(agent->hasPath() || agent->pathPending());
  }
  RunUntilArrived(agent, 30);
  EXPECT_LT(Flat(At(agent), {6.f, 0.f, 0.f}), 0.1f);

  // Too far off to find: off the mesh, standing still, until warped back.
  agent->SetDestination({-6.f, 0.f, 0.f});
  agent->transform().SetPosition({60.f, 0.f, 0.f});
  Level::Run(world, 0.5);
  EXPECT_FALSE(agent->isOnNavMesh());
  // Compared exactly, since an agent off the mesh must not be moved at all.
  EXPECT_EQ(At(agent), glm::vec3(60.f, 0.f, 0.f));
  EXPECT_FALSE(agent->Warp({40.f, 0.f, 0.f}));
  EXPECT_TRUE(agent->Warp({10.f, 0.f, 3.f}));
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_LT(Flat(At(agent), {10.f, 0.f, 3.f}), 0.01f);
  // Walks to the goal given before the agent was lost; the successful Warp alone is enough to take
  // it up again.
  RunUntilArrived(agent, 30);
  EXPECT_LT(Flat(At(agent), {-6.f, 0.f, 0.f}), 0.1f);
}

TEST_F(NavigationAgent, AnUnreachableGoalGivesAPartialPathToTheNearestPoint) {
  Level::AddGround(world, 20.f, 20.f);
  Level::AddGround(world, 4.f, 4.f, glm::vec3(15.f, 0.f, 0.f));  // an island 3 m off
  Level::AddSurface(world);
  NavMeshAgent* agent = Level::AddAgent(world, "Walker", glm::vec3(-5.f, 0.f, 0.f));
  // Accepted although no path leads there, because the goal itself lies on the island's mesh.
  ASSERT_TRUE(agent->SetDestination({15.f, 0.f, 0.f}));
  for (int i = 0; i < 10 && agent->pathPending(); ++i) world.Frame(1.0 / 60);
  ASSERT_FALSE(agent->pathPending());
  EXPECT_TRUE(agent->hasPath());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
  // To the floor's edge, less the agent's radius: about 9.4 m along x.
  EXPECT_NEAR(agent->remainingDistance() + (At(agent).x + 5.f), 14.4f, 0.3f);
  RunUntilArrived(agent, 20);
  EXPECT_NEAR(At(agent).x, 9.4f, 0.3f);
  // With no mesh near the goal the call itself fails and marks the path invalid, without waiting
  // for a frame.
  EXPECT_FALSE(agent->SetDestination({0.f, 0.f, 60.f}));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Invalid);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_FALSE(agent->pathPending());
}

TEST_F(NavigationAgent, TimeScaleAndResetPathStopTheWalk) {
  NavMeshAgent* agent = WallLevel();
  world.Frame(1.0 / 60);
  glm::vec3 start = At(agent);
  agent->SetDestination({-6.f, 0.f, 8.f});
  // A second of frames becomes 10 microseconds; at 3.5 m/s that is 0.035 mm, well under the 1 mm
  // allowed.
  Time::SetTimeScale(0.00001f);
  Level::Run(world, 1.0);
  EXPECT_LT(glm::length(At(agent) - start), 1e-3f);
  Time::SetTimeScale(1);
  Level::Run(world, 1.0);
  EXPECT_GT(glm::length(At(agent) - start), 1.f);
  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), 0.f);
  Level::Run(world, 1.5);
  glm::vec3 halted = At(agent);
  Level::Run(world, 1.0);
  EXPECT_LT(glm::length(At(agent) - halted), 1e-3f);
  // The walk began 8 m from the goal, so less than 7 m means that the agent kept the ground it had
  // gained.
  EXPECT_LT(Flat(halted, {-6.f, 0.f, 8.f}), 7.f);
}

/// Two groups of ten from open ground through 4 m corridors that cross, to open ground beyond.
std::vector<glm::vec3> CrossingRun(World& world, std::vector<NavMeshAgent*>& agents,
                                   std::vector<glm::vec3>& goals, double& seconds) {
  Level::AddGround(world, 60.f, 60.f);
  // Each block spans 2 to 14 m on both axes, which leaves the corridors between -2 and 2.
  for (float x : {-8.f, 8.f})
    for (float z : {-8.f, 8.f})
      Level::AddBox(world, "Block", glm::vec3(x, 0.f, z), glm::vec3(12.f, 2.f, 12.f));
  Level::AddSurface(world);
  for (int i = 0; i < 10; ++i) {
    // Pairs walk side by side, 1.3 m behind the pair ahead. Agent 9 goes from x = -21.2, z = 0.8
    // to x = 25, z = 2. Goals lie at least 2 m apart, so nobody has to stand on another's.
    float lane = (i % 2 == 0 ? -0.8f : 0.8f);
    float back = static_cast<float>(i / 2) * 1.3f;
    float row = static_cast<float>(i / 2) * 2.f, column = static_cast<float>(i % 2) * 2.f - 1.f;
    agents.push_back(Level::AddAgent(world, "East" + std::to_string(i), {-16.f - back, 0.f, lane}));
    goals.push_back({17.f + row, 0.f, column * 2.f});
    agents.push_back(Level::AddAgent(world, "North" + std::to_string(i), {lane, 0.f, -16.f - back}));
    goals.push_back({column * 2.f, 0.f, 17.f + row});
  }
  // Relies on agents and goals having been pushed in the same order, one goal for each agent.
  for (size_t i = 0; i < agents.size(); ++i) {
    agents[i]->stoppingDistance = 0.3f;
    agents[i]->SetDestination(goals[i]);
  }
  seconds = 0;
  auto moving = [&] {
    for (NavMeshAgent* a : agents)
      if (a->pathPending() || a->hasPath()) return true;
    return false;
  };
  while (seconds < 60 && moving()) {
    world.Frame(1.0 / 60);
    seconds += 1.0 / 60;
  }
  std::vector<glm::vec3> ends;
  for (NavMeshAgent* a : agents) ends.push_back(a->transform().Position());
  return ends;
}

TEST_F(NavigationAgent, TwentyAgentsCrossingACorridorAllArriveTheSameWayEveryRun) {
  // Steering every frame, and at the game's 30 Hz with the agents coasting between steps.
  for (float step : {0.f, Navigation::kGameCrowdStep}) {
    SCOPED_TRACE("crowd step " + std::to_string(step));
    std::vector<glm::vec3> ends;
    double seconds = 0;
    for (int run = 0; run < 2; ++run) {
      World fresh;
      Navigation::Start();
      Navigation::SetCrowdStep(step);
      std::vector<NavMeshAgent*> agents;
      std::vector<glm::vec3> goals;
      double took = 0;
      std::vector<glm::vec3> got = CrossingRun(fresh, agents, goals, took);
      if (run == 1) {
        // Exact equality of floats: anything that varies between runs, such as an order taken from
        // addresses or the real clock, would break it.
        EXPECT_EQ(got, ends) << "the same run again";
        EXPECT_EQ(took, seconds);
        continue;
      }
      ends = got, seconds = took;
      // 33 to 41 m at 3.5 m/s, with time to give way at the crossing.
      EXPECT_LT(seconds, 30.0);
      for (size_t i = 0; i < agents.size(); ++i) {
        SCOPED_TRACE(agents[i]->gameObject().name);
        EXPECT_FALSE(agents[i]->hasPath());
        // The stopping distance plus 0.6 m for being crowded; still under half the spacing of the
        // goals, so no agent passes at a neighbour's.
        EXPECT_LT(Flat(ends[i], goals[i]), 0.3f + 0.6f);
      }
    }
  }
  // The step is shared by the process and would otherwise carry over into later tests.
  Navigation::SetCrowdStep(0.f);
  Navigation::Start();
}

TEST_F(NavigationAgent, AnAgentWaitsForAMeshThatComesLater) {
  NavMeshAgent* agent = Level::AddAgent(world, "Early", glm::vec3(-4.f, 0.f, 0.f));
  // Accepted with no mesh in the world at all; the request stays pending until there is one.
  EXPECT_TRUE(agent->SetDestination({4.f, 0.f, 0.f}));
  Level::Run(world, 0.2);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->pathPending());
  Level::AddGround(world, 20.f, 20.f);
  NavMeshSurface* surface = Level::AddSurface(world);
  RunUntilArrived(agent, 10);
  EXPECT_LT(Flat(At(agent), {4.f, 0.f, 0.f}), 0.1f);
  // A rebuilt mesh takes its agents back.
  agent->SetDestination({-4.f, 0.f, 0.f});
  Level::Run(world, 0.5);
  // Replaces the mesh in mid-walk; the agent must carry on to the same goal without being told
  // again.
  surface->BuildNavMesh();
  RunUntilArrived(agent, 10);
  EXPECT_LT(Flat(At(agent), {-4.f, 0.f, 0.f}), 0.1f);
}

}  // namespace
}  // namespace tps
