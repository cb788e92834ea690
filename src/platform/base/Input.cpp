/*
 * Keeps axis names and values in two parallel lists, where an AxisId is the index into both; names
 * are searched for one by one, so ids are the quick way in.
 */
#include "platform/base/Input.h"

#include <cassert>

Input::Input() {
    // The order must match the constants in the header, from Horizontal at 0 to Mouse Y at 3.
    for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"}) Axis(name);
    assert(Find("Mouse Y") == MouseY.index && "the standard axes keep their fixed ids");
}

int Input::Find(std::string_view name) const {
    for (size_t i = 0; i < _axisNames.size(); ++i) {
        if (_axisNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

AxisId Input::Axis(std::string_view name) {
    int index = Find(name);
    if (index >= 0) return AxisId{index};
    _axisNames.emplace_back(name);
    // Both lists must grow together, or an id would point past the values.
    _axisValues.push_back(0.0f);
    return AxisId{static_cast<int>(_axisNames.size()) - 1};
}

const std::string& Input::AxisName(AxisId axis) const {
    static const std::string None;
    return axis.Valid() && axis.index < static_cast<int>(_axisNames.size()) ? _axisNames[static_cast<size_t>(axis.index)]
                                                                             : None;
}

float Input::GetAxis(AxisId axis) const {
    if (!axis.Valid() || axis.index >= static_cast<int>(_axisValues.size())) return 0.0f;
    return _axisValues[static_cast<size_t>(axis.index)];
}

void Input::SetAxis(AxisId axis, float value) {
    if (!axis.Valid() || axis.index >= static_cast<int>(_axisValues.size())) return;
    _axisValues[static_cast<size_t>(axis.index)] = value;
}

// Reading by name adds no axis, while SetAxis by name does.
float Input::GetAxis(std::string_view name) const {
    int index = Find(name);
    return index < 0 ? 0.0f : _axisValues[static_cast<size_t>(index)];
}
