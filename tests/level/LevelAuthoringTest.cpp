// The short forms level content is written in load to the same nodes and components as the long
// forms they replace.
#include <gtest/gtest.h>

#include "minigames/Assignment.h"
#include "minigames/CheckAssignment.h"
#include "minigames/Quiz.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/SceneManager.h"
#include "player/AttackCollections.h"
#include "player/TalkingPerson.h"
#include "player/vPickupItem.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {
// A running engine holding the content files a test hands in. Paths are relative to the content
// root, so "resources/Level.json" is loaded later as "Level" and "templates/T/Leaf.json" is named
// "T/Leaf" inside other files.
struct Authored {
    TestEngine engine;
    using Files = std::vector<std::pair<std::string, std::string>>;
    explicit Authored(const Files& files) {
        // Probe is a test component, so it has to be registered before content that names it can
        // be loaded.
        engine->GetRegistry().Component<Probe>("Probe");
        engine.WriteSceneTable({"Main"});
        engine.WriteContent("scenes/Main.json", R"({"nodes": []})");
        for (auto& [path, text] : files) engine.WriteContent(path, text);
        // Kept in a field because a gtest ASSERT cannot be used in a constructor. Each test
        // asserts it before loading anything.
        started = engine.Start();
    }
    // Loads without a parent, so the level is a root of its own. The tests check the result or a
    // node found below it, as a resource may fail to load.
    SceneNode* Load(const std::string& resource) { return engine->Content().InstantiateResource(resource, nullptr); }
    bool started = false;
};

// Gives null for a null root, a path that leads nowhere or a node without a Probe, so that a test
// can assert on the result instead of crashing on the way to it.
Probe* ProbeAt(SceneNode* root, const std::string& path) {
    SceneNode* node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<Probe>() : nullptr;
}

// Puts all lines into one text, both for searching for part of a message and for printing with a
// failed check.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (auto& line : lines) all += line + "\n";
    return all;
}
}  // namespace

// The number passes through two levels of parameters: the level gives Outer n = 7, Outer hands it
// on as $n, and Inner ends with 7 in place of its default 1 and of Outer's default 3. Outer's
// "self:Inner/Part" starts from Outer's root, yet reaches the node that Inner's own default
// "self:Part" would.
TEST(LevelAuthoring, LevelAndSelfRootsReachTheSameNodesInsideANestedTemplate) {
    // Inner sits in Outer, Outer in the level: the long form climbs to the level, the short names it.
    Authored f({{"templates/T/Inner.json", R"({"parameters": {"number": 1, "part": "Part", "buddy": null, "self": "self:Part"},
                  "name": "Inner",
                  "components": [{"type": "Probe", "number": "$number", "label": "${part} of Inner", "buddy": "$buddy"}],
                  "children": [{"name": "Part", "components": [{"type": "Probe", "buddy": "$self"}]}]})"},
                {"templates/T/OuterLong.json", R"({"name": "Outer", "children": [{"template": "T/InnerLong"}]})"},
                {"templates/T/InnerLong.json", R"({"name": "Inner", "components": [{"type": "Probe", "number": 7,
                  "label": "Part of Inner", "buddy": "../../Target"}],
                  "children": [{"name": "Part", "components": [{"type": "Probe", "buddy": "/Part"}]}]})"},
                {"templates/T/Outer.json", R"({"parameters": {"n": 3}, "name": "Outer",
                  "children": [{"template": "T/Inner", "with": {"number": "$n", "buddy": "level:Target", "self": "self:Inner/Part"}}]})"},
                {"resources/Long.json", R"({"name": "Level", "children": [{"name": "Target", "components": [{"type": "Probe"}]},
                  {"template": "T/OuterLong"}]})"},
                {"resources/Short.json", R"({"name": "Level", "children": [{"name": "Target", "components": [{"type": "Probe"}]},
                  {"template": "T/Outer", "with": {"n": 7}}]})"}});
    ASSERT_TRUE(f.started);
    for (const char* resource : {"Long", "Short"}) {
        SceneNode* level = f.Load(resource);
        ASSERT_TRUE(level) << resource;
        Probe* inner = ProbeAt(level, "Outer/Inner");
        Probe* part = ProbeAt(level, "Outer/Inner/Part");
        ASSERT_TRUE(inner && part) << resource;
        EXPECT_EQ(inner->buddy.Get(), level->Find("Target")) << resource;
        // The part points at itself. In the long form "/Part" is read from the root of the
        // template that contains it, not from the level, or it would find nothing there.
        EXPECT_EQ(part->buddy.Get(), &part->Node()) << resource;
        EXPECT_EQ(inner->number, 7) << resource;
        EXPECT_EQ(inner->label, "Part of Inner") << resource;
    }
    // Errors of both loads are gathered here, so a form that reaches the right nodes but complains
    // on the way fails too.
    EXPECT_TRUE(f.engine.Errors().empty()) << Joined(f.engine.Errors());
}

