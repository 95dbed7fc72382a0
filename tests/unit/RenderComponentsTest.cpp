// The render components without a window: what scene files may write, materials, draw lists,
// particles and built characters.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneBatches.h"
#include "platform/render/ShadowCasterSnapshot.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

class RenderComponentsTest : public ::testing::Test {
 protected:
  // The log and the material library outlive a single test. Clearing them here lets a test count
  // log lines from zero and find the stock materials, and the fixed screen size keeps the camera's
  // aspect ratio the same everywhere.
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    MaterialLibrary::Reset();
    Screen::SetSize({1280, 720}, {1280, 720});
  }
  // Tests redefine materials, so the library is put back for whatever runs next in the same
  // process.
  void TearDown() override { MaterialLibrary::Reset(); }

  // Adds a renderer on an object of its own, so each can be moved through its own Transform. The
  // object lives in world_, and the pointer is good only as long as the object is.
  MeshRenderer* Renderer(glm::vec3 position, MeshShape shape = MeshShape::Box) {
    GameObject* object = world_.CreateGameObject("Thing");
    object->transform.localPosition = position;
    auto* r = object->AddComponent<MeshRenderer>();
    r->mesh = shape;
    return r;
  }

  World world_;
};

TEST_F(RenderComponentsTest, NamedFieldsAcceptOnlyTheirNames) {
  MeshRenderer* r = Renderer({0, 0, 0});
  // The field is reached through the type's reflection data, the way a value given by name would
  // set it, and not by assigning the member directly.
  const FieldInfo* mesh = MeshRenderer::StaticType().FindField("mesh");
  ASSERT_NE(mesh, nullptr);
  std::string error;
  EXPECT_TRUE(mesh->set(*r, Value("capsule"), error));
  EXPECT_EQ(r->mesh, MeshShape::Capsule);
  EXPECT_EQ(mesh->get(*r), Value("capsule"));
  // A refused value leaves an error that lists the names allowed, so whoever wrote the wrong one
  // can correct it.
  EXPECT_FALSE(mesh->set(*r, Value("cube"), error));
  EXPECT_NE(error.find("box, capsule, cylinder, sphere, plane, ramp"), std::string::npos) << error;
  EXPECT_FALSE(mesh->set(*r, Value(2), error));  // numbers are not names
}

TEST_F(RenderComponentsTest, MaterialsResolveByNameAndFollowTheLibrary) {
  MeshRenderer* r = Renderer({0, 0, 0});
  r->material = "Metal";
  EXPECT_EQ(r->ResolvedMaterial(), *MaterialLibrary::Find("Metal"));
  MaterialLibrary::Define("Metal", Material{{1, 0, 0, 1}, 0.1f, 0.f});
  // The renderer holds only the material's name, so a new definition shows at the next resolve
  // without touching the renderer.
  EXPECT_EQ(r->ResolvedMaterial().color, (Color{1, 0, 0, 1}));

  r->material = "Unobtainium";
  EXPECT_EQ(r->ResolvedMaterial(), *MaterialLibrary::Find("Default"));
  r->ResolvedMaterial();
  EXPECT_EQ(Log::Lines().size(), 1u);  // one warning for the name, not one a frame
  EXPECT_TRUE(Log::Contains("unknown material \"Unobtainium\""));
}

