#pragma once
// What the content check asks of animators: every animation event of a controller names an operation
// some component takes with its argument, and one of the animated node's components takes it there;
// every state behaviour is on the node; every state or trigger content sets is in the controller; a character model has a clip for every
// state and a joint for every socket hung on it.
#include <string>

#include "platform/reflect/Arg.h"

class Animator;
class AnimatorController;
class LoadContext;

class AnimatorCallCheck {
public:
    static void CheckController(AnimatorController& controller, LoadContext& context);
    static void CheckAnimator(Animator& animator, LoadContext& context);
    static void CheckModel(Animator& animator, LoadContext& context);
    // The authored argument of SetTrigger / ResetTrigger and of Play, on the animator that takes it.
    static std::string TriggerProblem(Animator& animator, const Arg& trigger);
    static std::string StateProblem(Animator& animator, const Arg& state);
};
