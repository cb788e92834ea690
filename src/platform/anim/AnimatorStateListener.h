#pragma once
// Implemented by components named in a state's `behaviours`: told when the state is entered (the
// start of a transition into it), on every animator step while it plays, and when it is left.
#include <string>

class Animator;

class AnimatorStateListener {
public:
    virtual ~AnimatorStateListener() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const std::string& /*stateName*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const std::string& /*stateName*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const std::string& /*stateName*/) {}
};
