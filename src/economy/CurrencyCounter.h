#pragma once
// The coins wallet on the coins bar. Every change is saved at once (never below 0 through rewards,
// and saturating at the largest int instead of overflowing); the counting and flying coins that
// follow are presentation only.
#include "platform/engine/InstanceSlot.h"
#include "platform/kit/TweenMove.h"
#include "platform/math/Vector2.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/TextLabel.h"

class MovableTextEffect;

class CurrencyCounter : public Component {
public:
    static constexpr InstanceSlot<CurrencyCounter> Instance{};

    Ref<TextLabel> coinsText;
    Ref<TweenMove> tween;
    Ref<MovableTextEffect> effect;
    Vector2 positionWithoutBanner{0.0f, 0.0f};
    Vector2 positionWithBanner{0.0f, 0.0f};
    Ref<SceneNode> StartPosition;

    void CurrencyReward(int amount);
    // Pays through the counter in the scene; nothing when there is none.
    static void Reward(int amount);
    void UpdateCurrency(int amount);
    void UpdateCurrency(int amount, float delay);
    void CurrencyDeduction(int coins);
    void SetPosition();
    void CurrencyRegisterSound();
    void ExitButton();
    void Setting();
    void tweenOnUpdateCallBackCurrency(int newValue);

    // old + amount without overflow, in either direction.
    static int SaturatingAdd(int old, int amount);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<CurrencyCounter>& type);

private:
    void Show(int value);

    int _number = 0;
};
