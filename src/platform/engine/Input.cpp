/*
 * Looks up axes by name; one never set reads as 0.
 */
#include "platform/engine/Input.h"

float Input::GetAxis(const std::string& name) const {
    auto it = _axes.find(name);
    return it == _axes.end() ? 0.0f : it->second;
}
