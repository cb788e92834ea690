#pragma once
// What content asks of a character model, checked before play: a clip for every state its
// animator controller can be in, and a joint for every point something is attached at. Each
// problem is one line naming the model file and the state or point.
#include <string>
#include <vector>

class AnimatorController;
class CharacterModel;

class ModelCheck {
public:
    static std::vector<std::string> MissingClips(const CharacterModel& model, const AnimatorController& controller);
    static std::vector<std::string> MissingJoints(const CharacterModel& model, const std::vector<std::string>& points);
};
