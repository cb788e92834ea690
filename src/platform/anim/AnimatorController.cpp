/*
 * Resolves state and trigger names by exact text, and turns them once into tables of indices,
 * event orders and hashes. The tables are built from the same lookup that callers use, so both
 * agree on which state a name means.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <numeric>

#include "platform/anim/AnimatorCallCheck.h"
#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions)
        .Field("defaultState", &AnimatorController::defaultState)
        .Check(&AnimatorCallCheck::CheckController);
}

// With duplicate names the first state wins.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    // Only an empty name falls back to the first state; a name that matches no state gives -1.
    if (defaultState.empty()) return states.empty() ? -1 : 0;
    return FindState(defaultState);
}

bool AnimatorController::UsesTrigger(std::string_view trigger) const {
    for (const AnimatorTransition& transition : transitions) {
        if (transition.trigger == trigger) return true;
    }
    return false;
}

const AnimatorController::StepTables& AnimatorController::Tables() const {
    // Matching sizes mark the tables as built, which relies on the asset staying read-only after
    // loading.
    if (_tables.stateKeys.size() == states.size() && _tables.transitionFrom.size() == transitions.size())
        return _tables;
    StepTables tables;
    for (const AnimatorState& state : states) {
        // States named Idle, Walk, Idle get keys 0, 1, 0, so a transition from Idle fits both.
        tables.stateKeys.push_back(FindState(state.name));
        std::vector<size_t>& order = tables.eventOrder.emplace_back(state.events.size());
        std::iota(order.begin(), order.end(), size_t{0});
        // Stable, so events at equal times keep their authored order: times 0.5, 0.2, 0.5 give 1,
        // 0, 2.
        std::stable_sort(order.begin(), order.end(),
                         [&state](size_t a, size_t b) { return state.events[a].time < state.events[b].time; });
    }
    for (const AnimatorTransition& transition : transitions) {
        bool fromAny = transition.from == AnimatorTransition::AnyState;
        tables.transitionFrom.push_back(fromAny ? StepTables::FromAny : FindState(transition.from));
        tables.transitionTo.push_back(FindState(transition.to));
        tables.triggerHashes.push_back(SceneNode::HashName(transition.trigger));
    }
    _tables = std::move(tables);
    return _tables;
}