TEST(LevelAuthoring, TemplateParametersAreCheckedByName) {
    Authored f({{"templates/T/Mark.json", R"({"parameters": {"size": 1}, "name": "Mark"})"},
                {"templates/T/Plain.json", R"({"name": "Plain"})"},
                {"resources/Level.json", R"({"name": "Level", "children": [
                   {"template": "T/Mark", "with": {"sise": 2}}, {"template": "T/Plain", "with": {"size": 2}}]})"}});
    ASSERT_TRUE(f.started);
    // A wrong parameter is reported but does not stop the load, so the level must still be there.
    // The instance has no name of its own, and the message therefore shows it by its template
    // path, /Level/T/Mark.
    ASSERT_TRUE(f.Load("Level"));
    std::string errors = Joined(f.engine.Errors());
    EXPECT_NE(errors.find("resources/Level.json: node /Level/T/Mark: template 'T/Mark' has no parameter 'sise'"),
              std::string::npos) << errors;
    EXPECT_NE(errors.find("template 'T/Plain' takes no parameters"), std::string::npos) << errors;
}

TEST(LevelAuthoring, EnumValuesLoadByNameOrNumber) {
    Authored f(Authored::Files{{"resources/Level.json", R"({"name": "Level", "children": [
        {"name": "ByNumber", "active": false, "components": [{"type": "ShapeRenderer", "shape": 1}, {"type": "vPickupItem", "itemType": 2},
            {"type": "AttackCollections", "_collectionType": 3}]},
        {"name": "ByName", "active": false, "components": [{"type": "ShapeRenderer", "shape": "Sphere"}, {"type": "vPickupItem", "itemType": "BothHands"},
            {"type": "AttackCollections", "_collectionType": "Glasses"}]},
        {"name": "Misspelt", "components": [{"type": "ShapeRenderer", "shape": "Round"}]}]})"}});
    ASSERT_TRUE(f.started);
    SceneNode* level = f.Load("Level");
    ASSERT_TRUE(level);
    // The pairs that must agree are shape 1 and Sphere, item type 2 and BothHands, and collection
    // type 3 and Glasses. Both nodes are compared with the enum value itself, not just with each
    // other, so a shared mistake would show.
    for (const char* node : {"ByNumber", "ByName"}) {
        EXPECT_EQ(level->Find(node)->GetComponent<ShapeRenderer>()->GetShape(), ShapeRenderer::Shape::Sphere) << node;
        EXPECT_EQ(level->Find(node)->GetComponent<vPickupItem>()->itemType, ItemType::BothHands) << node;
        EXPECT_EQ(level->Find(node)->GetComponent<AttackCollections>()->_collectionType, CollectionType::Glasses) << node;
    }
    // The unknown name leaves the shape at Box, and the component is still on the node.
    EXPECT_EQ(level->Find("Misspelt")->GetComponent<ShapeRenderer>()->GetShape(), ShapeRenderer::Shape::Box);
    // The whole list is compared, so this also shows that the numbers and the correct names above
    // logged nothing.
    EXPECT_EQ(f.engine.Errors(), std::vector<std::string>{
        "resources/Level.json: node /Level/Misspelt: component ShapeRenderer: field shape: 'Round' is not one of Box, "
        "Sphere, Capsule, Cylinder, Plane"});
}

