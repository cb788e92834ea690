/*
 * Plays two routines side by side for a coin change: LabelFlight moves this node along a curve and
 * CoinBurst spawns the flying coins. ShowCurrencyEffect flies to finalTransform and updates the
 * balance as the flight starts; ShowCurrencyEffectAtoB takes its own target and touches the
 * balance only if UpdateCoins is set. LabelFlight switches the node off at the end, so both entry
 * points switch it on first.
 */
#include "economy/MovableTextEffect.h"

#include <algorithm>
#include <cstdlib>

#include "core/GamePrefsHandler.h"
#include "economy/CoinMove.h"
#include "economy/CurrencyCounter.h"
#include "economy/WidgetFlight.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/kit/Tween.h"
#include "platform/math/Mathf.h"
#include "ui/SharedUI.h"

namespace {
constexpr int MaxCoins = 6;
}

void MovableTextEffect::OnEnabled() { Tween::KillAll(Node()); }

void MovableTextEffect::ShowCurrencyEffect(Vector3 startPosition, int currencyAmount) {
    Node().SetActive(true);
    StartRoutine(LabelFlight(startPosition, finalTransform, currencyAmount, true, false));
    StartRoutine(CoinBurst(startPosition, finalTransform, currencyAmount));
}

void MovableTextEffect::ShowCurrencyEffectAtoB(Vector3 startPosition, SceneNode* finalObj, int coins, bool UpdateCoins) {
    if (TextLabel* label = text.Get()) label->SetText(std::to_string(coins));
    Node().SetActive(true);
    StartRoutine(LabelFlight(startPosition, Ref<SceneNode>(finalObj), coins, false, UpdateCoins));
    StartRoutine(CoinBurst(startPosition, Ref<SceneNode>(finalObj), coins));
}

Routine MovableTextEffect::LabelFlight(Vector3 start, Ref<SceneNode> destination, int amount, bool addAtStart,
                                       bool addOnTheWay) {
    co_await NextFrame{};
    const float duration = 1.0f;
    float t = 0.0f;
    bool added = false;
    PlaceAt(Node(), start);
    if (addAtStart && CurrencyCounter::Instance) CurrencyCounter::Instance->UpdateCurrency(amount, 1.0f);
    while (t < 1.0f) {
        // The added flag keeps later frames past 0.3 from adding the amount again.
        if (addOnTheWay && !added && t > 0.3f) {
            added = true;
            if (CurrencyCounter::Instance) CurrencyCounter::Instance->UpdateCurrency(amount);
        }
        // Looked up every frame, so the label follows a target that moves; if the target is gone,
        // it heads back to the start point.
        const Vector3 target = destination ? FlightPoint(*destination) : start;
        // Clamp01 keeps the label between start and target even where the curve overshoots.
        PlaceAt(Node(), start + (target - start) * Mathf::Clamp01(movementCurve.Evaluate(t / duration)));
        t += GetEngine().GetClock().DeltaTime() / duration;
        co_await NextFrame{};
    }
    Node().SetActive(false);
}

Routine MovableTextEffect::CoinBurst(Vector3 start, Ref<SceneNode> destination, int amount) {
    co_await NextFrame{};
    // One coin per unit, up to six: 4 gives 4, -3 gives 3, 250 gives 6 and 0 gives none.
    const int count = std::min(std::abs(amount), MaxCoins);
    for (int i = 0; i < count; ++i) {
        SceneNode* coin = GetEngine().Content().Instantiate(coinTemplate, parent.Get());
        if (coin) {
            coin->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
            // Coins that fly during play stay silent.
            if (SharedUI::Instance && SharedUI::Instance->GetActiveMenu(GamePrefsHandler::HUD)) {
                if (AudioSource* sound = coin->GetComponent<AudioSource>()) sound->SetVolume(0.0f);
            }
            if (CoinMove* move = coin->GetComponent<CoinMove>()) move->SetCoinsMove(start, destination.Get());
        }
        // The wait also runs when no coin could be made, so a full burst takes about 0.6 seconds.
        co_await Seconds(0.1f);
    }
}

void MovableTextEffect::Describe(TypeBuilder<MovableTextEffect>& type) {
    type.Field("text", &MovableTextEffect::text)
        .Field("finalTransform", &MovableTextEffect::finalTransform)
        .Field("parent", &MovableTextEffect::parent)
        .Field("coinTemplate", &MovableTextEffect::coinTemplate);
}
