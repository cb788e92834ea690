#pragma once
// The single full-screen black fader of scene and cut-scene transitions.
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

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<ImageFader>& type);

private:
    void SetAlpha(float alpha);
    Routine FadeInRoutine();
    Routine FadeOutRoutine();
    Routine FadeInOutRoutine(float delay);
};
