/*
 * Hangs the bundled hair and glasses models on the bundled body models and checks the fit by
 * comparing axis-aligned boxes. All boxes are in the body's model space in its rest pose: body
 * vertices are used as stored, while accessory vertices first go through the rest matrix of the
 * joint they hang on. The folder listing decides which bodies are tested, but the accessories are
 * counted by fixed loops, Hair0 to Hair5 and Glasses0 to Glasses3, so an added accessory needs a
 * higher loop bound.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "platform/anim/ModelLoader.h"

namespace fs = std::filesystem;

namespace {

const fs::path Models = fs::path(RECESS_TEST_CONTENT) / "models";

struct Box {
    // Starts inside out, low at the largest float and high at the smallest, so the first Add sets
    // both corners. A box that got no vertices stays that way, and upper-bound checks such as
    // `frame.high.z < eyes.high.z + 0.05f` then fail instead of passing on nothing.
    Vector3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector3 high{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    void Add(const Vector3& v) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    Vector3 Centre() const { return (low + high) * 0.5f; }
};

// The rest-pose vertices of a body's primitives of one material.
Box Part(const CharacterModel& body, const std::string& material) {
    Box box;
    for (const SkinnedMesh& mesh : body.meshes)
        for (const SkinnedMesh::Primitive& p : mesh.primitives)
            if (p.material == material)
                for (const Vector3& v : p.positions) box.Add(v);
    return box;
}

// An accessory's vertices hung on the body's joint `socket` in the rest pose.
Box Hung(const CharacterModel& body, const std::string& socket, const CharacterModel& accessory,
         const std::string& material = "") {
    std::vector<Matrix4x4> model;
    body.skeleton.ModelMatrices(body.skeleton.RestPose(), model);
    // Refers into `model`, which therefore has to stay alive and unchanged until the loops below
    // are done.
    const Matrix4x4& at = model[static_cast<size_t>(body.skeleton.IndexOf(socket))];
    Box box;
    for (const SkinnedMesh& mesh : accessory.meshes)
        for (const SkinnedMesh::Primitive& p : mesh.primitives)
            if (material.empty() || p.material == material)
                for (const Vector3& v : p.positions) box.Add(at.MultiplyPoint(v));
    return box;
}

CharacterModel Load(const fs::path& file) {
    std::vector<std::string> errors;
    std::optional<CharacterModel> model = ModelLoader::Load(file, errors);
    // EXPECT rather than ASSERT, because gtest's fatal checks only work in functions returning
    // void. The caller goes on with an empty model after the failure is recorded.
    EXPECT_TRUE(model) << file;
    return model ? *model : CharacterModel{};
}

std::vector<CharacterModel> Bodies() {
    std::vector<CharacterModel> bodies;
    for (const auto& entry : fs::directory_iterator(Models)) {
        std::string name = entry.path().stem().string();
        // rfind with position 0 can match only at the start: "Hair0" gives 0 and is skipped,
        // "Student0" gives npos and is kept. Anything else in the folder counts as a body.
        if (name.rfind("Hair", 0) != 0 && name.rfind("Glasses", 0) != 0) bodies.push_back(Load(entry.path()));
    }
    return bodies;
}

TEST(AttachmentFit, EveryHairStyleCoversTheCrownOfEveryBody) {
    for (const CharacterModel& body : Bodies()) {
        Box skull;
        for (const SkinnedMesh& mesh : body.meshes)
            if (mesh.name.find("Head") != std::string::npos)
                for (const SkinnedMesh::Primitive& p : mesh.primitives)
                    if (p.material == "Skin")
                        for (const Vector3& v : p.positions) skull.Add(v);
        // the top of the skull, above the ears
        Box crown;
        // Needs the finished skull box, hence a second pass: with the skull's top at 1.60, only
        // vertices above 1.54 count.
        for (const SkinnedMesh& mesh : body.meshes)
            if (mesh.name.find("Head") != std::string::npos)
                for (const SkinnedMesh::Primitive& p : mesh.primitives)
                    if (p.material == "Skin")
                        for (const Vector3& v : p.positions)
                            if (v.y > skull.high.y - 0.06f) crown.Add(v);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(body.path + " Hair" + std::to_string(i));
            Box hair = Hung(body, "HeadTop", Load(Models / ("Hair" + std::to_string(i) + ".glb")));
            // over the crown, not floating: its top within a few centimetres above the skull's
            EXPECT_GE(hair.high.y, skull.high.y);
            EXPECT_LT(hair.high.y, skull.high.y + 0.2f);
            // With the skull's top at 1.60, the hair's top must lie from 1.60 to under 1.80, and
            // its lowest vertex below 1.55.
            EXPECT_LT(hair.low.y, skull.high.y - 0.05f);
            EXPECT_NEAR(hair.Centre().x, skull.Centre().x, 0.02f);
            EXPECT_LE(hair.low.x, crown.low.x);
            EXPECT_GE(hair.high.x, crown.high.x);
            // The face looks along +z, so low z is the back of the head. The front is left
            // unchecked, and hair may stop short of the crown there.
            EXPECT_LE(hair.low.z, crown.low.z);
        }
    }
}

TEST(AttachmentFit, EveryPairOfGlassesSitsOnTheEyesOfEveryBody) {
    for (const CharacterModel& body : Bodies()) {
        Box eyes = Part(body, "Eye");
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(body.path + " Glasses" + std::to_string(i));
            // Only the "Frame" material is measured; parts of the glasses in other materials do
            // not widen the box.
            Box frame = Hung(body, "Eyes", Load(Models / ("Glasses" + std::to_string(i) + ".glb")), "Frame");
            // the rims at eye height, in front of the eyes (the face looks along +z), as wide as both
            EXPECT_NEAR(frame.Centre().x, eyes.Centre().x, 0.01f);
            EXPECT_LT(frame.low.y, eyes.Centre().y);
            EXPECT_GT(frame.high.y, eyes.Centre().y);
            EXPECT_GT(frame.high.z, eyes.high.z);
            EXPECT_LT(frame.high.z, eyes.high.z + 0.05f);
            EXPECT_LE(frame.low.x, eyes.low.x);
            EXPECT_GE(frame.high.x, eyes.high.x);
        }
    }
}

}  // namespace
