// A character model file (glTF binary or text), as the model loader reads it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/ModelLoader.h"

// A model that loads is also posed and skinned, so its joints, clips and vertex data are used and
// not just parsed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    std::vector<std::string> errors;
    std::optional<CharacterModel> model = ModelLoader::LoadBinary("fuzz.glb", bytes, errors);
    if (model) {
        std::vector<JointPose> pose = model->skeleton.RestPose();
        // Each clip is sampled at its midpoint into the same pose, which starts from the rest
        // pose.
        for (const AnimationClip& clip : model->clips) clip.Sample(clip.duration * 0.5f, pose);
        std::vector<Matrix4x4> world, skin;
        // Order matters: the pose gives the world matrices, and those give the skin matrices.
        model->skeleton.ModelMatrices(pose, world);
        model->skeleton.SkinMatrices(world, skin);
        for (const SkinnedMesh& mesh : model->meshes)
            for (const SkinnedMesh::Primitive& p : mesh.primitives) SkinnedMesh::SkinPositions(p, skin);
    }
    return 0;
}
