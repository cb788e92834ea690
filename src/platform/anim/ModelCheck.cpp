#include "platform/anim/ModelCheck.h"

#include "platform/anim/AnimatorController.h"
#include "platform/anim/CharacterModel.h"

std::vector<std::string> ModelCheck::MissingClips(const CharacterModel& model, const AnimatorController& controller) {
    std::vector<std::string> problems;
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
