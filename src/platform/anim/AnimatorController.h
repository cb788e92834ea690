#pragma once
// An authored state machine for animators: named states, transitions between them and the state
// an animator starts in (the first state when `defaultState` is empty).
//
// `Tables()` holds what an animator's step needs from the names, worked out on first use (the asset
// is read-only once loaded), so that a step compares indices and hashes instead of text.
#include <cstdint>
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

    struct StepTables {
        static constexpr int FromAny = -2;
        std::vector<int> stateKeys;               // per state: the first state of the same name
        std::vector<std::vector<size_t>> eventOrder;  // per state: its events in time order
        std::vector<int> transitionFrom;          // per transition: FromAny, or the key of its source (-1: none)
        std::vector<int> transitionTo;            // per transition: index of its target, -1 when unknown
        std::vector<uint64_t> triggerHashes;      // per transition: SceneNode::HashName of its trigger
    };
    const StepTables& Tables() const;

    static void Describe(TypeBuilder<AnimatorController>& type);

private:
    mutable StepTables _tables;
};