TEST(LevelAuthoring, ACollidersWorldSizeIsKeptUnderAScaledParent) {
    // The long form divides the metres by both scales (2 and the item's own); the short one does not.
    Authored f(Authored::Files{{"resources/Level.json", R"({"name": "Level", "scale": [2, 2, 2], "rotation": [0, 30, 0], "children": [
        {"name": "Local", "position": [1, 0, 0], "scale": [0.3, 0.06, 0.4],
         "components": [{"type": "BoxCollider", "size": [2, 15, 1.5], "center": [0, 2.5, 0]}]},
        {"name": "World", "position": [1, 0, 0], "scale": [0.3, 0.06, 0.4],
         "components": [{"type": "BoxCollider", "worldUnits": true, "size": [1.2, 1.8, 1.2], "center": [0, 0.3, 0]}]}]})"}});
    ASSERT_TRUE(f.started);
    SceneNode* level = f.Load("Level");
    ASSERT_TRUE(level);
    // Local size times item scale times level scale gives metres: 2 x 0.3 x 2 = 1.2, 15 x 0.06 x 2
    // = 1.8 and 1.5 x 0.4 x 2 = 1.2, the size written for World. The centre agrees in the same
    // way, 2.5 x 0.06 x 2 = 0.3. Both items have the same position, so their placed corners can be
    // compared directly.
    const PlacedShape& local = level->Find("Local")->GetComponent<BoxCollider>()->Placed();
    const PlacedShape& world = level->Find("World")->GetComponent<BoxCollider>()->Placed();
    EXPECT_LT((local.low - world.low).Magnitude(), 1e-4f);
    EXPECT_LT((local.high - world.high).Magnitude(), 1e-4f);
    // Guards against both boxes being wrong alike. Height is the measure to use, as the level is
    // turned about the y axis and that leaves the vertical extent alone.
    EXPECT_NEAR(world.high.y - world.low.y, 1.8f, 1e-4f);
    EXPECT_TRUE(f.engine.Errors().empty()) << Joined(f.engine.Errors());
}

// A case has either an object form to be compared with or an error to look for; the test picks its
// branch by whether object is empty.
struct CallForm {
    const char* line;
    const char* object;  // the long form it stands for; empty: an error
    const char* error;   // part of the error line
};

class OneLineCalls : public ::testing::TestWithParam<CallForm> {};

TEST_P(OneLineCalls, LoadAsTheirObjectForm) {
    const CallForm& c = GetParam();
    // Puts one call into the onPoke list of a level with a Probe on its root and another on a
    // child whose name contains a space and the word Probe, which makes the split between node and
    // component harder.
    auto level = [](const std::string& call) {
        return R"({"name": "Level", "components": [{"type": "Probe", "onPoke": [)" + call +
               R"(]}], "children": [{"name": "Other Probe", "components": [{"type": "Probe"}]}]})";
    };
    // The line is plain text, so dump() adds the quotes and escapes that make it a JSON string.
    // The object form is JSON already and goes in as it is; when it is empty the call list is just
    // empty and the file still parses.
    Authored f({{"resources/Line.json", level(nlohmann::json(c.line).dump())},
                {"resources/Object.json", level(*c.object ? c.object : "")}});
    ASSERT_TRUE(f.started);
    SceneNode* line = f.Load("Line");
    ASSERT_TRUE(line);
    const auto& calls = line->GetComponent<Probe>()->onPoke.Calls();
    // A rejected line may leave no call at all or one without a target. Both are accepted, as long
    // as the reason is logged.
    if (!*c.object) {
        EXPECT_TRUE(calls.empty() || !calls[0].target.Get());
        EXPECT_TRUE(f.engine.LoggedContaining(c.error)) << Joined(f.engine.Errors());
        return;
    }
    SceneNode* object = f.Load("Object");
    ASSERT_TRUE(object);
    const auto& expected = object->GetComponent<Probe>()->onPoke.Calls();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(expected.size(), 1u);
    // The two levels are separate loads with nodes of their own, so targets are compared by name
    // and not by pointer.
    EXPECT_EQ(calls[0].target.Get()->Name(), expected[0].target.Get()->Name());
    EXPECT_EQ(calls[0].operation, expected[0].operation);
    EXPECT_EQ(calls[0].arg, expected[0].arg);
    EXPECT_TRUE(f.engine.Errors().empty()) << Joined(f.engine.Errors());
}