TEST_F(RenderComponentsTest, DrawListsKeepWhatIsInViewGroupedByMesh) {
  GameObject* eye = world_.CreateGameObject("Eye");
  Camera* camera = eye->AddComponent<Camera>();
  MeshRenderer* ahead = Renderer({0, 0, 10});
  MeshRenderer* aheadToo = Renderer({1, 0, 12});
  Renderer({0, 0, -10});  // behind the camera
  MeshRenderer* floor = Renderer({0, -1, 0}, MeshShape::Plane);
  floor->size = {100, 1, 100};
  MeshRenderer* ball = Renderer({-1, 0, 8}, MeshShape::Sphere);
  ball->castShadows = false;
  aheadToo->color = Color{0.5f, 1, 1, 1};

  // A shadow box around the whole scene catches every caster, in view or not.
  const glm::mat4 sunBox = glm::ortho(-50.f, 50.f, -50.f, 50.f, -50.f, 50.f);
  SceneBatches batches;
  batches.Build({ahead, aheadToo, floor, ball}, camera->ViewProjection(), &sunBox);
  EXPECT_EQ(batches.VisibleCount(), 4u);
  ASSERT_EQ(batches.ViewBatches().size(), 3u);
  EXPECT_EQ(batches.ViewBatches()[0].mesh.shape, MeshShape::Box);
  EXPECT_EQ(batches.ViewBatches()[0].count, 2u);
  EXPECT_EQ(batches.ViewBatches().back().mesh.shape, MeshShape::Plane);  // floors last
  int shadowCasters = 0;
  for (const Batch& b : batches.MovingShadowBatches()) shadowCasters += static_cast<int>(b.count);
  EXPECT_EQ(shadowCasters, 2);                   // the ball casts none and the floor has nothing under it
  EXPECT_TRUE(batches.ShadowBatches().empty());  // new casters count as moving
  // The colour drawn is the material's times the tint.
  const InstanceData& tinted = batches.Instances()[batches.ViewBatches()[0].first + 1];
  EXPECT_FLOAT_EQ(tinted.color.r, MaterialLibrary::Get("Default").color.r * 0.5f);

  std::vector<MeshRenderer*> all(RenderRegistry::Renderers().begin(), RenderRegistry::Renderers().end());
  batches.Build(all, camera->ViewProjection(), nullptr);
  EXPECT_EQ(batches.VisibleCount(), 4u);
  EXPECT_TRUE(batches.ShadowBatches().empty());
  EXPECT_TRUE(batches.MovingShadowBatches().empty());
}

TEST_F(RenderComponentsTest, StillCastersAreRedrawnOnlyWhenTheSunOrOneOfThemChanges) {
  GameObject* eye = world_.CreateGameObject("Eye");
  Camera* camera = eye->AddComponent<Camera>();
  MeshRenderer* box = Renderer({0, 0, 10});
  MeshRenderer* ball = Renderer({2, 0, 10}, MeshShape::Sphere);
  MeshRenderer* shadowless = Renderer({-2, 0, 10});
  shadowless->castShadows = false;
  glm::mat4 sunBox = glm::ortho(-50.f, 50.f, -50.f, 50.f, -50.f, 50.f);
  SceneBatches batches;
  ShadowCasterSnapshot casters;
  auto changed = [&] {
    batches.Build({box, ball, shadowless}, camera->ViewProjection(), &sunBox);
    return casters.Changed(sunBox, batches);
  };
  auto moving = [&] {
    int n = 0;
    for (const Batch& b : batches.MovingShadowBatches()) n += static_cast<int>(b.count);
    return n;
  };
  // New casters are moving ones until they have stood still for a while; then the still layer takes them.
  EXPECT_TRUE(changed());
  EXPECT_EQ(moving(), 2);
  for (int i = 1; i < SceneBatches::kStillFrames; ++i) changed();
  EXPECT_TRUE(changed());
  EXPECT_EQ(moving(), 0);
  EXPECT_FALSE(changed());
  shadowless->gameObject().transform.localPosition.x = -3;  // casts nothing
  shadowless->color = Color{1, 0, 0, 1};
  EXPECT_FALSE(changed());
  // A caster that moves leaves the still layer (drawn once more without it) for the moving list.
  ball->gameObject().transform.localPosition.y = 0.01f;
  EXPECT_TRUE(changed());
  EXPECT_EQ(moving(), 1);
  ball->gameObject().transform.localPosition.y = 0.02f;
  EXPECT_FALSE(changed());
  EXPECT_EQ(moving(), 1);
  for (int i = 1; i < SceneBatches::kStillFrames; ++i) EXPECT_FALSE(changed());
  EXPECT_TRUE(changed());  // back in the still layer
  EXPECT_EQ(moving(), 0);
  ball->mesh = MeshShape::Box;  // the same place, another mesh
  EXPECT_TRUE(changed());
  sunBox = glm::ortho(-40.f, 40.f, -40.f, 40.f, -50.f, 50.f);  // the sun's box followed the camera
  EXPECT_TRUE(changed());
  casters.Clear();  // a new map
  EXPECT_TRUE(changed());
}

