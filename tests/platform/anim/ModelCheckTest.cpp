/*
 * Checks the messages ModelCheck gives for animator states without a clip and attach points
 * without a joint, then runs the whole content check over a folder holding one broken model. The
 * first two tests call ModelCheck directly on a real body, the last goes through a started engine
 * and its log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ModelCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/anim/ModelLoader.h"
#include "platform/engine/Engine.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

CharacterModel Student() {
    std::vector<std::string> errors;
    std::optional<CharacterModel> model =
        ModelLoader::Load(fs::path(RECESS_TEST_CONTENT) / "models" / "Student0.glb", errors);
    EXPECT_TRUE(model);
    CharacterModel out = model ? *model : CharacterModel{};
    // Replaces the path of the test folder with a content-relative one, so that the expected
    // messages read the same on every machine.
    out.path = "models/Student0.glb";
    return out;
}

TEST(ModelCheck, StatesWithNoClipAreNamedWithTheModelAndController) {
    AnimatorController controller;
    controller.SetId("Stage");
    controller.states.resize(3);
    controller.states[0].name = "Idle";
    controller.states[1].name = "Moonwalk";
    controller.states[2].name = "Dance";
    // The whole list is compared, so a report about "Idle" or "Dance", which the body has clips
    // for, would fail too.
    EXPECT_EQ(ModelCheck::MissingClips(Student(), controller),
              std::vector<std::string>{
                  "models/Student0.glb: no clip for state \"Moonwalk\" of animator controller \"Stage\""});
}

TEST(ModelCheck, AttachPointsThatNameNoJointAreNamed) {
    EXPECT_TRUE(ModelCheck::MissingJoints(Student(), {"HeadTop", "Eyes", "LeftHand"}).empty());
    EXPECT_EQ(ModelCheck::MissingJoints(Student(), {"HeadTop", "Tail"}),
              std::vector<std::string>{"models/Student0.glb: attach point \"Tail\" names no joint"});
}

TEST(ModelCheck, TheContentCheckRefusesABrokenModelFile) {
    TestEngine engine;
    engine.WriteSceneTable({"Stage"});
    engine.WriteContent("scenes/Stage.json", R"({"nodes": []})");
    engine.WriteContent("models/Broken.glb", "glTF and then nothing");
    // copy_file creates no folders, so models has to exist by now. The intact file shows that the
    // check singles out the broken one.
    fs::copy_file(fs::path(RECESS_TEST_CONTENT) / "models" / "Hair0.glb", engine.ContentFolder() / "models" / "Hair0.glb");
    ASSERT_TRUE(engine.Start());
    EXPECT_EQ(engine->Content().CheckAll(), 1);
    EXPECT_TRUE(engine.LoggedContaining("models/Broken.glb: "));
    EXPECT_FALSE(engine.LoggedContaining("Hair0.glb"));
}

}  // namespace