// "level:" and "/" both stand for the level's root here. In the third case the node is "Other
// Probe", the component is the last word before the dot, and everything after the operation is the
// argument, with its double space kept. The argument's type has to fit the operation: 5 becomes a
// number, "five" is refused for an int, and Ping takes nothing. A call without a component is an
// error as well.
INSTANTIATE_TEST_SUITE_P(
    LevelAuthoring, OneLineCalls,
    ::testing::Values(
        CallForm{"level: Probe.SetNumber 5", R"({"target": "level:", "component": "Probe", "op": "SetNumber", "arg": 5})", ""},
        CallForm{"level: Probe.Ping", R"({"target": "/", "component": "Probe", "op": "Ping"})", ""},
        CallForm{"level:Other Probe Probe.Say hello  there",
                 R"({"target": "/Other Probe", "component": "Probe", "op": "Say", "arg": "hello  there"})", ""},
        CallForm{"level: Probe.SetNumber five", "", "Probe.SetNumber takes int, got a string"},
        CallForm{"level: Probe.Ping now", "", "Probe.Ping takes none, got a string"},
        CallForm{"level: SetNumber 5", "", "a call on one line is"}));

TEST(LevelAuthoring, QuizSumsWrittenAsNumbersAreSplitIntoDigits) {
    // Wraps a list of questions in a level whose root carries the Quiz, so the two forms differ in
    // nothing but the questions.
    auto board = [](const std::string& questions) {
        return R"({"name": "Level", "components": [{"type": "Quiz", "questions": [)" + questions + "]}]}";
    };
    Authored f({{"resources/Long.json", board(R"(
        {"firstValue": {"firstDigit": "1", "secondDigit": "2"}, "secondValue": {"firstDigit": "0", "secondDigit": "7"},
         "answer": {"firstDigit": "1", "secondDigit": "9"}, "wrongAnswer": {"firstDigit": "1", "secondDigit": "8"},
         "operationValue": "+"},
        {"firstValue": {"firstDigit": "7", "secondDigit": "2"}, "secondValue": {"firstDigit": "0", "secondDigit": "8"},
         "answer": {"firstDigit": "0", "secondDigit": "9"}, "wrongAnswer": {"firstDigit": "1", "secondDigit": "0"},
         "operationValue": "÷"})")},
                {"resources/Short.json", board(R"({"first": 12, "op": "+", "second": 7, "wrong": 18},
                                                  {"first": 72, "op": "÷", "second": 8})")},
                {"resources/Bad.json", board(R"({"first": 15, "op": "÷", "second": 4}, {"first": 9, "op": "-", "second": 12},
                                                {"first": 5, "op": "+", "second": 5, "wrong": 10}, {"first": 5, "op": "%", "second": 5})")}});
    ASSERT_TRUE(f.started);
    const auto& longForm = f.Load("Long")->GetComponent<Quiz>()->questions;
    const auto& shortForm = f.Load("Short")->GetComponent<Quiz>()->questions;
    ASSERT_EQ(longForm.size(), 2u);
    ASSERT_EQ(shortForm.size(), 2u);
    // Joins the two digits so that one comparison covers both. A number below ten has a leading
    // zero: 7 becomes "0" and "7", and the answer of 12 + 7 becomes "19".
    auto digits = [](const Quiz::Values& v) { return v.firstDigit + v.secondDigit; };
    // The short form gives no answer, so it has to be worked out: 12 + 7 = 19 and 72 ÷ 8 = 9. The
    // second question gives no wrong answer either, and must come out with the long form's 10, one
    // above the right answer.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(digits(shortForm[i].firstValue), digits(longForm[i].firstValue)) << i;
        EXPECT_EQ(digits(shortForm[i].secondValue), digits(longForm[i].secondValue)) << i;
        EXPECT_EQ(digits(shortForm[i].answer), digits(longForm[i].answer)) << i;
        EXPECT_EQ(digits(shortForm[i].wrongAnswer), digits(longForm[i].wrongAnswer)) << i;
        EXPECT_EQ(shortForm[i].operationValue, longForm[i].operationValue) << i;
    }
    // Checked before the bad file is loaded, whose errors would join this list.
    EXPECT_TRUE(f.engine.Errors().empty()) << Joined(f.engine.Errors());
    f.Load("Bad");
    std::string errors = Joined(f.engine.Errors());
    // Each question breaks a different rule: 15 ÷ 4 is 3.75, 9 - 12 is below zero, the wrong
    // answer 10 equals 5 + 5, and % is not a known sign. All four must be reported from one load,
    // so a bad question does not end the reading of those after it.
    for (const char* expected : {"questions[0]: 15 ÷ 4 is not a whole number", "questions[1]: the answer -3 is not within 0..99",
                                 "questions[2]: the wrong answer 10 is the right one", "questions[3]: \"op\" must be one of"})
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << "\n" << errors;
}

// A "self:" means the root of whoever wrote it, however deep the parameter that carries it is used.
struct SelfCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* level;     // the level file
    const char* expected;  // the node the probe at "Probe" (below the level) should point at; "" for the level root
};

// Runs the same three templates against a different level file for each case.
class SelfWrittenOutside : public testing::TestWithParam<SelfCase> {};

TEST_P(SelfWrittenOutside, PointsAtTheRootOfWhoeverWroteIt) {
    // Leaf uses its `to` on a child; Wrap hands its own self: down; Shell's body root is a Leaf instance,
    // so Shell and Leaf share one root.
    Authored f({{"templates/T/Leaf.json", R"({"parameters": {"to": "self:"}, "name": "Leaf",
                  "children": [{"name": "Probe", "components": [{"type": "Probe", "buddy": "$to"}]}]})"},
                {"templates/T/Wrap.json", R"({"parameters": {"to": "self:Mine"}, "name": "Wrap",
                  "children": [{"name": "Mine"}, {"template": "T/Leaf", "with": {"to": "$to"}}]})"},
                {"templates/T/Shell.json", R"({"parameters": {}, "template": "T/Leaf", "name": "Shell", "with": {"to": "self:Probe"}})"},
                {"resources/Level.json", GetParam().level}});
    ASSERT_TRUE(f.started);
    SceneNode* level = f.Load("Level");
    ASSERT_TRUE(level);
    // An empty path means the level root itself, which is not looked up by name.
    SceneNode* expected = *GetParam().expected ? level->Find(GetParam().expected) : level;
    ASSERT_TRUE(expected) << GetParam().expected;
    // Every level file brings in Leaf once, directly or through Wrap or Shell, so there is one
    // probe and no need to know how deep it sits.
    std::vector<Probe*> probes = level->GetComponentsInChildren<Probe>(true);
    ASSERT_EQ(probes.size(), 1u);
    // Compares the node itself; its name is used just for the failure message, which also copes
    // with a reference that was not resolved.
    EXPECT_EQ(probes[0]->buddy.Get(), expected) << "points at " << (probes[0]->buddy ? probes[0]->buddy->Name() : "nothing");
    EXPECT_TRUE(f.engine.Errors().empty()) << Joined(f.engine.Errors());
}

// The difference is who wrote the "self:". Left to Leaf's default it is Leaf, but the same text
// passed in by the level is the level root. Wrap's default "self:Mine" gives Wrap/Mine although
// Leaf is where it is used, and a "self:Spot" from the level replaces that default and still means
// the level's Spot after passing through both templates. Shell's "self:Probe" is read from the
// root it shares with Leaf, so the probe points at itself.
INSTANTIATE_TEST_SUITE_P(
    LevelAuthoring, SelfWrittenOutside,
    testing::Values(
        SelfCase{"TemplatesOwnDefault", R"({"name": "Level", "children": [{"template": "T/Leaf"}]})", "Leaf"},
        SelfCase{"FromTheLevel", R"({"name": "Level", "children": [{"template": "T/Leaf", "with": {"to": "self:"}}]})", ""},
        SelfCase{"FromTheLevelToAChild", R"({"name": "Level", "children": [{"name": "Spot"},
                   {"template": "T/Leaf", "with": {"to": "self:Spot"}}]})", "Spot"},
        SelfCase{"FromAnOuterTemplate", R"({"name": "Level", "children": [{"template": "T/Wrap"}]})", "Wrap/Mine"},
        SelfCase{"FromTheLevelThroughTwoTemplates", R"({"name": "Level", "children": [{"name": "Spot"},
                   {"template": "T/Wrap", "with": {"to": "self:Spot"}}]})", "Spot"},
        SelfCase{"FromATemplateSharingItsRoot", R"({"name": "Level", "children": [{"template": "T/Shell"}]})", "Shell/Probe"}),
    [](const testing::TestParamInfo<SelfCase>& info) { return std::string(info.param.name); });

