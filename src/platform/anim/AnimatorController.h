#pragma once
// An authored state machine for animators: named states, transitions between them and the state
// an animator starts in (the first state when `defaultState` is empty).
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/content/DataAsset.h"

template <class T> class TypeBuilder;

class AnimatorController : public DataAsset {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    // Index into `states`, -1 when there is no such state.
    int FindState(std::string_view name) const;
    int DefaultStateIndex() const;
    bool UsesTrigger(std::string_view trigger) const;

    static void Describe(TypeBuilder<AnimatorController>& type);
};
