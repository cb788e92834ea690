/*
 * Sets a slider to a value given by a script, provided a finger could reach the matching point on
 * its track. The name is looked up among active sliders, the value is mapped to a position, and a
 * hit test there must land on the slider before the value is assigned directly, without a drag.
 */
#include "app/headless/SliderCommands.h"

#include <cmath>
#include <sstream>

#include "app/headless/HeadlessRunner.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiInput.h"

namespace {
// A hit on a child such as the handle counts as the slider. A null node, when the test hits
// nothing, gives false.
bool Below(const SceneNode* node, const SceneNode& ancestor) {
    for (; node; node = node->Parent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

void MoveSlider(HeadlessRunner& runner, const std::string& arguments) {
    // Splitting at the last space lets the name contain spaces: "Music Volume 0.5" gives "Music
    // Volume" and 0.5.
    size_t space = arguments.rfind(' ');
    if (space == std::string::npos) return runner.Error("slider needs NAME VALUE");
    std::string name = arguments.substr(0, space);
    std::istringstream in(arguments.substr(space + 1));
    double value = 0;
    in >> value;
    // The end-of-input check refuses trailing text such as "0.5x".
    if (!in || !in.eof() || !std::isfinite(value)) return runner.Error("slider needs NAME VALUE");

    Engine& engine = runner.GetEngine();
    Slider* slider = nullptr;
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        // The first match in hierarchy order wins; later ones are ignored.
        if (slider || node.IsDestroyed() || !node.ActiveInHierarchy()) return;
        if (node.Name() != name && node.Path() != name) return;
        Slider* found = node.GetComponent<Slider>();
        if (found && found->Enabled()) slider = found;
    });
    if (!slider) return runner.Error("slider: no active slider '" + name + "'");
    if (!slider->interactable) return runner.Error("slider: '" + name + "' is not interactable");

    // The player's finger lands where the value lies on the track; something on top takes it.
    float low = slider->minValue, high = slider->maxValue;
    // With a range of 0 to 10, 2.5 gives 0.25, which is x 150 on a track at 100 that is 200 wide.
    // Equal ends would divide by zero, so they map to the start. Clamping affects only the tested
    // point; SetValue receives the value as typed.
    float t = high == low ? 0.0f : Mathf::Clamp01((static_cast<float>(value) - low) / (high - low));
    Rect rect = RectTransform::DrawnRectOf(slider->Node());
    Vector2 point(rect.x + rect.width * t, rect.y + rect.height / 2);
    UiInput& ui = UiInput::Of(engine);
    if (!Below(ui.HitTest(ui.ReferenceToScreen(point)), slider->Node()))
        return runner.Error("slider: '" + name + "' is covered where the value lies");
    slider->SetValue(static_cast<float>(value));
}
}  // namespace

void AddSliderCommands(HeadlessRunner& runner) { runner.AddCommand("slider", MoveSlider); }