// Panel writes both calls, so "self:" is Panel's root even though Button's component holds them:
// the first call goes to the probe on Panel, the second to the one on its child Button.
TEST(LevelAuthoring, ASelfCallHandedInReachesTheWritersRoot) {
    Authored f({{"templates/T/Button.json", R"({"parameters": {"onPoke": []}, "name": "Button",
                  "components": [{"type": "Probe", "onPoke": "$onPoke"}]})"},
                {"templates/T/Panel.json", R"({"parameters": {}, "name": "Panel", "components": [{"type": "Probe"}],
                  "children": [{"template": "T/Button", "with": {"onPoke": ["self: Probe.Ping", "self:Button Probe.Say yourself: hi"]}}]})"},
                {"resources/Level.json", R"({"name": "Level", "children": [{"template": "T/Panel"}]})"}});
    ASSERT_TRUE(f.started);
    SceneNode* level = f.Load("Level");
    Probe* panel = ProbeAt(level, "Panel");
    Probe* button = ProbeAt(level, "Panel/Button");
    ASSERT_TRUE(panel && button);
    // Runs both calls in the list at once, and the checks below tell by their effects where each
    // one went.
    button->Poke();
    EXPECT_EQ(panel->pings, 1);
    // A ping here would mean that "self:" had been read from the template that uses the parameter
    // instead of the one that wrote it.
    EXPECT_EQ(button->pings, 0);
    // The argument has "self:" inside the word "yourself:". It must come through unchanged, so
    // only the target at the start of the line may be rewritten.
    EXPECT_EQ(button->lastText, "yourself: hi");
    EXPECT_TRUE(f.engine.Errors().empty()) << Joined(f.engine.Errors());
}

