#include "player/ImageFader.h"

#include "platform/engine/Engine.h"

void ImageFader::OnCreated() { Instance.Activate(this); }

void ImageFader::OnDestroyed() {
    Instance.Release(this);
}

void ImageFader::OnFirstFrame() { FadeOut(); }

void ImageFader::SetAlpha(float alpha) {
    if (Image* image = img.Get()) image->SetColor(Color(0.0f, 0.0f, 0.0f, alpha));
}

void ImageFader::FadeIn() {
    Node().SetActive(true);
    StartRoutine(FadeInRoutine());
}

void ImageFader::FadeOut() {
    Node().SetActive(true);
    StartRoutine(FadeOutRoutine());
}

void ImageFader::FadeInOut(float delay) {
    Node().SetActive(true);
    StartRoutine(FadeInOutRoutine(delay));
}

Routine ImageFader::FadeInRoutine() {
    float a = 0.0f;
    do {
        SetAlpha(a);
        co_await NextFrame{};
        a += fadeRate * GetEngine().GetClock().DeltaTime();
    } while (a <= 1.0f);
}

Routine ImageFader::FadeOutRoutine() {
    float a = 1.0f;
    do {
        SetAlpha(a);
        co_await NextFrame{};
        a -= fadeRate * GetEngine().GetClock().DeltaTime();
    } while (a >= 0.0f);
    co_await Seconds(1.0f);
    Node().SetActive(false);
}

Routine ImageFader::FadeInOutRoutine(float delay) {
    co_await FadeInRoutine();
    SetAlpha(1.0f);
    co_await Seconds(delay);
    float a = 1.0f;
    do {
        SetAlpha(a);
        co_await NextFrame{};
        a -= fadeRate * GetEngine().GetClock().DeltaTime();
    } while (a >= 0.0f);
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
