// Ray casts, sweeps and overlaps: which colliders they see (layers, disabled, triggers, the caster's
// own), what they report, and that they see Transforms as game code has just left them.
#include <gtest/gtest.h>

#include <cmath>

#include "../testbed/PhysicsTestFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace tps {
namespace {

using Scene = PhysicsTestScene;
constexpr glm::vec3 kRight{1.f, 0.f, 0.f};

// Three 1 m boxes along +x at 2, 4 and 6 m, on layers 0, 8 and 9.
class PhysicsQueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // Each box reaches half a metre either side of its centre, so a ray from the origin along +x
    // meets their near faces at 1.5, 3.5 and 5.5 m. The order of creation matters as well: the
    // overlap test expects Near first and Far last.
    near = Scene::Box(world, "Near", {2.f, 0.f, 0.f}, glm::vec3(1.f));
    middle = Scene::Box(world, "Middle", {4.f, 0.f, 0.f}, glm::vec3(1.f));
    // The layer is assigned after the box is in the world, so the mask tests also depend on
    // queries noticing a late change.
    middle->layer = 8;
    far = Scene::Box(world, "Far", {6.f, 0.f, 0.f}, glm::vec3(1.f));
    far->layer = 9;
  }
  // Casts 100 m from the origin along +x and gives the name of the object hit. The hit is read
  // only when the cast succeeds, so a miss comes back as "nothing", which no object here is
  // called.
  static std::string FirstHit(const QueryFilter& filter = {}) {
    RaycastHit hit;
    return Physics::Raycast(glm::vec3(0.f), kRight, 100.f, filter, hit) ? hit.gameObject->name : "nothing";
  }
  GameObject* near = nullptr;
  GameObject* middle = nullptr;
  GameObject* far = nullptr;
};

TEST_F(PhysicsQueryTest, ARayHitsTheNearestColliderOnTheMasksLayers) {
  struct Case {
    uint32_t mask;
    const char* hit;
    float distance;
  };
  // Bit n of a mask stands for layer n. With bits 8 and 9 both set, Middle wins at 3.5 m because
  // it is nearer than Far at 5.5 m; layer 3 holds no box, so that distance is never compared.
  const Case cases[] = {
      {Physics::kAllLayers, "Near", 1.5f},     {1u << 8, "Middle", 3.5f}, {1u << 9, "Far", 5.5f},
      {(1u << 8) | (1u << 9), "Middle", 3.5f}, {1u << 3, "nothing", 0.f},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool found = Physics::Raycast(glm::vec3(0.f), kRight, 100.f, c.mask, hit);
    EXPECT_EQ(found ? hit.gameObject->name : "nothing", c.hit) << "mask " << c.mask;
    if (!found) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // The ray starts at x = 0 with a unit direction, so the x of the point equals the distance.
    EXPECT_NEAR(hit.point.x, c.distance, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f) << "the face towards the caster";
    EXPECT_EQ(hit.collider->gameObject().name, c.hit);
  }
  // The near face is at 1.5 m, so a reach of 1.4 m ends 0.1 m short of it.
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0.f), kRight, 1.4f, Physics::kAllLayers, hit))
      << "too short to reach";
}

