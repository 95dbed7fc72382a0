// Scene files: checking before building, every kind of value, and writing trees back.
#include <gtest/gtest.h>

#include "../testbed/SceneTestTypes.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneWriter.h"

namespace tps {
namespace {

// Drives scene text through parsing, template lookup and building into a World, then checks the
// error text, the built objects, or the text a SceneWriter gives back. Load runs those steps in
// order and leaves the scene unstarted, so a test can look at it before calling StartScene.
// SceneTestHooks::count is shared with the test components and shows whether any of their code
// ran. SetUp zeroes it because it outlives each fixture. The enemy object made there is the one
// template the lookup knows.
class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    SceneTestHooks::count = 0;
    // The counter is zeroed before this component is added, so tests that expect zero also rely on
    // the template scene running no hooks.
    enemy = world.CreateRootIn(world.TemplateScene(), "Enemy");
    enemy->AddComponent<SceneTestLabel>();
  }
  // The lambda captures this, so it must not outlive the fixture. On an unknown name it returns
  // null and fills error; the file's own error list then shows that text behind the path of the
  // field, as in "prefab: no template \"Nope\"".
  SceneFile::TemplateLookup Templates() {
    return [this](std::string_view name, std::string& error) -> GameObject* {
      if (name == "Enemy") return enemy;
      error = "no template \"" + std::string(name) + "\"";
      return nullptr;
    };
  }
  // Parses, resolves and builds into a new scene the way the scene manager does.
  SceneFile Load(const std::string& text, Scene*& scene, SceneFile::Kind kind = SceneFile::Kind::Scene) {
    SceneFile file = SceneFile::Parse(text, "scenes/T.json", kind);
    // Templates are resolved only for a file that parsed, but Build is called either way: the
    // tests of bad files depend on it leaving the scene empty when there are errors.
    if (file.ok()) file.ResolveTemplates(Templates());
    // Taking the name from the number of scenes gives a second Load in the same World a name of
    // its own, which the write-and-read-back test needs.
    scene = &world.AddScene("T" + std::to_string(world.Scenes().size()), -1);
    file.Build(world, *scene);
    return file;
  }
  // Searching the joined text finds a message wherever it stands in the list, so a case does not
  // depend on which error is reported first.
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
  World world;
  GameObject* enemy = nullptr;
};

// Each file has a valid object with a component first, so "nothing built" means the check ran first.
std::string WithProbe(const std::string& fields, const std::string& more = "") {
  // Both arguments are pasted in as raw JSON: fields needs its own braces, and more must start
  // with a comma. Whatever more adds follows the probe's object, so its first object is
  // /objects/1.
  return R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "SceneTestProbe", "fields": )" +
         fields + "}]}" + more + "]}";
}

