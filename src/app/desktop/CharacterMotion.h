#pragma once
// Follows the drawn characters from frame to frame for the renderer: how fast each moves over the
// ground and how far through its stride it is, whether it holds something, and whether a talk runs
// beside it, and from that and its animator the pose to draw it in. Reads the scene only.
//
// Frames are told apart by the engine's game time, so a paused game holds every pose still.
// Talks seen in one frame pose the talkers of the next.
#include <unordered_map>
#include <vector>

#include "app/desktop/BodyPose.h"
#include "platform/math/Vector3.h"

class Animator;
class Engine;
class SceneNode;

class CharacterMotion {
public:
    static constexpr float TalkReach = 3.0f;  // metres from a talk's node to the characters in it
    static constexpr float StrideLength = 1.4f;  // metres walked in one full cycle of the legs

    void BeginFrame(Engine& engine);
    // While gathering: a node that runs a talk, and whether the dialogue panel shows.
    void SawTalk(const Vector3& where) { _talksSeen.push_back(where); }
    void SawDialogue() { _dialogueSeen = true; }

    // A body: a node with an Animator and a "Hips" child.
    static bool IsBody(const SceneNode& node);
    BodyPose PoseOf(const SceneNode& body, const Animator* animator);
    // Whether the character standing at `where` takes part in a talk now.
    bool Talking(const Vector3& where) const;
    float Time() const { return _time; }
    // A body's speed over the ground (m/s) and the phase of its stride (radians), as PoseOf last
    // measured them; 0 for one not seen.
    float SpeedOf(const SceneNode& body) const;
    float StrideOf(const SceneNode& body) const;

private:
    struct Track {
        Vector3 last;
        float speed = 0;
        float stride = 0;
        double seenAt = 0;
    };

    std::unordered_map<const SceneNode*, Track> _tracks;
    std::vector<Vector3> _talks, _talksSeen;
    bool _dialogue = false, _dialogueSeen = false;
    double _now = 0, _delta = 0;
    float _time = 0;
};