TEST_F(PhysicsQueryTest, RaysPassCollidersThatAreOffOrTriggers) {
  struct Case {
    const char* what;
    // Called with false to take the box out of the ray's way and with true to put it back. Lambdas
    // that capture nothing convert to this plain function pointer.
    void (*change)(GameObject& near, bool on);
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject& g, bool on) { g.GetComponent<Collider>()->SetEnabled(on); }},
      {"object deactivated", [](GameObject& g, bool on) { g.SetActive(on); }},
      {"collider made a trigger",
       [](GameObject& g, bool on) {
         // The flag runs opposite to `on`, since a solid collider is one that is not a trigger. It
         // is a plain field, so this case syncs before the next query, while the two cases that go
         // through setters query straight away.
         g.GetComponent<Collider>()->isTrigger = !on;
         Physics::SyncTransforms();
       }},
  };
  for (const Case& c : cases) {
    c.change(*near, false);
    EXPECT_EQ(FirstHit(), "Middle") << c.what;
    c.change(*near, true);
    // Undoing the change is checked too, and it leaves Near solid for the next case.
    EXPECT_EQ(FirstHit(), "Near") << c.what << ", then back on";
  }
  // Near stays a trigger from here to the end of the test, which the last expectation relies on.
  near->GetComponent<Collider>()->isTrigger = true;
  Physics::SyncTransforms();
  QueryFilter withTriggers;
  withTriggers.hitTriggers = true;
  EXPECT_EQ(FirstHit(withTriggers), "Near") << "a query may ask for triggers";
  QueryFilter notMine;
  // Two boxes drop out here: Near because a default filter passes triggers, Middle because it is
  // the ignored object. That leaves Far as the first hit.
  notMine.ignoreObject = middle;
  EXPECT_EQ(FirstHit(notMine), "Far") << "the caster's own colliders are skipped";
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformsWhereGameCodeJustLeftThem) {
  // A collider made this frame, with its fields set after it entered the world.
  GameObject* crate = Scene::Box(world, "Crate", {1.f, 5.f, 0.f}, glm::vec3(1.f));
  // Once moved, the crate is centred at z = 1.5. A depth of 4 m makes it span z from -0.5 to 3.5
  // and cross the ray at z = 0; with the 1 m depth it was made with it would span 1 to 2 and be
  // missed. So the hit proves that both the new size and the new position were seen.
  crate->GetComponent<BoxCollider>()->size = glm::vec3(1.f, 1.f, 4.f);
  crate->transform.localPosition = {1.f, 0.f, 1.5f};
  EXPECT_EQ(FirstHit(), "Crate");
  // A kinematic body moved by its Transform between steps.
  GameObject* door = Scene::Box(world, "Door", {0.f, 0.f, 20.f}, glm::vec3(1.f), 0.f, true);
  Scene::Step(1);
  // The door's face is now at x = 0.3, in front of the crate's at 0.5, so the answer changes only
  // if the move is noticed without another step.
  door->transform.localPosition = {0.8f, 0.f, 0.f};
  EXPECT_EQ(FirstHit(), "Door");
  // A static collider that has moved before is followed at once; the first move of one that had never
  // moved shows from the next step on, or after SyncTransforms.
  world.DestroyImmediate(door);
  // Door and crate both have to go, as either would still be hit before Near.
  world.DestroyImmediate(crate);
  // At z = 5 the box spans 4.5 to 5.5, well off the ray, yet the first query still reports it at
  // its old place. The sync then makes the ray reach Middle, and the move back, being a second
  // one, shows without a sync.
  near->transform.localPosition.z = 5.f;
  EXPECT_EQ(FirstHit(), "Near");
  Physics::SyncTransforms();
  EXPECT_EQ(FirstHit(), "Middle");
  near->transform.localPosition.z = 0.f;
  EXPECT_EQ(FirstHit(), "Near");
}

TEST_F(PhysicsQueryTest, RaycastAllReportsEachColliderOnceNearestFirst) {
  std::vector<RaycastHit> hits = Physics::RaycastAll(glm::vec3(0.f), kRight, 100.f);
  // An ASSERT, so that a short list ends the test before it is indexed.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject.Get(), near);
  EXPECT_EQ(hits[1].gameObject.Get(), middle);
  EXPECT_EQ(hits[2].gameObject.Get(), far);
  QueryFilter farOnly;
  farOnly.layerMask = 1u << 9;
  EXPECT_EQ(Physics::RaycastAll(glm::vec3(0.f), kRight, 100.f, farOnly).size(), 1u);
}

TEST_F(PhysicsQueryTest, SweptShapesStopWhereTheirSurfaceMeetsACollider) {
  RaycastHit hit;
  // 0.7 m off the boxes' axis: a ray passes above them, a sphere of 0.5 m grazes the first.
  ASSERT_TRUE(Physics::SphereCast({0.f, 0.7f, 0.f}, 0.5f, kRight, 100.f, {}, hit));
  EXPECT_EQ(hit.gameObject.Get(), near);
  EXPECT_FALSE(Physics::Raycast({0.f, 0.7f, 0.f}, kRight, 100.f, Physics::kAllLayers, hit));
  ASSERT_TRUE(Physics::CapsuleCast({0.f, -0.5f, 0.f}, {0.f, 0.5f, 0.f}, 0.3f, kRight, 100.f, {}, hit));
  EXPECT_EQ(hit.gameObject.Get(), near);
  // The distance is how far the shape travels, not where it touches: its front starts at x = 0.3
  // and meets the face at 1.5, so it moves 1.2 m.
  EXPECT_NEAR(hit.distance, 1.5f - 0.3f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1.f, 1e-3f);
}

