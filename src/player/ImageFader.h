#pragma once
// The single full-screen black fader of scene and cut-scene transitions. One fade runs at a time: a
// new fade takes over from the one running and starts from the darkness the screen shows, so no
// frame is drawn darker (or lighter) than a fade leads to. A fader that is not showing is clear.
#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

class ImageFader : public Component {
public:
    static constexpr InstanceSlot<ImageFader> Instance{};

    Ref<Image> img;
    float fadeRate = 1.0f;  // alpha per second

    void FadeIn();
    void FadeOut();
    void FadeInOut(float delay);
    // The darkness drawn now: 0 when the fader is not showing.
    float Alpha() const;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<ImageFader>& type);

private:
    void SetAlpha(float alpha);
    void Start(Routine fade);
    Routine FadeInRoutine(float from);
    Routine FadeOutRoutine(float from);
    Routine FadeInOutRoutine(float from, float delay);

    RoutineHandle _fade;
};
