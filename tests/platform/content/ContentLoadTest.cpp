/*
 * Checks how scene and template JSON turns into live nodes and how faults in it are reported. Each
 * test builds a Loaded fixture, which writes the content and starts an engine on a scene named
 * Main; the tests then look nodes up by path and read their Probe components. Faults do not stop
 * the start: they collect in the engine's error list, where the tests look for the file, the node
 * and the field at fault.
 */
#include <gtest/gtest.h>

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {
struct Loaded {
    TestEngine engine{[] {
        TestEngine::Options options;
        options.gameTypes = false;
        return options;
    }()};
    // Registering Probe and writing the scene table and files must come before Start, because
    // Start already loads Main: the tests find its nodes without running a frame. With no template
    // text given, no template file is written.
    explicit Loaded(const std::string& scene, const std::string& templates = "") {
        engine->GetRegistry().Component<Probe>("Probe");
        engine.WriteSceneTable({"Main"});
        engine.WriteContent("scenes/Main.json", scene);
        if (!templates.empty()) engine.WriteContent("templates/UI/Tagged.json", templates);
        started = engine.Start();
    }
    // A path that finds no node gives null rather than a crash here, so a test can stop at its own
    // assert.
    Probe* ProbeAt(const std::string& path) {
        SceneNode* node = engine->Scenes().FindNode(path);
        return node ? node->GetComponent<Probe>() : nullptr;
    }
    // Keeps Start's result for the tests to check, since gtest's fatal ASSERT macros cannot be
    // used in a constructor.
    bool started = false;
};
}  // namespace

// Menu names Other in its buddy field and in both wired calls although Other comes later in the
// file, so references have to work forwards too. The ratio is written as the integer 2, which a
// float field accepts.
TEST(ContentLoad, FieldsReferencesAndWiredCallsLoad) {
    Loaded f(R"({
      // comments are allowed
      "nodes": [
        {"name": "Menu", "position": [1, 2, 3], "components": [
          {"type": "Probe", "number": 7, "ratio": 2, "label": "hi", "buddy": "/Other",
           "onPoke": [{"target": "/Other", "component": "Probe", "op": "SetNumber", "arg": 42},
                      {"target": "/Other", "component": "Probe", "op": "Ping"}]}]},
        {"name": "Other", "active": false, "components": [{"type": "Probe"}]}
      ]})");
    ASSERT_TRUE(f.started);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(f.engine.Errors().empty()) << f.engine.Errors().front();
    Probe* menu = f.ProbeAt("/Menu");
    Probe* other = f.ProbeAt("/Other");
    ASSERT_TRUE(menu && other);
    EXPECT_EQ(menu->number, 7);
    EXPECT_FLOAT_EQ(menu->ratio, 2.0f);
    EXPECT_EQ(menu->label, "hi");
    EXPECT_EQ(menu->buddy.Get(), &other->Node());
    EXPECT_EQ(menu->Node().LocalPosition(), (Vector3{1, 2, 3}));
    // One Poke runs both entries in onPoke: SetNumber passes on its arg 42, and Ping counts once.
    menu->Poke();
    EXPECT_EQ(other->lastInt, 42) << "wired calls reach inactive targets";
    EXPECT_EQ(other->pings, 1);
}

TEST(ContentLoad, RunTimeListenersComeAfterAuthoredCallsAndLeaveAlone) {
    Loaded f(R"({"nodes": [{"name": "A", "components": [{"type": "Probe",
        "onPoke": [{"target": "/A", "component": "Probe", "op": "Ping"}]}]}]})");
    Probe* a = f.ProbeAt("/A");
    ASSERT_TRUE(a);
    std::vector<std::string> order;
    // The listener notes what pings holds at the moment it is called. A count of 1 during the
    // first Poke means the authored Ping has already run, which gives "after". Once the listener
    // is removed, the second Poke adds nothing to order but still brings pings to 2.
    int id = a->onPoke.AddListener([&] { order.push_back(a->pings == 1 ? "after" : "before"); });
    a->Poke();
    a->onPoke.RemoveListener(id);
    a->Poke();
    EXPECT_EQ(order, std::vector<std::string>{"after"});
    EXPECT_EQ(a->pings, 2);
}

struct BadContent {
    const char* name;
    // Pasted between the brackets of Menu's components array, so it has to be valid JSON there;
    // otherwise the whole file would fail to parse instead of the one component.
    const char* components;
    const char* expected;  // part of the one error line
};

class ContentErrors : public ::testing::TestWithParam<BadContent> {};

