#pragma once
// Implemented by components on an animator's node that set IK targets: called once per frame
// right after the animator has stepped, with the IK targets cleared beforehand.
class AnimatorIKListener {
public:
    virtual ~AnimatorIKListener() = default;
    virtual void OnAnimatorIK(int layer) = 0;
};
