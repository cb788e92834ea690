#pragma once
// A detector carried by a following character: every frame it measures the distance d to the
// player. Inside detectionRadius the slider shows d / detectionRadius and the danger alert shows;
// when the slider reads below 0.1 the level fails (once). Outside the radius the alert is hidden
// and the slider keeps its last value.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Slider.h"

class SpyDetector : public Component {
public:
    static constexpr float FailBelow = 0.1f;

    Ref<Slider> followingSlider;
    Ref<SceneNode> dangerAlert;
    float detectionRadius = 5.0f;

    // The distance measured last frame, or -1 before the first measure.
    float Distance() const { return _distance; }
    bool Caught() const { return _failed; }

    void OnFirstFrame() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<SpyDetector>& type);

private:
    Ref<SceneNode> _target;
    float _distance = -1.0f;
    bool _failed = false;
};
