/*
 * Loads the bundled models through ModelLoader and checks what the rest of the program needs from
 * them: named joints, clips and a talking face for bodies, and plain meshes without joints for
 * hair and glasses. The last test feeds the loader damaged bytes and a missing file, and expects
 * no model and an error naming the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/anim/ModelLoader.h"

namespace fs = std::filesystem;

namespace {

const fs::path ModelFiles = fs::path(RECESS_TEST_CONTENT) / "models";

// A file that cannot be opened gives an empty vector, which the caller has to check for.
std::vector<unsigned char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ModelLoader, EveryBodyHasTheJointsSocketsClipsAndFace) {
    const char* joints[] = {"Hips", "Spine", "Chest", "Neck", "Head", "HeadTop", "Eyes", "LeftShoulder", "LeftUpperArm",
                            "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
                            "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot"};
    // the states of the character controllers content has today
    const char* clips[] = {"Idle", "Walk", "Happy", "Sad", "Pose", "Dance", "Throw", "WritingOnBoard", "Clap", "Lose",
                           "BlockLeft", "BlockRight", "Down", "Talk", "Run", "KarateStance", "Punch", "Hit", "Fall"};
    int bodies = 0;
    for (const auto& entry : fs::directory_iterator(ModelFiles)) {
        std::string name = entry.path().stem().string();
        if (name.rfind("Hair", 0) == 0 || name.rfind("Glasses", 0) == 0) continue;
        SCOPED_TRACE(name);
        ++bodies;
        std::vector<std::string> errors;
        std::optional<CharacterModel> model = ModelLoader::Load(entry.path(), errors);
        // ASSERT leaves the whole test, so bodies later in the listing go unchecked after a load
        // failure. `errors` may be empty here, hence the test before errors[0].
        ASSERT_TRUE(model) << (errors.empty() ? "" : errors[0]);
        EXPECT_TRUE(errors.empty());
        for (const char* joint : joints) EXPECT_GE(model->skeleton.IndexOf(joint), 0) << joint;
        for (const char* clip : clips) EXPECT_NE(model->FindClip(clip), nullptr) << clip;
        // clips last as long as the states that play them
        ASSERT_NE(model->FindClip("Walk"), nullptr);
        EXPECT_NEAR(model->FindClip("Walk")->duration, 1.0f, 0.02f);
        EXPECT_NEAR(model->FindClip("Throw")->duration, 0.8f, 0.02f);
        // One "Talk" morph on any primitive of any mesh is enough.
        bool talks = false;
        for (const SkinnedMesh& mesh : model->meshes)
            for (const SkinnedMesh::Primitive& p : mesh.primitives)
                for (const SkinnedMesh::MorphTarget& m : p.morphs) talks = talks || m.name == "Talk";
        EXPECT_TRUE(talks);
        // the rest pose stands on the floor: the lowest skinned vertex is within 2 cm of it
        float lowest = 1e9f;
        // Reads the stored positions without skinning them, which is the rest pose as long as the
        // mesh was bound in it. A body without vertices leaves 1e9 and fails the check below.
        for (const SkinnedMesh& mesh : model->meshes)
            for (const SkinnedMesh::Primitive& p : mesh.primitives)
                for (const Vector3& v : p.positions) lowest = std::min(lowest, v.y);
        EXPECT_NEAR(lowest, 0.0f, 0.02f);
    }
    // Keeps the test from passing on an empty or wrongly filled folder, where the loop would check
    // nothing.
    EXPECT_GE(bodies, 3);
}

TEST(ModelLoader, HairAndGlassesAreStaticMeshesAroundTheirSocket) {
    for (int i = 0; i < 10; ++i) {
        // Numbers 0 to 5 give Hair0 to Hair5, and 6 to 9 give Glasses0 to Glasses3; 7, for
        // example, is Glasses1.
        std::string name = i < 6 ? "Hair" + std::to_string(i) : "Glasses" + std::to_string(i - 6);
        SCOPED_TRACE(name);
        std::vector<std::string> errors;
        std::optional<CharacterModel> model = ModelLoader::Load(ModelFiles / (name + ".glb"), errors);
        ASSERT_TRUE(model);
        // With no joints of its own, an accessory is placed by the socket's matrix alone, so its
        // origin has to be the socket.
        EXPECT_EQ(model->skeleton.JointCount(), 0);
        ASSERT_FALSE(model->meshes.empty());
        // modelled within a head's reach of the socket
        for (const SkinnedMesh& mesh : model->meshes)
            for (const SkinnedMesh::Primitive& p : mesh.primitives)
                for (const Vector3& v : p.positions) EXPECT_LT(v.Magnitude(), 0.6f);
    }
}

TEST(ModelLoader, BrokenFilesAreRefusedNamingTheFile) {
    std::vector<unsigned char> good = Bytes(ModelFiles / "Student0.glb");
    // Stops here if Student0 could not be read; halving an empty vector would only repeat the
    // "empty" case below.
    ASSERT_GT(good.size(), 1000u);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    // With more than 1000 bytes, the half still holds the complete glTF header, so the loader must
    // notice the missing rest and not just a wrong signature.
    std::vector<unsigned char> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    std::vector<unsigned char> text = {'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'd', 'e', 'l'};
    for (const Case& c : {Case{"cut in half", cut}, Case{"not glTF", text}, Case{"empty", {}}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors;
        EXPECT_FALSE(ModelLoader::LoadBinary("models/Broken.glb", c.bytes, errors));
        ASSERT_FALSE(errors.empty());
        // The name is only a label for messages, since LoadBinary gets its bytes from memory.
        // rfind returns 0 only if the error begins with it.
        EXPECT_EQ(errors[0].rfind("models/Broken.glb: ", 0), 0u) << errors[0];
    }
    std::vector<std::string> errors;
    EXPECT_FALSE(ModelLoader::Load(ModelFiles / "Nobody.glb", errors));
    ASSERT_EQ(errors.size(), 1u);
    // Searched for anywhere in the message, because the folder in front of the file name differs
    // between machines.
    EXPECT_NE(errors[0].find("Nobody.glb: cannot be read"), std::string::npos);
}

}  // namespace