TEST(ShadowMapTest, TheBoxMovesInSteps) {
  // A 40 m map of 1024 texels moves in steps of 2.5 m, so a walking camera keeps it for a while.
  const glm::vec3 down(0.2f, -1.f, 0.1f);
  const glm::mat4 first = ShadowMap::BoxFor({0.3f, 0, 0.2f}, down, 20.f, 1024);
  EXPECT_EQ(ShadowMap::BoxFor({0.6f, 0.1f, 0.4f}, down, 20.f, 1024), first);
  EXPECT_NE(ShadowMap::BoxFor({5.f, 0, 3.f}, down, 20.f, 1024), first);
}

TEST(RenderScaleTest, SoftwareRasterisersStartWithFewerPixels) {
  // The scale is chosen from the renderer's name: those of software rasterisers get the reduced
  // scale, and the names of graphics chips keep the full 1.
  EXPECT_EQ(Renderer::DefaultRenderScale("llvmpipe (LLVM 15.0.6, 256 bits)"), Renderer::kSoftwareRenderScale);
  EXPECT_EQ(Renderer::DefaultRenderScale("softpipe"), Renderer::kSoftwareRenderScale);
  EXPECT_EQ(Renderer::DefaultRenderScale("NVIDIA GeForce RTX 3060/PCIe/SSE2"), 1.f);
  EXPECT_EQ(Renderer::DefaultRenderScale("Mali-G78"), 1.f);
  EXPECT_EQ(Renderer::DefaultRenderScale(""), 1.f);
}

TEST_F(RenderComponentsTest, CapsulesOfOneShapeShareAMesh) {
  MeshRenderer* a = Renderer({0, 0, 0}, MeshShape::Capsule);
  MeshRenderer* b = Renderer({0, 0, 0}, MeshShape::Capsule);
  a->size = {0.5f, 1.8f, 0.5f};
  b->size = {1.f, 3.6f, 1.f};
  // The key depends on proportions, not size: 1.8 / 0.5 and 3.6 / 1 are both 3.6, so one mesh
  // serves both. At 1 / 1 the proportions differ and so does the key.
  EXPECT_EQ(SceneBatches::KeyOf(*a), SceneBatches::KeyOf(*b));
  b->size = {1.f, 1.f, 1.f};
  EXPECT_NE(SceneBatches::KeyOf(*a), SceneBatches::KeyOf(*b));
  // The model scales the unit capsule (diameter 1, height aspect) to the size asked for.
  const glm::mat4 model = SceneBatches::ModelOf(*a);
  // The length of the model's second column is its scale along y. Here that is about 0.5, and
  // times the aspect of 3.6 it gives back the 1.8 asked for.
  EXPECT_NEAR(glm::length(glm::vec3(model[1])) * SceneBatches::KeyOf(*a).Aspect(), 1.8f, 0.07f);
}

TEST_F(RenderComponentsTest, ShapesAreClosedAndWoundOutwards) {
  for (MeshShape shape : {MeshShape::Box, MeshShape::Capsule, MeshShape::Cylinder, MeshShape::Sphere,
                          MeshShape::Ramp, MeshShape::Plane}) {
    const MeshData mesh = MeshData::Make(shape, 2.f);
    // The loop below reads three indices at a time, so a count that is no multiple of three would
    // make it read past the end.
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    glm::vec3 areaSum(0.f), centre(0.f);
    for (const MeshData::Vertex& v : mesh.vertices)
      centre += v.position / static_cast<float>(mesh.vertices.size());
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const glm::vec3 a = mesh.vertices[mesh.indices[i]].position,
                      b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
      // The cross product points to the side the winding faces, and its length is twice the
      // triangle's area.
      const glm::vec3 n = glm::cross(b - a, c - a);
      // The winding agrees with the stored normal, and (the shapes being convex) faces away from the middle.
      EXPECT_GT(glm::dot(n, mesh.vertices[mesh.indices[i]].normal), 0.f) << EnumName(shape);
      // The plane is left out because it is flat and open: its middle lies in its own surface, so
      // the product would be zero, and its area vectors all point one way and cannot cancel.
      if (shape != MeshShape::Plane) {
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.f - centre), 0.f) << EnumName(shape);
      }
      areaSum += n;
    }
    // A closed surface's area vectors cancel out.
    if (shape != MeshShape::Plane) {
      EXPECT_LT(glm::length(areaSum), 1e-3f) << EnumName(shape);
    }
  }
}