// The first instance repeats a node key and the second a field key one level further down; the
// third has no repeat and must stay silent.
TEST(LevelAuthoring, AnOverrideGivenTwiceIsOneErrorNamingFileAndKey) {
    Authored f({{"templates/T/Box.json", R"({"name": "Box", "children": [{"name": "Lid", "components": [{"type": "Probe"}]}]})"},
                {"resources/Level.json", R"({"name": "Level", "children": [
                   {"template": "T/Box", "overrides": {"Lid": {"Probe": {"number": 1}}, "Lid": {"Probe": {"number": 2}}}},
                   {"template": "T/Box", "name": "Other", "overrides": {"Lid": {"Probe": {"number": 3, "number": 4}}}},
                   {"template": "T/Box", "name": "Fine", "overrides": {"Lid": {"Probe": {"number": 5}}}}]})"}});
    ASSERT_TRUE(f.started);
    SceneNode* level = f.Load("Level");
    ASSERT_TRUE(level);
    std::vector<std::string> errors = f.engine.Errors();
    // One error for each repeated key, so a repeat must not be reported again for the entries
    // below it. The order is that of the instances in the file.
    ASSERT_EQ(errors.size(), 2u) << Joined(errors);
    EXPECT_NE(errors[0].find("resources/Level.json: node /Level/T/Box: override of template 'T/Box': 'Lid' is given twice"),
              std::string::npos) << errors[0];
    // The repeated key is given with its whole path inside the override, Lid/Probe/number. This
    // instance has a name, so the message shows Other where the first one shows its template path.
    EXPECT_NE(errors[1].find("resources/Level.json: node /Level/Other: override of template 'T/Box': 'Lid/Probe/number' is given twice"),
              std::string::npos) << errors[1];
    // The last one still wins, as before, and the rest loads.
    EXPECT_EQ(ProbeAt(level, "Box/Lid")->number, 2);
    EXPECT_EQ(ProbeAt(level, "Other/Lid")->number, 4);
    EXPECT_EQ(ProbeAt(level, "Fine/Lid")->number, 5);
}

TEST(LevelAuthoring, ADefaultWrittenWithAnotherParameterTakesItsValue) {
    Authored f({{"templates/T/Guide.json", R"({"parameters": {"next": "Spot", "label": "go to ${next}", "buddy": "$next"},
                  "name": "Guide", "components": [{"type": "Probe", "label": "$label", "buddy": "$buddy"}]})"},
                {"resources/Level.json", R"({"name": "Level", "children": [{"name": "Spot"}, {"name": "Door"},
                   {"template": "T/Guide", "name": "Given", "with": {"next": "level:Door"}},
                   {"template": "T/Guide", "name": "Own", "with": {"next": "level:Door", "label": "as ${written}"}},
                   {"template": "T/Guide", "name": "Defaults", "with": {"buddy": "level:Spot"}}]})"}});
    ASSERT_TRUE(f.started);
    SceneNode* level = f.Load("Level");
    ASSERT_TRUE(level);
    // The given value replaces "Spot" inside the default label as plain text, with its "level:"
    // prefix. The same value used as a reference in buddy is resolved and finds the Door node.
    EXPECT_EQ(ProbeAt(level, "Given")->label, "go to level:Door");
    EXPECT_EQ(ProbeAt(level, "Given")->buddy.Get(), level->Find("Door"));
    // A label handed in from outside is taken as it stands. Only the template's own defaults are
    // filled in, so ${written} stays in the text and is not reported as an unknown parameter.
    EXPECT_EQ(ProbeAt(level, "Own")->label, "as ${written}");
    // Here next keeps its default, so the label is built from "Spot". The buddy is given by the
    // level, and its own default "$next" is not used.
    EXPECT_EQ(ProbeAt(level, "Defaults")->label, "go to Spot");
    EXPECT_EQ(ProbeAt(level, "Defaults")->buddy.Get(), level->Find("Spot"));
    EXPECT_TRUE(f.engine.Errors().empty()) << Joined(f.engine.Errors());
}

