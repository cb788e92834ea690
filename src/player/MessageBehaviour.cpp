/*
 * Sends the messages listed for an animator state to the components of the animated node. Entering
 * the state sends the enter list and rearms the timed list, updates send a timed message once its
 * time is reached, and leaving sends the exit list. All three go through Deliver, which turns an
 * item into a named call for the node. CheckMessages tests the same calls when content is loaded,
 * so a wrong name or argument is reported there.
 */
#include "player/MessageBehaviour.h"

#include <cmath>
#include <cstdio>

#include "platform/anim/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/base/Log.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/NamedCall.h"
#include "platform/scene/SceneNode.h"

void MessageBehaviour::OnStateEnter(Animator& animator, const std::string& /*stateName*/) {
    Debug::Log(std::string(Debug::BoolText(onEnter)) + " " + Debug::BoolText(onExit) + " " + Debug::BoolText(onTime));
    // An item's sent flag stays true after delivery, so it is cleared here; without this a second
    // visit to the state would send no timed messages.
    if (onTime) {
        for (MesssageItem& item : onTimeMessage) {
            Debug::Log("onEnterM.Active: " + item.message);
            item.sent = false;
        }
    }
    if (onEnter) {
        for (const MesssageItem& item : onEnterMessage) {
            if (item.message.empty()) continue;
            Debug::Log("onEnterM.Active: " + item.message);
            Deliver(animator, item);
        }
    }
}

void MessageBehaviour::OnStateUpdate(Animator& animator, const std::string& stateName) {
    // While the animator is still blending into this state, it is the next state and timed
    // messages wait.
    if (animator.NextStateName() == stateName) return;
    double t = animator.CurrentStateName() == stateName ? animator.NormalizedTime() : animator.NextNormalizedTime();
    for (MesssageItem& item : onTimeMessage) {
        if (item.message.empty()) continue;
        Debug::Log(std::string("NormalizeTime: ") + Debug::BoolText(NormalizeTime));
        // Normalised time keeps growing over loops, so wrapping keeps the fraction: 2.25 becomes
        // 0.25. A wrapped time stays below 1, so an item time of 1.0 or more is not reached unless
        // NormalizeTime is off.
        double time = NormalizeTime ? std::fmod(t, 1.0) : t;
        if (!item.sent && time >= item.time) {
            // Marked before delivery, so a receiver that causes another update does not get the
            // message twice.
            item.sent = true;
            Deliver(animator, item);
        }
    }
}

void MessageBehaviour::OnStateExit(Animator& animator, const std::string& /*stateName*/) {
    if (!onExit) return;
    for (const MesssageItem& item : onExitMessage) {
        if (!item.message.empty()) Deliver(animator, item);
    }
}

void MessageBehaviour::Deliver(Animator& animator, const MesssageItem& item) {
    const char* typeName = TypeMessageName(item.typeM);
    Debug::Log(std::string("TypeMessage: ") + typeName);
    // A receiver may destroy this component during SendMessage. The reference is tested
    // afterwards, before debug or the item, which lives in one of this component's lists, is read
    // again.
    Ref<MessageBehaviour> self(this);
    animator.Node().SendMessage(item.Call());
    if (self && debug) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", GetEngine().GetClock().Time());
        Debug::Log("<b>[Send Msg: " + item.message + "->] [" + typeName + "]</b> T:" + seconds);
    }
}

// Messages go to the components of the animated node, which is this one's.
void MessageBehaviour::CheckMessages(MessageBehaviour& behaviour, LoadContext& context) {
    const std::pair<const char*, const std::vector<MesssageItem>*> lists[] = {
        {"onEnterMessage", &behaviour.onEnterMessage},
        {"onExitMessage", &behaviour.onExitMessage},
        {"onTimeMessage", &behaviour.onTimeMessage}};
    for (const auto& [name, items] : lists) {
        for (size_t i = 0; i < items->size(); ++i) {
            const MesssageItem& item = (*items)[i];
            if (item.message.empty()) continue;
            NamedCall call = item.Call();
            // The call is tested against the known types first, and the node's own components are
            // asked if that finds nothing, so an item reports one problem at most. Empty messages
            // are skipped because the senders skip them too.
            std::string problem = call.Problem(context.Types());
            if (problem.empty()) problem = behaviour.Node().CallProblem(call);
            if (problem.empty()) continue;
            // Points the error at the exact entry, for example onTimeMessage[2].message for the
            // third timed item.
            context.field = std::string(name) + "[" + std::to_string(i) + "].message";
            context.Error(problem);
        }
    }
    // Cleared so that later errors in this context do not carry the last message's field name.
    context.field.clear();
}

void MessageBehaviour::Describe(TypeBuilder<MessageBehaviour>& type) {
    type.Field("debug", &MessageBehaviour::debug)
        .Field("NormalizeTime", &MessageBehaviour::NormalizeTime)
        .Field("onEnterMessage", &MessageBehaviour::onEnterMessage)
        .Field("onExitMessage", &MessageBehaviour::onExitMessage)
        .Field("onTimeMessage", &MessageBehaviour::onTimeMessage)
        .Field("onEnter", &MessageBehaviour::onEnter)
        .Field("onExit", &MessageBehaviour::onExit)
        .Field("onTime", &MessageBehaviour::onTime)
        .Check(&MessageBehaviour::CheckMessages);
}