TEST_F(PhysicsQueryTest, OverlapsListCollidersInTheOrderTheyEnteredTheWorld) {
  // Near ends at x = 2.5 and Far begins at 5.5, each 1.5 m from the centre and so within 2.2 m.
  // Middle contains the centre, yet Near is expected first, which shows the list is not sorted by
  // distance.
  std::vector<Collider*> found = Physics::OverlapSphere({4.f, 0.f, 0.f}, 2.2f);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], near->GetComponent<Collider>());
  EXPECT_EQ(found[2], far->GetComponent<Collider>());
  QueryFilter layer8;
  layer8.layerMask = 1u << 8;
  EXPECT_EQ(Physics::OverlapSphere({4.f, 0.f, 0.f}, 2.2f, layer8),
            (std::vector<Collider*>{middle->GetComponent<Collider>()}));
  // The gap between Near and Middle runs from x = 2.5 to 3.5, and this sphere covers 2.6 to 3.4.
  EXPECT_TRUE(Physics::OverlapSphere({3.f, 0.f, 0.f}, 0.4f).empty());
  // The second argument is half the box's size: 0.6 covers x from 2.4 to 3.6 and reaches into both
  // neighbours. Read as a full size it would cover 2.7 to 3.3 and touch neither.
  EXPECT_EQ(Physics::OverlapBox({3.f, 0.f, 0.f}, {0.6f, 0.1f, 0.1f}, glm::quat(1.f, 0.f, 0.f, 0.f)).size(),
            2u);
  EXPECT_EQ(Physics::OverlapCapsule({2.f, 2.f, 0.f}, {2.f, 0.f, 0.f}, 0.2f).size(), 1u);
}

TEST_F(PhysicsQueryTest, AHitOnABodyNamesThePartThatWasHit) {
  // An enemy: a kinematic capsule body with a head collider on a child, tagged apart.
  GameObject* enemy = world.CreateGameObject("Enemy");
  enemy->transform.localPosition = {0.f, 0.f, -3.f};
  enemy->AddComponent<CapsuleCollider>()->center = {0.f, 1.f, 0.f};
  enemy->AddComponent<Rigidbody>()->SetKinematic(true);
  GameObject* head = world.CreateGameObject("Head", enemy);
  head->tag = "Headshot";
  head->transform.localPosition = {0.f, 2.2f, 0.f};
  head->AddComponent<SphereCollider>()->radius = 0.2f;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.f, 2.2f, 0.f}, {0.f, 0.f, -1.f}, 10.f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.gameObject.Get(), head);
  EXPECT_EQ(hit.gameObject->tag, "Headshot");
  // The head has no Rigidbody of its own, so the hit names the child as its object but the
  // parent's body as its rigidbody.
  EXPECT_EQ(hit.rigidbody.Get(), enemy->GetComponent<Rigidbody>());
  ASSERT_TRUE(Physics::Raycast({0.f, 1.f, 0.f}, {0.f, 0.f, -1.f}, 10.f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.gameObject.Get(), enemy);
  // No radius is set on this capsule, so the number rests on the default: its axis is 3 m away and
  // its surface 0.5 m nearer.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

// Rays meet boxes, balls and capsules where their surfaces are, turned and off centre, hitting the side
// or an end; a ray that starts inside a shape passes out of it.
TEST_F(PhysicsQueryTest, RaysMeetTurnedPrimitivesOnTheirSurface) {
  GameObject* ball = world.CreateGameObject("Ball");
  ball->transform.localPosition = {0.f, 0.f, -10.f};
  ball->AddComponent<SphereCollider>()->radius = 0.5f;
  GameObject* pillar = world.CreateGameObject("Pillar");  // lying along z, turned a quarter about x
  pillar->transform.localPosition = {0.f, 0.f, 10.f};
  // The quarter turn lays the capsule's own y axis along z. With a height of 3 m it spans z from
  // 8.5 to 11.5, and its straight side runs from 9 to 11.
  pillar->transform.localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(1.f, 0.f, 0.f));
  auto* capsule = pillar->AddComponent<CapsuleCollider>();
  capsule->radius = 0.5f;
  capsule->height = 3.f;                                // end to end
  GameObject* crate = world.CreateGameObject("Crate");  // turned 45 degrees about y
  crate->transform.localPosition = {0.f, 10.f, 0.f};
  crate->transform.localRotation = glm::angleAxis(glm::radians(45.f), glm::vec3(0.f, 1.f, 0.f));
  crate->AddComponent<BoxCollider>()->size = glm::vec3(2.f);
  struct Case {
    glm::vec3 from, direction;
    const char* hit;
    glm::vec3 point, normal;
  };
  // About 0.354. At that sideways offset the ball's surface is sqrt(0.25 - 0.125) in front of its
  // centre, which is r again, so the point is at z = -10 + r and the normal leans equally to x and
  // z.
  const float r = 0.5f * std::sqrt(0.5f);  // half a metre off the ball's centre line, 45 degrees round
  // Turned by 45 degrees, the 2 m crate has the outline |x| + |z| = sqrt(2), so a ray at x = 0.3
  // meets it at z = sqrt(2) - 0.3. The last two rays start inside a shape: one leaves the crate
  // and meets nothing, the other leaves the ball and goes on to the pillar.
  const Case cases[] = {
      {{0.f, 0.f, -5.f}, {0.f, 0.f, -1.f}, "Ball", {0.f, 0.f, -9.5f}, {0.f, 0.f, 1.f}},
      {{r, 0.f, -5.f},
       {0.f, 0.f, -1.f},
       "Ball",
       {r, 0.f, -10.f + r},
       {std::sqrt(0.5f), 0.f, std::sqrt(0.5f)}},
      {{0.f, 0.f, 5.f}, {0.f, 0.f, 1.f}, "Pillar", {0.f, 0.f, 8.5f}, {0.f, 0.f, -1.f}},
      {{3.f, 0.f, 10.5f}, {-1.f, 0.f, 0.f}, "Pillar", {0.5f, 0.f, 10.5f}, {1.f, 0.f, 0.f}},
      {{0.3f, 10.f, 5.f},
       {0.f, 0.f, -1.f},
       "Crate",
       {0.3f, 10.f, std::sqrt(2.f) - 0.3f},
       {std::sqrt(0.5f), 0.f, std::sqrt(0.5f)}},
      {{0.f, 14.f, 0.f}, {0.f, -1.f, 0.f}, "Crate", {0.f, 11.f, 0.f}, {0.f, 1.f, 0.f}},
      {{0.f, 10.f, 0.f}, {0.f, 1.f, 0.f}, "nothing", {}, {}},
      {{0.f, 0.f, -10.f}, {0.f, 0.f, 1.f}, "Pillar", {0.f, 0.f, 8.5f}, {0.f, 0.f, -1.f}},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool found = Physics::Raycast(c.from, c.direction, 30.f, Physics::kAllLayers, hit);
    EXPECT_EQ(found ? hit.gameObject->name : "nothing", c.hit)
        << "from " << c.from.x << " " << c.from.y << " " << c.from.z;
    if (!found) continue;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(hit.point[axis], c.point[axis], 1e-4f) << c.hit << " axis " << axis;
      EXPECT_NEAR(hit.normal[axis], c.normal[axis], 1e-4f) << c.hit << " axis " << axis;
    }
    // Holds because the directions in the table all have length 1.
    EXPECT_NEAR(hit.distance, glm::length(c.point - c.from), 1e-4f);
  }
}

