#pragma once
// What content asks of a character model, checked before play and when a controller is swapped in:
// a clip for every state its animator controller can be in, a joint for every point something is
// attached at and for every humanoid bone the animator maps. Each problem is one line naming the
// model file and the state, point or bone.
#include <string>
#include <vector>

class AnimatorController;
class CharacterModel;
class HumanBoneMap;

class ModelCheck {
public:
    static std::vector<std::string> MissingClips(const CharacterModel& model, const AnimatorController& controller);
    static std::vector<std::string> MissingJoints(const CharacterModel& model, const std::vector<std::string>& points);
    static std::vector<std::string> MissingBones(const CharacterModel& model, const HumanBoneMap& bones);
    // A controller swapped in at run time: its missing clips and the bones' missing joints, in one
    // line naming the controller; empty when it fits.
    static std::string SwapProblem(const CharacterModel& model, const AnimatorController& controller,
                                   const HumanBoneMap& bones);
};
