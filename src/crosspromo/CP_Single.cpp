/*
 * Fills the tile when it is activated and pulses it between two scales afterwards. OnFirstFrame
 * records the authored scale and derives the larger one, and OnPhysicsStep blends between them;
 * until then both are one.
 */
#include "crosspromo/CP_Single.h"

#include <algorithm>
#include <cmath>

#include "crosspromo/CPFallback.h"
#include "crosspromo/CPHandler.h"
#include "crosspromo/StoreLink.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneNode.h"

void CP_Single::OnEnabled() {
    // Without a handler the tile keeps its authored look and _bundleID, and no fallback is tried.
    if (!CPHandler::Instance) return;
    Engine& engine = GetEngine();
    _cpDownloadData = CPHandler::Instance->GetCrossPromotion();
    if (!_cpDownloadData) {
        Debug::Log("Backup CP");
        const std::string& running = engine.App().Identifier();
        if (CPFallback::IsValid(backupCP, running)) {
            Show(CPFallback::Choose(backupCP, running, CPHandler::DrawsOf(engine)));
        } else {
            Node().SetActive(false);
        }
        return;
    }
    Debug::Log("Downloaded CP");
    Show(*_cpDownloadData);
}

void CP_Single::Show(const CPDownloadData& entry) {
    if (Image* image = cpImage.Get()) image->SetSprite(isSmallCP ? entry.smallCP.Get() : entry.largeCP.Get());
    if (TextLabel* label = gameNameText.Get()) label->SetText(entry.gameName);
    _bundleID = entry.bundleID;
}

void CP_Single::OnFirstFrame() {
    if (RectTransform* target = ad.Get()) _startScale = target->Node().LocalScale();
    // The growth is added, not multiplied: a scale of 1 swells to 1.2, and 0.5 to 0.7.
    _targetScale = _startScale + Vector3{0.2f, 0.2f, 0.0f};
}

void CP_Single::OnPhysicsStep() {
    RectTransform* target = ad.Get();
    if (!target) return;
    // Time runs through a sawtooth of length 2 that is folded into 0 to 1 and back. At speed 20
    // and 0.07 s the phase is 1.4, so t is 0.6; a full pulse takes 0.1 s.
    float phase = std::fmod(animationSpeed * static_cast<float>(GetEngine().GetClock().Time()), 2.0f);
    // fmod keeps the sign, so a negative speed needs this shift: -0.5 becomes 1.5.
    if (phase < 0) phase += 2.0f;
    float t = phase > 1.0f ? 2.0f - phase : phase;
    // Clamped so that a curve that overshoots cannot push the size past either end.
    float k = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
    target->Node().SetLocalScale(_startScale + (_targetScale - _startScale) * k);
}

void CP_Single::OnSingleCPClick() { StoreLink::OpenAndReport(GetEngine(), _bundleID, "Single_CP:"); }

void CP_Single::Describe(TypeBuilder<CP_Single>& type) {
    type.Field("isSmallCP", &CP_Single::isSmallCP)
        .Field("cpImage", &CP_Single::cpImage)
        .Field("gameNameText", &CP_Single::gameNameText)
        .Field("_bundleID", &CP_Single::_bundleID)
        .Field("ad", &CP_Single::ad)
        .Field("animationSpeed", &CP_Single::animationSpeed)
        .Field("curve", &CP_Single::curve)
        .Field("backupCP", &CP_Single::backupCP)
        .Op("OnSingleCPClick", &CP_Single::OnSingleCPClick);
}