TEST_F(PhysicsQueryTest, AMeshColliderIsSolidGroundAndABrokenMeshIsReported) {
  GameObject* ground = world.CreateGameObject("Ground");
  auto* mesh = ground->AddComponent<MeshCollider>();
  auto data = std::make_shared<CollisionMesh>();
  data->vertices = {{-5.f, -1.f, -5.f}, {5.f, -1.f, -5.f}, {5.f, -1.f, 5.f}, {-5.f, -1.f, 5.f}};
  // Wound so that the cross product of each triangle's edges points up; the normal expected below
  // agrees with it.
  data->triangles = {0, 2, 1, 0, 3, 2};
  mesh->SetMesh(data);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1.f, 3.f, 1.f}, {0.f, -1.f, 0.f}, 10.f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.gameObject.Get(), ground);
  EXPECT_NEAR(hit.point.y, -1.f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);

  // Without triangles of its own, a mesh collider takes those its object's mesh source gives.
  auto ramp = std::make_shared<CollisionMesh>();
  // The ramp climbs from y = 0 at z = -1 to y = 2 at z = 1, so a ray down its middle at z = 0
  // lands at height 1.
  ramp->vertices = {{-1.f, 0.f, -1.f}, {1.f, 0.f, -1.f}, {1.f, 2.f, 1.f}, {-1.f, 2.f, 1.f}};
  ramp->triangles = {0, 1, 2, 0, 2, 3};
  // The source belongs to the class, not to one collider. The lambda holds its own reference to
  // the ramp data.
  MeshCollider::SetMeshSource([ramp](const GameObject& g) { return g.name == "Ramp" ? ramp : nullptr; });
  GameObject* slope = world.CreateGameObject("Ramp");
  slope->transform.localPosition = {20.f, 0.f, 0.f};
  slope->AddComponent<MeshCollider>();
  bool found = Physics::Raycast({20.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, 10.f, Physics::kAllLayers, hit);
  // Cleared before the ASSERT, which could otherwise leave the test early with the source still
  // set for later tests.
  MeshCollider::SetMeshSource({});
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.gameObject.Get(), slope);
  EXPECT_NEAR(hit.point.y, 1.f, 1e-4f);

  GameObject* broken = world.CreateGameObject("Broken");
  auto* bad = broken->AddComponent<MeshCollider>();
  bad->SetVertices({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}});
  // Two vertices make 0 and 1 the valid indices, so the entry at position 2, with value 2, is the
  // one the log must name.
  bad->SetTriangles({0, 1, 2});
  Scene::Step(1);
  EXPECT_TRUE(
      Log::Contains("physics: /Broken (MeshCollider) takes no part in physics: triangle index 2 is 2, "
                    "but there are 2 vertices"));
}

}  // namespace
}  // namespace tps
