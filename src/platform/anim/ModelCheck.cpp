/*
 * Compares what a controller, attach points and a bone map need with what a model has, by name.
 * The Missing functions return one line for each gap and an empty list when all is there;
 * SwapProblem makes the clip and bone checks again but folds the gaps into a single line.
 */
#include "platform/anim/ModelCheck.h"

#include "platform/anim/AnimatorController.h"
#include "platform/anim/CharacterModel.h"
#include "platform/anim/HumanBoneMap.h"

std::vector<std::string> ModelCheck::MissingClips(const CharacterModel& model, const AnimatorController& controller) {
    std::vector<std::string> problems;
    // A state has no separate clip reference: its own name must be a clip's name.
    for (const AnimatorState& state : controller.states)
        if (!model.FindClip(state.name))
            problems.push_back(model.path + ": no clip for state \"" + state.name + "\" of animator controller \"" +
                               controller.Id() + "\"");
    return problems;
}

std::vector<std::string> ModelCheck::MissingJoints(const CharacterModel& model, const std::vector<std::string>& points) {
    std::vector<std::string> problems;
    for (const std::string& point : points)
        if (model.skeleton.IndexOf(point) < 0)
            problems.push_back(model.path + ": attach point \"" + point + "\" names no joint");
    return problems;
}

std::vector<std::string> ModelCheck::MissingBones(const CharacterModel& model, const HumanBoneMap& bones) {
    std::vector<std::string> problems;
    for (int i = 0; i < HumanBoneCount; ++i) {
        auto bone = static_cast<HumanBone>(i);
        // A bone with no authored path is not in use and needs no joint. For the others the path
        // only marks them as mapped; the joint is looked up by HumanBoneJoint, so "LeftElbow"
        // needs a joint "LeftLowerArm".
        if (bones.PathOf(bone).empty() || model.skeleton.IndexOf(HumanBoneJoint(bone)) >= 0) continue;
        problems.push_back(model.path + ": bone \"" + HumanBoneName(bone) + "\" follows no joint (no \"" +
                           HumanBoneJoint(bone) + "\")");
    }
    return problems;
}

std::string ModelCheck::SwapProblem(const CharacterModel& model, const AnimatorController& controller,
                                    const HumanBoneMap& bones) {
    std::string states, joints;
    // Builds a quoted list with the comma before each name but the first: "Idle", "Run".
    for (const AnimatorState& state : controller.states)
        if (!model.FindClip(state.name)) states += (states.empty() ? "\"" : ", \"") + state.name + "\"";
    for (int i = 0; i < HumanBoneCount; ++i) {
        auto bone = static_cast<HumanBone>(i);
        if (bones.PathOf(bone).empty() || model.skeleton.IndexOf(HumanBoneJoint(bone)) >= 0) continue;
        joints += std::string(joints.empty() ? "\"" : ", \"") + HumanBoneName(bone) + "\"";
    }
    // Nothing gathered means the controller fits, which callers see as an empty string.
    if (states.empty() && joints.empty()) return {};
    std::string line = "animator controller \"" + controller.Id() + "\" does not fit " + model.path + ":";
    if (!states.empty()) line += " no clip for state " + states;
    // The semicolon appears only between two parts: no clip for state "Run"; no joint for bone
    // "Head".
    if (!states.empty() && !joints.empty()) line += ";";
    if (!joints.empty()) line += " no joint for bone " + joints;
    return line;
}
