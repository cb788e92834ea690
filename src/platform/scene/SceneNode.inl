// Template members of SceneNode.
#include "platform/scene/Component.h"

template <class T>
T* SceneNode::GetComponent() const {
    for (auto& component : _components) {
        if (component->_destroyed) continue;
        if (auto* typed = Component::As<T>(component.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneNode::GetComponents() const {
    std::vector<T*> found;
    for (auto& component : _components) {
        if (component->_destroyed) continue;
        if (auto* typed = Component::As<T>(component.get())) found.push_back(typed);
    }
    return found;
}

template <class T>
T* SceneNode::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneNode::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !_activeInHierarchy) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (auto& child : _children) {
        for (T* item : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(item);
    }
    return found;
}

template <class T>
T* SceneNode::GetComponentInParent() const {
    for (const SceneNode* node = this; node; node = node->_parent) {
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* SceneNode::AddComponent() {
    auto component = std::make_unique<T>();
    component->_needs = Component::NeedsOf<T>();
    return static_cast<T*>(AddComponent(std::move(component)));
}

template <class T>
T* Component::GetComponent() const {
    return _node->GetComponent<T>();
}