TEST(LevelAuthoring, AssignmentAndCheckingQuestionsOnOneLineLoadAsTheirLongForm) {
    // The first list goes to Assignment and the second to CheckAssignment. Both components call
    // their field assignmentQuestions, but their questions have different parts, so each has its
    // own one-line form.
    auto screens = [](const std::string& assignment, const std::string& checking) {
        return R"({"name": "Level", "components": [{"type": "Assignment", "assignmentQuestions": [)" + assignment +
               R"(]}, {"type": "CheckAssignment", "assignmentQuestions": [)" + checking + "]}]}";
    };
    Authored f({{"resources/Long.json", screens(R"({"questionString": "Which is a vowel?", "answerOptions": ["B", "K", "A", "T"],
                                                   "correctAnswer": "A"})",
                                                R"({"questionString": "Largest planet?", "notesAnswer": "Jupiter", "assignmentAnswer": "jupiter"})")},
                {"resources/Short.json", screens(R"(["Which is a vowel?", "B K A T", "A"])", R"(["Largest planet?", "Jupiter", "jupiter"])")},
                {"resources/Bad.json", screens(R"(["Two?", "AB"], ["Which is a vowel?", "B K A T", 1])", R"(["Largest planet?", "Jupiter"])")}});
    ASSERT_TRUE(f.started);
    SceneNode* longForm = f.Load("Long");
    SceneNode* shortForm = f.Load("Short");
    ASSERT_TRUE(longForm && shortForm);
    // In each pair the short form comes first and the long form second.
    const auto& a = shortForm->GetComponent<Assignment>()->assignmentQuestions;
    const auto& b = longForm->GetComponent<Assignment>()->assignmentQuestions;
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].questionString, b[0].questionString);
    // The options are one text in the short form and must be split at the spaces: "B K A T" gives
    // the four entries B, K, A and T, in that order.
    EXPECT_EQ(a[0].answerOptions, b[0].answerOptions);
    EXPECT_EQ(a[0].correctAnswer, b[0].correctAnswer);
    const auto& c = shortForm->GetComponent<CheckAssignment>()->assignmentQuestions;
    const auto& d = longForm->GetComponent<CheckAssignment>()->assignmentQuestions;
    ASSERT_EQ(c.size(), 1u);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(c[0].questionString, d[0].questionString);
    // Position tells the two answers apart: second is the one in the notes, third the one in the
    // assignment. The values differ just in their capital letter, so a swap of the two would be
    // noticed.
    EXPECT_EQ(c[0].notesAnswer, d[0].notesAnswer);
    EXPECT_EQ(c[0].assignmentAnswer, d[0].assignmentAnswer);
    // Has to come before the next load, as the errors of the bad file are added to the same list.
    EXPECT_TRUE(f.engine.Errors().empty()) << Joined(f.engine.Errors());
    f.Load("Bad");
    std::string errors = Joined(f.engine.Errors());
    // Two of the bad questions have two parts instead of three. The other has three, but its right
    // option is the number 1 and not a text, so the kind of each part counts as well as how many
    // there are. Each message names the component and the position, which tells apart the two
    // fields of the same name.
    for (const char* expected : {"component Assignment: field assignmentQuestions[0]: a question on one line is [question, options, right option]",
                                 "component Assignment: field assignmentQuestions[1]: a question on one line is",
                                 "component CheckAssignment: field assignmentQuestions[0]: a question on one line is"})
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << "\n" << errors;
}
