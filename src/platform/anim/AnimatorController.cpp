#include "platform/anim/AnimatorController.h"

#include "platform/reflect/Registry.h"

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions)
        .Field("defaultState", &AnimatorController::defaultState);
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (defaultState.empty()) return states.empty() ? -1 : 0;
    return FindState(defaultState);
}

bool AnimatorController::UsesTrigger(std::string_view trigger) const {
    for (const AnimatorTransition& transition : transitions) {
        if (transition.trigger == trigger) return true;
    }
    return false;
}
