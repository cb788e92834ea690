#pragma once
// The reward effect: a label floats from a start point to the coins bar while up to six coins fly
// there one after another.
#include <string>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/TextLabel.h"

class MovableTextEffect : public Component {
public:
    Ref<TextLabel> text;
    Ref<SceneNode> finalTransform;
    Ref<SceneNode> parent;
    // Curves are not authored content yet; these are the bar's shapes.
    AnimationCurve movementCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    std::string coinTemplate;  // template path of one flying coin

    void ShowCurrencyEffect(Vector3 startPosition, int currencyAmount);
    void ShowCurrencyEffectAtoB(Vector3 startPosition, SceneNode* finalObj, int coins, bool UpdateCoins);

    void OnEnabled() override;

    static void Describe(TypeBuilder<MovableTextEffect>& type);

private:
    Routine LabelFlight(Vector3 start, Ref<SceneNode> destination, int amount, bool addAtStart, bool addOnTheWay);
    Routine CoinBurst(Vector3 start, Ref<SceneNode> destination, int amount);
};
