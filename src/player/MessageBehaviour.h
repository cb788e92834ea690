#pragma once
// An animator-state behaviour on the animated object: sends named, typed messages to the object's
// components when its state is entered, left, or reaches a normalised time (once per visit).
#include <vector>

#include "platform/anim/AnimatorStateListener.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "player/MesssageItem.h"

class MessageBehaviour : public Component, public AnimatorStateListener {
public:
    bool debug = false;
    bool NormalizeTime = true;
    std::vector<MesssageItem> onEnterMessage;
    std::vector<MesssageItem> onExitMessage;
    std::vector<MesssageItem> onTimeMessage;
    bool onEnter = false;
    bool onExit = false;
    bool onTime = false;

    void OnStateEnter(Animator& animator, const std::string& stateName) override;
    void OnStateUpdate(Animator& animator, const std::string& stateName) override;
    void OnStateExit(Animator& animator, const std::string& stateName) override;

    static void Describe(TypeBuilder<MessageBehaviour>& type);
    // The content check: every message names an operation a component of the node takes with its argument.
    static void CheckMessages(MessageBehaviour& behaviour, LoadContext& context);

private:
    void Deliver(Animator& animator, const MesssageItem& item);
};
