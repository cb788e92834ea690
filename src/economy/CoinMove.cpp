/*
 * Moves one coin from a start point to a target in about one second, stepping once per frame.
 * SetCoinsMove stores both ends and starts Fly, which sets position and size together, then
 * reports completion and destroys the node.
 */
#include "economy/CoinMove.h"

#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "economy/WidgetFlight.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "ui/SharedUI.h"

void CoinMove::SetCoinsMove(Vector3 initialPos, SceneNode* target1) {
    onStart.Invoke();
    _target = target1;
    _start = initialPos;
    StartRoutine(Fly());
}

Routine CoinMove::Fly() {
    float time = 0.0f;
    // A widget coin grows through its size, which is what its layout reads.
    RectTransform* rect = Node().GetComponent<RectTransform>();
    // The full size is read before the coin is shrunk, because the later steps scale from it.
    const Vector2 fullSize = rect ? rect->SizeDelta() : Vector2{};
    Node().SetLocalScale(Vector3(0.2f, 0.2f, 0.2f));
    if (rect) rect->SetSizeDelta(fullSize * 0.2f);
    while (time <= 1.0f) {
        time += GetEngine().GetClock().DeltaTime();
        // The last step usually overshoots 1; clamping lands the coin exactly on the target at
        // full size.
        const float c = Mathf::Clamp01(time);
        // The middle key of 0.1 gives a swing of 60 at half time; a directionFactor of -1 mirrors
        // it.
        const float swing = Mathf::Lerp(0.0f, 600.0f, animationCurve.Evaluate(time));
        // Looked up again on each step, so the coin follows a target that moves.
        const Vector3 destination = _target ? FlightPoint(*_target) : _start;
        Vector3 position = _start + (destination - _start) * c;
        position.x += swing * static_cast<float>(directionFactor);
        const float scale = Mathf::Lerp(0.2f, 1.0f, c);
        Node().SetLocalScale(Vector3(scale, scale, scale));
        if (rect) rect->SetSizeDelta(fullSize * scale);
        PlaceAt(Node(), position);
        co_await NextFrame{};
    }
    onComplete.Invoke();
    const bool inPlay = SharedUI::Instance && SharedUI::Instance->GetActiveMenu(GamePrefsHandler::HUD);
    if (!inPlay && SoundController::Instance) SoundController::Instance->PlayBuySound();
    Node().Destroy();
}

// A coin whose flight was cut off never shows again.
void CoinMove::OnDisabled() {
    // If a parent was hidden, the node itself still counts as active; turning it off keeps the
    // coin hidden when the parent returns.
    if (Node().ActiveSelf()) Node().SetActive(false);
}

void CoinMove::Describe(TypeBuilder<CoinMove>& type) {
    type.Field("directionFactor", &CoinMove::directionFactor)
        .Field("onStart", &CoinMove::onStart)
        .Field("onComplete", &CoinMove::onComplete);
}
