#include "app/headless/WidgetCommands.h"

#include "app/headless/HeadlessRunner.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneNode.h"
#include "platform/sim/AdSimulation.h"
#include "platform/sim/BannerGeometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerDragTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiInput.h"

namespace {
using nlohmann::ordered_json;

bool Active(const Component* component) { return component && component->IsActiveAndEnabled(); }

bool Pressable(const SceneNode& node) {
    const Button* button = node.GetComponent<Button>();
    if (Active(button)) return button->Interactable();
    const Slider* slider = node.GetComponent<Slider>();
    return Active(slider) && slider->interactable;
}

// The node whose handler takes a press landing on `hit`, as UiInput routes it: the first active
// button, slider or drag target on the hit node or its ancestors.
const SceneNode* HandlerNode(const SceneNode* hit) {
    for (const SceneNode* node = hit; node && node->Parent(); node = node->Parent()) {
        if (Active(node->GetComponent<Button>()) || Active(node->GetComponent<Slider>())) return node;
        for (const auto& component : node->Components()) {
            if (Active(component.get()) && dynamic_cast<const PointerDragTarget*>(component.get())) return node;
        }
    }
    return nullptr;
}

ordered_json TopDown(const Rect& rect) {
    return ordered_json::array({rect.x, RectTransform::ReferenceResolution.y - rect.YMax(), rect.width, rect.height});
}

// A press can land on it: its centre is on the screen.
bool OnScreen(const Rect& rect) {
    const Vector2 screen = RectTransform::ReferenceResolution;
    return rect.width > 0 && rect.height > 0 && Rect(0, 0, screen.x, screen.y).Contains(rect.Center());
}

ordered_json Widgets(Engine& engine) {
    UiInput& ui = UiInput::Of(engine);
    AdSimulation& ads = AdSimulation::Of(engine);
    const std::vector<Rect> banners = BannerGeometry::Shown(ads);
    ordered_json list = ordered_json::array();
    for (SceneNode* node : ui.Widgets()) {
        if (!Pressable(*node)) continue;
        const Rect rect = RectTransform::DrawnRectOf(*node);
        if (!OnScreen(rect)) continue;
        const Vector2 centre = rect.Center();
        bool covered = ads.IsShowing();
        for (const Rect& banner : banners) covered = covered || banner.Contains(centre);
        covered = covered || HandlerNode(ui.HitTest(ui.ReferenceToScreen(centre))) != node;
        list.push_back({{"name", node->Name()}, {"rect", TopDown(rect)}, {"covered", covered}});
    }
    return list;
}

// The drag targets a finger can hold (the joystick, the camera pad), as `widgets` lists buttons.
ordered_json Pads(Engine& engine) {
    UiInput& ui = UiInput::Of(engine);
    ordered_json list = ordered_json::array();
    for (SceneNode* node : ui.Widgets()) {
        bool dragged = false;
        for (const auto& component : node->Components())
            dragged = dragged || (Active(component.get()) && dynamic_cast<const PointerDragTarget*>(component.get()));
        const Rect rect = RectTransform::DrawnRectOf(*node);
        if (!dragged || !OnScreen(rect)) continue;
        const bool covered = AdSimulation::Of(engine).IsShowing() || HandlerNode(ui.HitTest(ui.ReferenceToScreen(rect.Center()))) != node;
        list.push_back({{"name", node->Name()}, {"rect", TopDown(rect)}, {"covered", covered}});
    }
    return list;
}
}  // namespace

void AddWidgetCommands(HeadlessRunner& runner) {
    runner.AddDumpField("widgets", Widgets);
    runner.AddDumpField("pads", Pads);
    const HeadlessRunner::DumpField* found = runner.FindDumpField("ads");
    HeadlessRunner::DumpField ads = found ? *found : HeadlessRunner::DumpField();
    runner.AddDumpField("ads", [ads](Engine& engine) {
        ordered_json out = ads ? ads(engine) : ordered_json::object();
        ordered_json rects = ordered_json::array();
        for (const Rect& banner : BannerGeometry::Shown(AdSimulation::Of(engine))) rects.push_back(TopDown(banner));
        out["bannerRects"] = rects;
        return out;
    });
}