TEST_F(SceneFiles, BadFilesBuildNothingAndSayWhereAndWhy) {
  struct Case {
    const char* what;
    std::string text;
    std::string message;
  };
  // This prefix fits only text from WithProbe, which puts the probe at object 0, component 0.
  const std::string field = "scenes/T.json: /objects/0/components/0/fields/";
  const Case cases[] = {
      {"syntax", "{\"objects\": [\n  {\"name\": \"A\",, }\n]}",
       "scenes/T.json: line 2, column 16: syntax error"},
      {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "SceneTestProb"}]}]})",
       "scenes/T.json: /objects/0/components/0/type: unknown component type \"SceneTestProb\" (did you mean "
       "\"SceneTestProbe\"?)"},
      {"abstract type", R"({"objects": [{"name": "A", "components": [{"type": "Behaviour"}]}]})",
       "/objects/0/components/0/type: \"Behaviour\" cannot be added by itself"},
      {"unknown field", WithProbe(R"({"sped": 2})"),
       field + "sped: SceneTestProbe has no field \"sped\" (did you mean \"speed\"?)"},
      {"read-only field", WithProbe(R"({"doubledCount": 4})"),
       field + "doubledCount: SceneTestProbe.doubledCount is read-only: it is worked out while the game runs "
               "(remove it from the file)"},
      {"unknown key", R"({"objects": [{"nmae": "A"}]})",
       "scenes/T.json: /objects/0/nmae: unknown key \"nmae\" (did you mean \"name\"?)"},
      {"missing name", R"({"objects": [{"id": "x"}]})", "scenes/T.json: /objects/0: missing \"name\""},
      {"bool", WithProbe(R"({"flag": 12})"), field + "flag: expected bool, got 12 (write true or false)"},
      {"int", WithProbe(R"({"count": 2.5})"), field + "count: expected int, got 2.5"},
      {"vector", WithProbe(R"({"offset": [1, 2]})"),
       field + "offset: expected vector3, got [1,2] (write [x, y, z])"},
      {"colour", WithProbe(R"({"tint": "#12345"})"), field + "tint: expected colour, got \"#12345\""},
      {"list item", WithProbe(R"({"names": ["x", 3]})"), field + "names/1: expected string, got 3"},
      {"dangling", WithProbe(R"({"target": "#a/missing"})", R"(, {"id": "a/misses", "name": "B"})"),
       field + "target: no object has the id \"a/missing\" (did you mean \"a/misses\"?)"},
      {"not a reference", WithProbe(R"({"target": "a"})"),
       field + "target: expected reference to a game object"},
      {"component missing", WithProbe(R"({"caption": "#a"})"),
       field + "caption: object \"a\" has no SceneTestLabel (add one to it, or point at another object)"},
      {"component misfit", WithProbe(R"({"caption": "#a:SceneTestProbe"})"),
       field + "caption: SceneTestProbe is not a SceneTestLabel"},
      {"duplicate id", WithProbe("{}", R"(, {"id": "a", "name": "B"})"),
       "scenes/T.json: /objects/1/id: duplicate id \"a\" (already the id of /objects/0/id"},
      {"template path", WithProbe(R"({"prefab": "template:../secret"})"),
       field + "prefab: bad template name \"../secret\""},
      {"missing template", WithProbe(R"({"prefab": "template:Nope"})"),
       field + "prefab: no template \"Nope\""},
      {"template roots", R"({"objects": [{"name": "A"}, {"name": "B"}]})",
       "scenes/T.json: /objects: a template holds exactly one root object, found 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene* scene = nullptr;
    // The label decides the kind of file, so renaming that case would parse it as a scene, where
    // two root objects are allowed.
    bool isTemplate = std::string(c.what) == "template roots";
    SceneFile file = Load(c.text, scene, isTemplate ? SceneFile::Kind::Template : SceneFile::Kind::Scene);
    EXPECT_FALSE(file.ok());
    EXPECT_NE(Joined(file.errors()).find(c.message), std::string::npos) << Joined(file.errors());
    EXPECT_TRUE(scene->roots().empty());
    // An unstarted scene runs no hooks, so a zero count means something only after starting. The
    // count is not reset between cases; a hook run by one case fails the later ones too.
    world.StartScene(*scene);
    EXPECT_EQ(SceneTestHooks::count, 0);
  }
}

TEST_F(SceneFiles, DeepOrHugeFilesAreErrorsNotCrashes) {
  // Objects nested through their children far past any scene of ours.
  std::string nested;
  // Each pass opens two levels, an object and its children array, so 16000 passes give 32000
  // levels inside the outer two, far over the limit of 200.
  for (int i = 0; i < 16000; ++i) nested += R"({"name": "n", "children": [)";
  for (int i = 0; i < 16000; ++i) nested += "]}";
  const std::string deepScene = R"({"objects": [)" + nested + "]}";
  SceneFile deep = SceneFile::Parse(deepScene, "scenes/T.json");
  // Fatal on purpose: the next lines index errors()[0], which needs at least one error.
  ASSERT_FALSE(deep.ok());
  EXPECT_EQ(deep.errors()[0].find("scenes/T.json: line 1, column "), 0u) << deep.errors()[0];
  EXPECT_NE(deep.errors()[0].find("nested deeper than 200 levels"), std::string::npos);
  // A wrong value of a million elements is shown cut short, without being printed whole first.
  std::string big = R"({"objects": )" + std::string("[") + "1";
  // With the 1 already there, this makes 1000001 items, all numbers where objects belong. Only the
  // length of the first message is checked.
  for (int i = 0; i < 1000000; ++i) big += ",1";
  big += "]}";
  SceneFile huge = SceneFile::Parse(big, "scenes/T.json");
  ASSERT_FALSE(huge.ok());
  EXPECT_LT(huge.errors()[0].size(), 300u) << huge.errors()[0].substr(0, 300);
}

TEST_F(SceneFiles, EveryErrorIsReportedUpToACap) {
  std::string fields;
  // Distinct names, bad0 to bad29, make thirty separate unknown fields rather than one repeated
  // key.
  for (int i = 0; i < 30; ++i) fields += std::string(i ? ", " : "") + "\"bad" + std::to_string(i) + "\": 1";
  int logged = Log::ErrorCount();
  SceneFile file =
      SceneFile::Parse(WithProbe("{" + fields + "}", R"(, {"name": "B", "layer": 40})"), "scenes/T.json");
  // Thirty unknown fields and the second object's layer of 40 make 31 errors. Twenty are kept, and
  // the 21st line counts the other 11.
  ASSERT_EQ(file.errors().size(), 21u);
  EXPECT_EQ(file.errors().back(), "scenes/T.json: 11 more errors not shown");
  EXPECT_EQ(Log::ErrorCount(), logged) << "the caller decides when to log";
  // Emptying the log first means the lines counted below come from LogErrors alone, one for each
  // entry including the closing count.
  Log::Clear();
  file.LogErrors();
  EXPECT_EQ(Log::Lines().size(), 21u);
}

// Ids differ from names here ("hud/title" against "HUD/Title"), so mixing up the two kinds of
// lookup shows. World has no id and is referred to by its name. Several references point at
// objects that come later in the text, which a build in a single pass could not resolve.
const char* kGoodScene = R"({
  "objects": [
    { "id": "hud", "name": "HUD", "position": [1, 2, 3], "rotation": [0, 90, 0], "tag": "Player", "layer": 5,
      "components": [
        { "type": "SceneTestProbe",
          "fields": { "flag": true, "count": 2.0, "speed": 2.5, "title": "hi", "size": [1, 2], "offset": [0, 0.5, 0],
                      "tint": "#ff8000", "target": "#hud/pause", "caption": "#hud/title", "prefab": "template:Enemy",
                      "names": ["a", "b"], "targets": ["#hud/pause", null, "#World"],
                      "captions": ["#hud/title:SceneTestBigLabel", "#hud/title:SceneTestLabel"] } },
        { "type": "SceneTestLabel", "enabled": false }
      ],
      "children": [
        { "id": "hud/title", "name": "Title",
          "components": [ { "type": "SceneTestLabel", "fields": { "text": "plain" } },
                          { "type": "SceneTestBigLabel", "fields": { "size": 30 } } ] },
        { "id": "hud/pause", "name": "Pause", "active": false,
          "components": [ { "type": "SceneTestLabel" } ] }
      ]
    },
    { "name": "World", "scale": [2, 2, 2], "rotationQuat": [0, 0, 0.7071068, 0.7071068] }
  ]
})";

TEST_F(SceneFiles, GoodFileBuildsEveryKindOfValueAndRunsNothingUntilStarted) {
  Scene* scene = nullptr;
  SceneFile file = Load(kGoodScene, scene);
  ASSERT_TRUE(file.ok()) << Joined(file.errors());
  EXPECT_EQ(SceneTestHooks::count, 0) << "a scene that is not running runs no hooks";

  GameObject* hud = scene->Find("HUD");
  ASSERT_NE(hud, nullptr);
  GameObject* title = scene->Find("HUD/Title");
  GameObject* pause = scene->Find("HUD/Pause");
  GameObject* worldRoot = scene->Find("World");
  auto* probe = hud->GetComponent<SceneTestProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(hud->tag, "Player");
  EXPECT_EQ(hud->layer, 5);
  EXPECT_EQ(hud->transform.localPosition, glm::vec3(1, 2, 3));
  // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
  // above 0.99999 allows a difference of about half a degree.
  auto near = [](const glm::quat& a, const glm::vec3& degrees) {
    glm::quat b(glm::radians(degrees));
    return std::abs(glm::dot(a, b)) > 0.99999f;
  };
  EXPECT_TRUE(near(hud->transform.localRotation, {0, 90, 0}));
  // The file lists x, y, z, w: 0.7071068 is both the sine and the cosine of 45 degrees, half of
  // the 90 degree turn about z.
  EXPECT_TRUE(near(worldRoot->transform.localRotation, {0, 0, 90}));
  EXPECT_FALSE(pause->activeSelf());
  // Components keep the order of the file, so index 1 is the label after the probe.
  EXPECT_FALSE(hud->components()[1]->enabled());

  EXPECT_TRUE(probe->flag);
  // Written as 2.0 in the file: a whole number passes as an int, while 2.5 is an error.
  EXPECT_EQ(probe->count, 2);
  EXPECT_FLOAT_EQ(probe->speed, 2.5f);
  EXPECT_EQ(probe->size, glm::vec2(1, 2));
  // In "#ff8000", ff is 255/255, 80 is 128/255 and 00 is 0; alpha is not given and becomes 1.
  EXPECT_EQ(probe->tint, (Color{1.f, 128.f / 255.f, 0.f, 1.f}));
  EXPECT_EQ(probe->target.Get(), pause) << "a forward reference";
  EXPECT_EQ(probe->caption.Get(), title->GetComponent<SceneTestLabel>()) << "the first component that fits";
  EXPECT_EQ(probe->prefab.Get(), enemy);
  EXPECT_EQ(probe->names, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(probe->targets.size(), 3u);
  EXPECT_EQ(probe->targets[0].Get(), pause);
  // A null item keeps its place in the list as an empty reference, so later items do not move up.
  EXPECT_EQ(probe->targets[1].Get(), nullptr);
  EXPECT_EQ(probe->targets[2].Get(), worldRoot) << "a default id is the path of names";
  ASSERT_EQ(probe->captions.size(), 2u);
  EXPECT_EQ(probe->captions[0].Get(), title->GetComponent<SceneTestBigLabel>()) << "an exact type";
  EXPECT_EQ(probe->captions[1].Get(), title->GetComponent<SceneTestLabel>());

  world.StartScene(*scene);
  // Probe, title's two labels: created and activated. HUD's disabled label: created only. Pause: nothing.
  EXPECT_EQ(SceneTestHooks::count, 7);
}

// Writes a tree, loads the result and writes it again. Equal text stands in for comparing the two
// trees object by object.
TEST_F(SceneFiles, WrittenTreesReadBackToTheSameText) {
  Scene* scene = nullptr;
  SceneFile file = Load(kGoodScene, scene);
  ASSERT_TRUE(file.ok()) << Joined(file.errors());
  // Same-named siblings get ids of their own, and references to them survive.
  GameObject* twin = world.CreateGameObject("Title", scene->Find("HUD"));
  scene->Find("HUD")->GetComponent<SceneTestProbe>()->targets.push_back(twin);
  // This object lives in another scene than the one written, so the reference to it cannot be
  // expressed in the file and must give the single warning checked below.
  GameObject* outside = world.CreateRootIn(world.PersistentScene(), "Outside");
  scene->Find("World")->AddComponent<SceneTestProbe>()->target = outside;

  // An empty string tells the writer that an object is no template; a name makes the reference
  // come out as "template:" plus that name.
  SceneWriter writer([this](const GameObject& root) { return &root == enemy ? "Enemy" : ""; });
  std::string first = writer.WriteScene(*scene);
  ASSERT_EQ(writer.warnings().size(), 1u);
  EXPECT_NE(writer.warnings()[0].find("/Outside is outside what is written"), std::string::npos);
  // Written ids are paths of names, so "hud/title" comes back as "HUD/Title", with "~2" for the
  // twin. The colour is written as numbers, 128/255 as 0.5019608, without its alpha of 1.
  for (const char* expected :
       {"\"rotation\": [0, 90, 0]", "\"template:Enemy\"", "\"id\": \"HUD/Title~2\"", "\"#HUD/Title~2\"",
        "\"#HUD/Title:SceneTestBigLabel\"", "\"enabled\": false", "\"tint\": [1, 0.5019608, 0]"})
    EXPECT_NE(first.find(expected), std::string::npos) << expected << " in\n" << first;
  EXPECT_EQ(first.find("\"speed\": 1"), std::string::npos) << "defaults are left out";

  Scene* again = nullptr;
  SceneFile reread = Load(first, again);
  ASSERT_TRUE(reread.ok()) << Joined(reread.errors()) << first;
  // The reference to Outside is already missing from the first text, so both texts lack it. The
  // twin must be numbered "~2" again, which needs siblings to keep their order.
  EXPECT_EQ(writer.WriteScene(*again), first);
}

}  // namespace
}  // namespace tps
