/*
 * Waits in a routine started on enabling, then destroys the node or removes one matching
 * component. RemoveNow is also an operation content can call directly, without the wait.
 */
#include "platform/kit/DelayedRemoval.h"

#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneNode.h"

void DelayedRemoval::OnEnabled() { StartRoutine(RemoveAfter(delay)); }

Routine DelayedRemoval::RemoveAfter(float seconds) {
    co_await Seconds(seconds);
    RemoveNow();
}

void DelayedRemoval::RemoveNow() {
    SceneNode& node = Node();
    if (componentName.empty()) {
        node.Destroy();
        return;
    }
    Registry& registry = GetRuntime().GetRegistry();
    const TypeInfo* wanted = registry.Find(componentName);
    if (wanted) {
        for (auto& component : node.Components()) {
            Component* candidate = component.get();
            // The lookup uses the component's run-time type, so one derived from the named type
            // matches too. The first match in node order is the only one removed.
            const TypeInfo* type = registry.Find(std::type_index(typeid(*candidate)));
            if (type && type->IsA(wanted)) {
                node.RemoveComponent(candidate);
                // Return at once: the list being walked has changed, and the removed component may
                // be this one.
                return;
            }
        }
    }
    Debug::LogWarning("DelayedRemoval on " + node.Path() + ": no component '" + componentName + "' to remove");
}

void DelayedRemoval::Describe(TypeBuilder<DelayedRemoval>& type) {
    type.Field("delay", &DelayedRemoval::delay)
        .Field("componentName", &DelayedRemoval::componentName)
        .Op("RemoveNow", &DelayedRemoval::RemoveNow);
}
