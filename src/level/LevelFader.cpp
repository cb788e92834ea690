/*
 * Each call searches anew for the component registered as "ImageFader" and invokes its method by
 * name, so no pointer is kept across scene changes. With no such type or component, the fades do
 * nothing and IsShown is false.
 */
#include "level/LevelFader.h"

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"

namespace {
// Depth-first search, the node before its children. It does not test whether nodes are active,
// which matters because the fader's node is inactive between fades.
Component* FindIn(SceneNode* node, const TypeInfo* type) {
    if (!node) return nullptr;
    if (Component* found = node->FindComponent(type)) return found;
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        if (Component* found = FindIn(node->Child(i), type)) return found;
    }
    return nullptr;
}
}  // namespace

Component* LevelFader::Find(Engine& engine) {
    const TypeInfo* type = engine.GetRegistry().Find("ImageFader");
    if (!type) return nullptr;
    // The loaded scene is searched first, so its own fader wins over a persistent one.
    if (Component* found = FindIn(engine.Scenes().SceneRoot(), type)) return found;
    return FindIn(engine.Scenes().PersistentRoot(), type);
}

void LevelFader::FadeIn(Engine& engine) {
    if (Component* fader = Find(engine)) Registry::CallByName(*fader, "FadeIn", Arg{});
}

void LevelFader::FadeOut(Engine& engine) {
    if (Component* fader = Find(engine)) Registry::CallByName(*fader, "FadeOut", Arg{});
}

void LevelFader::FadeInOut(Engine& engine, float delay) {
    if (Component* fader = Find(engine)) Registry::CallByName(*fader, "FadeInOut", Arg{delay});
}

bool LevelFader::IsShown(Engine& engine) {
    Component* fader = Find(engine);
    return fader && fader->Node().ActiveSelf();
}