TEST_F(RenderComponentsTest, ParticlesAreEmittedAgeAndDie) {
  GameObject* object = world_.CreateGameObject("Smoke");
  // Switched off while it is set up, because activation fires the burst and the preset and the cap
  // of 30 must be in place by then.
  object->SetActive(false);
  auto* emitter = object->AddComponent<ParticleEmitter>();
  ASSERT_TRUE(emitter->ApplyPreset("explosion"));
  emitter->maxParticles = 30;
  object->SetActive(true);  // plays its burst, capped
  EXPECT_EQ(emitter->aliveCount(), 30);
  emitter->Simulate(emitter->lifetime + 0.01f);
  EXPECT_EQ(emitter->aliveCount(), 0);

  // Each step of 1/64 s earns 8 / 64 = 0.125 of a particle, so one appears every eighth step and
  // none would if fractions were dropped. The lifetime of 5 s keeps any from dying during the
  // count.
  emitter->rate = 8;
  emitter->lifetime = 5;
  emitter->emitting = true;
  for (int i = 0; i < 64; ++i) emitter->Simulate(1.f / 64);
  EXPECT_EQ(emitter->aliveCount(), 8);  // a second at eight a second, the fractions carried over
  emitter->Stop();
  emitter->Simulate(0.5f);
  // Half a second more at this rate would have added four. Stop ends the emission but leaves the
  // living particles to age, and they are still far from 5 s.
  EXPECT_EQ(emitter->aliveCount(), 8);
  EXPECT_FALSE(emitter->ApplyPreset("confetti"));
  EXPECT_TRUE(Log::Contains("no particle preset \"confetti\""));
  object->SetActive(false);  // an emitter switched off keeps no particles
  EXPECT_EQ(emitter->aliveCount(), 0);
}

TEST_F(RenderComponentsTest, CharactersAreBuiltFromNamedPartsOnce) {
  GameObject* root = world_.CreateGameObject("Soldier");
  root->SetActive(false);
  auto* body = root->AddComponent<Humanoid>();
  body->shirt = "Cloth_Red";
  root->SetActive(true);
  for (const char* part : {"Body/Head/HeadMesh", "Body/Head/Hair", "Body/Head/EyeL", "Body/Head/EyeR",
                           "Body/Head/BrowL", "Body/ArmR/ForearmR/WeaponSocket/Weapon"}) {
    GameObject* found = root->Find(part);
    ASSERT_NE(found, nullptr) << part;
    EXPECT_NE(found->GetComponent<MeshRenderer>(), nullptr) << part;
  }
  // One skinned body; the bones it follows are where the rest pose puts them.
  auto* skin = root->Find("Body/Torso")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->material, "Cloth_Red");
  const std::pair<SkinBone, const char*> joints[] = {{SkinBone::Head, "Body/Head"},
                                                     {SkinBone::ForearmL, "Body/ArmL/ForearmL"},
                                                     {SkinBone::ShinR, "Body/LegR/ShinR"}};
  for (const auto& [bone, path] : joints) {
    GameObject* found = root->Find(path);
    ASSERT_NE(found, nullptr) << path;
    EXPECT_LT(glm::distance(found->transform.Position(), HumanoidJoints::Position(bone, body->height)), 1e-4f)
        << path;
  }
  // Standing on the root: the head is near the top of the height asked for.
  const float headTop = root->Find("Body/Head/Hair")->transform.Position().y;
  EXPECT_NEAR(headTop, body->height, 0.15f);

  body->shirt = "Cloth_Green";
  body->hair = "Hair_Black";
  body->ApplyMaterials();
  EXPECT_EQ(skin->material, "Cloth_Green");
  EXPECT_EQ(root->Find("Body/Head/BrowL")->GetComponent<MeshRenderer>()->material, "Hair_Black");

  // A copy of a built character keeps its one body.
  GameObject* copy = world_.Instantiate(*root);
  int bodies = 0;
  for (const auto& child : copy->children()) bodies += child->name == "Body";
  EXPECT_EQ(bodies, 1);
  body->Rebuild();
  bodies = 0;
  for (const auto& child : root->children()) bodies += child->name == "Body";
  EXPECT_EQ(bodies, 1);
}

}  // namespace
}  // namespace tps
