/*
 * Compares authored animation data with what the registered types, the animated node and the
 * character model offer, and reports each mismatch as an error on the load context. A controller
 * is checked by itself against the type registry; each animator is then checked for what its own
 * node and model lack, so one controller can pass alone and still fail on a node. The context's
 * field is set before errors are raised, so it names the place at fault. The two functions at the
 * end leave the context alone and return the problem as text, empty when there is none.
 */
#include "platform/anim/AnimatorCallCheck.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorStateListener.h"
#include "platform/anim/CharacterModel.h"
#include "platform/anim/ModelAttachment.h"
#include "platform/anim/ModelCheck.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/NamedCall.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"

namespace {
// Builds the path of an event's operation from zero-based indices: state 2, event 0 gives
// "states[2].events[0].operation".
std::string EventField(size_t state, size_t event) {
    return "states[" + std::to_string(state) + "].events[" + std::to_string(event) + "].operation";
}
}  // namespace

void AnimatorCallCheck::CheckController(AnimatorController& controller, LoadContext& context) {
    // The incoming field is the prefix of every path built below, so it is kept here and put back
    // at the end for the caller.
    const std::string asset = context.field;
    for (size_t s = 0; s < controller.states.size(); ++s) {
        const AnimatorState& state = controller.states[s];
        for (size_t e = 0; e < state.events.size(); ++e) {
            context.field = asset + "." + EventField(s, e);
            if (std::string problem = state.events[e].Call().Problem(context.Types()); !problem.empty())
                context.Error("animation event of state '" + state.name + "': " + problem);
        }
        for (size_t b = 0; b < state.behaviours.size(); ++b) {
            context.field = asset + ".states[" + std::to_string(s) + "].behaviours[" + std::to_string(b) + "]";
            // An unregistered name gives null; a registered type that is not a component is
            // refused as well.
            const TypeInfo* type = context.FindType(state.behaviours[b]);
            if (!type || type->kind != TypeInfo::Kind::Component)
                context.Error("unknown component '" + state.behaviours[b] + "'");
        }
    }
    context.field = asset;
}

// The controller's own problems are reported with the controller; here, what this node lacks.
void AnimatorCallCheck::CheckAnimator(Animator& animator, LoadContext& context) {
    // Runs ahead of the controller test, so a model is checked even on an animator without a
    // controller.
    CheckModel(animator, context);
    const AnimatorController* controller = animator.Controller();
    if (!controller) return;
    const SceneNode& node = animator.Node();
    for (size_t s = 0; s < controller->states.size(); ++s) {
        const AnimatorState& state = controller->states[s];
        for (size_t e = 0; e < state.events.size(); ++e) {
            NamedCall call = state.events[e].Call();
            // A call that already fails against the types is reported by CheckController; skipping
            // it here avoids a second error for every animator using the controller.
            if (!call.Problem(context.Types()).empty()) continue;
            if (std::string problem = node.CallProblem(call); !problem.empty()) {
                context.field = "controller";
                context.Error("'" + controller->Id() + "' " + EventField(s, e) + " of state '" + state.name +
                              "': " + problem);
            }
        }
        for (const std::string& behaviour : state.behaviours) {
            const TypeInfo* type = context.FindType(behaviour);
            if (!type) continue;
            // One component that is of the named type, or derived from it, and also implements the
            // listener interface is enough.
            bool listens = false;
            for (const auto& component : node.Components()) {
                if (component->Type() && component->Type()->IsA(type) &&
                    dynamic_cast<const AnimatorStateListener*>(component.get()))
                    listens = true;
            }
            if (!listens) {
                context.field = "controller";
                context.Error("'" + controller->Id() + "' state '" + state.name + "' names behaviour '" + behaviour +
                              "', which is not a state listener on the node");
            }
        }
    }
    context.field.clear();
}

// The model loads, has a clip for every state of the controller and a joint for every socket
// something below the animator hangs at.
void AnimatorCallCheck::CheckModel(Animator& animator, LoadContext& context) {
    if (animator.model.empty()) return;
    context.field = "model";
    const CharacterModel* model = context.FindModel(animator.model);
    if (!model) {
        context.Error("model '" + animator.model + "' does not load");
        context.field.clear();
        return;
    }
    // Only the clip check needs a controller; bones and sockets are checked without one.
    if (const AnimatorController* controller = animator.Controller())
        for (const std::string& problem : ModelCheck::MissingClips(*model, *controller)) context.Error(problem);
    for (const std::string& problem : ModelCheck::MissingBones(*model, animator.bones)) context.Error(problem);
    const SceneNode& node = animator.Node();
    for (ModelAttachment* attachment : node.GetComponentsInChildren<ModelAttachment>(true)) {
        for (const std::string& problem : ModelCheck::MissingJoints(*model, {attachment->socket})) {
            // The attachment's path starts with the animator node's path, so cutting that length
            // leaves the part below: "A/B/Hand" under "A/B" leaves "/Hand", shown as "Hand". An
            // attachment on the animator's own node leaves nothing and is shown as ".".
            std::string below = attachment->Node().Path().substr(node.Path().size());
            context.Error(problem + " (ModelAttachment on '" + (below.empty() ? "." : below.substr(1)) + "')");
        }
    }
    context.field.clear();
}

// A trigger counts as known when some transition uses it. Without a controller, or with an
// argument that is not a string, there is nothing to compare and the result is empty; the kind
// test must stay ahead of std::get, which throws on another kind.
std::string AnimatorCallCheck::TriggerProblem(Animator& animator, const Arg& trigger) {
    const AnimatorController* controller = animator.Controller();
    if (!controller || KindOf(trigger) != ArgKind::String) return {};
    const std::string& name = std::get<std::string>(trigger);
    if (controller->UsesTrigger(name)) return {};
    return "controller '" + controller->Id() + "' of '" + animator.Node().Name() + "' has no trigger '" + name + "'";
}

// Works like TriggerProblem, but looks the name up among the controller's states.
std::string AnimatorCallCheck::StateProblem(Animator& animator, const Arg& state) {
    const AnimatorController* controller = animator.Controller();
    if (!controller || KindOf(state) != ArgKind::String) return {};
    const std::string& name = std::get<std::string>(state);
    if (controller->FindState(name) >= 0) return {};
    return "controller '" + controller->Id() + "' of '" + animator.Node().Name() + "' has no state '" + name + "'";
}