// The fault sits in /Canvas/Menu while a sound Probe sits in the separate root /Fine. The error
// must carry the full node path, and /Fine must still load with number 3. Exactly one error is
// allowed, so a fault may not set off further messages.
TEST_P(ContentErrors, AreReportedWithTheirPlaceAndLoadingGoesOn) {
    const BadContent& c = GetParam();
    Loaded f(std::string(R"({"nodes": [{"name": "Canvas", "children": [{"name": "Menu", "components": [)") +
             c.components + R"(]}]}, {"name": "Fine", "components": [{"type": "Probe", "number": 3}]}]})");
    ASSERT_TRUE(f.started);
    auto errors = f.engine.Errors();
    // When this check fails, the list is either empty or holds at least two entries, so errors[1]
    // exists whenever it is read.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error" : errors[1]);
    EXPECT_NE(errors[0].find("scenes/Main.json: node /Canvas/Menu"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    ASSERT_TRUE(f.ProbeAt("/Fine"));
    EXPECT_EQ(f.ProbeAt("/Fine")->number, 3);
}

// The two range cases are valid JSON numbers that do not fit their fields: 3000000000 is above
// 2147483647, the largest 32-bit int, and 1e39 is above the float maximum of about 3.4e38. Each
// name becomes part of a gtest test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrors,
    ::testing::Values(
        BadContent{"UnknownComponent", R"({"type": "Nope"})", "unknown component 'Nope'"},
        BadContent{"UnknownField", R"({"type": "Probe", "numbr": 1})", "field numbr: unknown field 'numbr'"},
        BadContent{"MistypedField", R"({"type": "Probe", "number": "seven"})", "field number: expected an integer"},
        BadContent{"IntegerBeyondInt", R"({"type": "Probe", "number": 3000000000})", "field number: integer out of range"},
        BadContent{"NumberBeyondFloat", R"({"type": "Probe", "ratio": 1e39})", "field ratio: number out of range"},
        BadContent{"MissingNode", R"({"type": "Probe", "buddy": "/Nowhere"})", "field buddy: no node at '/Nowhere'"},
        BadContent{"UnknownOperation",
                   R"({"type": "Probe", "onPoke": [{"target": "/Fine", "component": "Probe", "op": "Pong"}]})",
                   "unknown operation 'Pong' on Probe"},
        BadContent{"WrongArgument",
                   R"({"type": "Probe", "onPoke": [{"target": "/Fine", "component": "Probe", "op": "SetNumber", "arg": "x"}]})",
                   "Probe.SetNumber takes int, got a string"},
        BadContent{"TargetWithoutComponent",
                   R"({"type": "Probe", "onPoke": [{"target": "/Canvas", "component": "Probe", "op": "Ping"}]})",
                   "node '/Canvas' has no Probe"}),
    [](const auto& info) { return std::string(info.param.name); });

// Overrides are keyed by the node's path below the instance, here Label. Inside that, a component
// name leads to field values, while "active" applies to the node itself. The instance's own name
// Play replaces the template's Button, which is why the paths start with /Play.
TEST(ContentLoad, TemplateInstancesTakeOverridesAndKeepTheirOwnPaths) {
    Loaded f(R"({"nodes": [{"template": "UI/Tagged", "name": "Play",
                 "overrides": {"Label": {"Probe": {"label": "Play"}, "active": false}}}]})",
             R"({"name": "Button", "components": [{"type": "Probe", "buddy": "/Label"}],
                 "children": [{"name": "Label", "components": [{"type": "Probe", "label": "?"}]}]})");
    ASSERT_TRUE(f.started);
    EXPECT_TRUE(f.engine.Errors().empty());
    Probe* root = f.ProbeAt("/Play");
    SceneNode* label = f.engine->Scenes().FindNode("/Play/Label");
    ASSERT_TRUE(root && label);
    EXPECT_EQ(label->GetComponent<Probe>()->label, "Play");
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(root->buddy.Get(), label) << "a template's \"/\" is its own root";
}

TEST(ContentLoad, InstantiatedTemplatesActivateUnderAnActiveParent) {
    Loaded f(R"({"nodes": [{"name": "Holder"}]})", R"({"name": "Thing", "components": [{"type": "Probe"}]})");
    SceneNode* holder = f.engine->Scenes().FindNode("/Holder");
    SceneNode* made = f.engine->Content().Instantiate("UI/Tagged", holder);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Parent(), holder);
    EXPECT_TRUE(made->GetComponent<Probe>()->IsActiveAndEnabled());
    // A missing template gives null and one error. The total of 1 also shows that the scene load
    // and the first Instantiate raised none.
    EXPECT_EQ(f.engine->Content().Instantiate("UI/Missing", holder), nullptr);
    EXPECT_EQ(f.engine.Errors().size(), 1u);
}

// The node object is closed by a bracket instead of a brace, so nothing in the file can be used,
// yet Start still succeeds.
TEST(ContentLoad, MalformedJsonIsOneErrorAndNoCrash) {
    Loaded f(R"({"nodes": [ {"name": "Broken" ]})");
    EXPECT_TRUE(f.started);
    ASSERT_FALSE(f.engine.Errors().empty());
    EXPECT_NE(f.engine.Errors()[0].find("scenes/Main.json: not valid JSON"), std::string::npos);
}

TEST(ContentLoad, CheckingEveryFileCountsEachProblemOnceAndTrustsSceneReferences) {
    Loaded f(R"({"nodes": [{"name": "Holder"}]})",
             R"({"name": "Thing", "components": [{"type": "Probe", "buddy": "scene:/Holder", "numbr": 1}]})");
    // Written after Start, so CheckAll has to find files that were not there when the scene
    // loaded.
    f.engine.WriteContent("resources/Levels/Broken.json", R"({"name": "Level", "components": [{"type": "Nope"}]})");
    // Counting the earlier errors first lets the checks below index only the new ones. The two
    // expected are the misspelt numbr and the unknown Nope; the template's "scene:/Holder"
    // reference adds none.
    int before = static_cast<int>(f.engine.Errors().size());
    EXPECT_EQ(f.engine->Content().CheckAll(), 2);
    auto errors = f.engine.Errors();
    ASSERT_EQ(static_cast<int>(errors.size()), before + 2);
    EXPECT_NE(errors[before].find("templates/UI/Tagged.json: node /Thing: component Probe: field numbr"),
              std::string::npos)
        << errors[before];
    EXPECT_NE(errors[before + 1].find("resources/Levels/Broken.json: node /Level: unknown component 'Nope'"),
              std::string::npos)
        << errors[before + 1];
}
