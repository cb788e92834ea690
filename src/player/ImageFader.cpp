/*
 * Darkens and clears the screen by changing one image's alpha in coroutines. Each public fade
 * reads the current alpha, activates the node and hands its routine to Start, which stops the one
 * before. Fades that end clear switch the node off a second later, while FadeIn leaves it on.
 */
#include "player/ImageFader.h"

#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneNode.h"

void ImageFader::OnCreated() { Instance.Activate(this); }

void ImageFader::OnDestroyed() {
    Instance.Release(this);
}

// The scene starts as authored, dark, and fades in.
void ImageFader::OnFirstFrame() { FadeOut(); }

float ImageFader::Alpha() const {
    const Image* image = img.Get();
    return image && image->IsActiveAndEnabled() ? image->GetColor().a : 0.0f;
}

void ImageFader::SetAlpha(float alpha) {
    if (Image* image = img.Get()) image->SetColor(Color(0.0f, 0.0f, 0.0f, alpha));
}

void ImageFader::Start(Routine fade) {
    // Two fades left running would both write the alpha each frame.
    StopRoutine(_fade);
    _fade = StartRoutine(std::move(fade));
}

void ImageFader::FadeIn() {
    // Read before the node is activated: a hidden fader counts as 0, but once active it would
    // report whatever alpha its image still holds.
    float from = Alpha();
    Node().SetActive(true);
    Start(FadeInRoutine(from));
}

void ImageFader::FadeOut() {
    float from = Alpha();
    Node().SetActive(true);
    Start(FadeOutRoutine(from));
}

void ImageFader::FadeInOut(float delay) {
    float from = Alpha();
    Node().SetActive(true);
    Start(FadeInOutRoutine(from, delay));
}

Routine ImageFader::FadeInRoutine(float from) {
    float a = from;
    do {
        // The starting alpha is drawn for one frame before time is added. At a fadeRate of 1,
        // going from 0.4 to dark takes about 0.6 seconds.
        SetAlpha(a);
        co_await NextFrame{};
        a += fadeRate * GetEngine().GetClock().DeltaTime();
    } while (a <= 1.0f);
}

Routine ImageFader::FadeOutRoutine(float from) {
    float a = from;
    do {
        SetAlpha(a);
        co_await NextFrame{};
        a -= fadeRate * GetEngine().GetClock().DeltaTime();
    } while (a >= 0.0f);
    co_await Seconds(1.0f);
    // A fade asked for during the wait stops this routine, so the node is not switched off beneath
    // it.
    Node().SetActive(false);
}

Routine ImageFader::FadeInOutRoutine(float from, float delay) {
    co_await FadeInRoutine(from);
    // The loop ends once the alpha would pass 1, without drawing that value, so full black is set
    // here before the hold.
    SetAlpha(1.0f);
    co_await Seconds(delay);
    float a = 1.0f;
    do {
        SetAlpha(a);
        co_await NextFrame{};
        a -= fadeRate * GetEngine().GetClock().DeltaTime();
    } while (a >= 0.0f);
    // Likewise the last value drawn can be just above 0, so it is cleared for the remaining
    // second.
    SetAlpha(0.0f);
    co_await Seconds(1.0f);
    Node().SetActive(false);
}

void ImageFader::Describe(TypeBuilder<ImageFader>& type) {
    type.Field("img", &ImageFader::img)
        .Field("fadeRate", &ImageFader::fadeRate)
        .Op("FadeIn", &ImageFader::FadeIn)
        .Op("FadeOut", &ImageFader::FadeOut)
        .Op("FadeInOut", &ImageFader::FadeInOut);
}
