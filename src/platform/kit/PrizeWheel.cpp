/*
 * The result is settled when a round starts and the motion only plays it out. StartRound draws the
 * winner and works out the start and end angles; OnFrame eases _angle between them and has Layout
 * move the slots; Stop gives the reward, then invokes onSpinStop. _angle carries over between
 * rounds, so a new spin starts from where the last one rested.
 */
#include "platform/kit/PrizeWheel.h"

#include <cmath>
#include <numbers>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/content/FieldCodec.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/RectTransform.h"

// Walks the running sum until it passes the draw. With weights 1, 0, 3 the total is 4: a draw of
// 0.5 gives index 0, and a draw of 2 passes sum 1 and gives index 2.
int PrizeWheel::PickWeighted(const std::vector<float>& weights, Random& random) {
    float total = 0.0f;
    for (float w : weights) total += std::max(w, 0.0f);
    // Written as a negation so that a NaN total is refused too.
    if (!(total > 0.0f)) return -1;
    float draw = random.Range(0.0f, total);
    int last = -1;
    float sum = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0.0f) continue;
        last = static_cast<int>(i);
        sum += weights[i];
        if (draw < sum) return last;
    }
    return last;  // draw == total
}

void PrizeWheel::OnEnabled() {
    _roundPlayed = false;
    _spinning = false;
    _winner = nullptr;
    Layout();
}

bool PrizeWheel::StartRound() {
    if (_spinning || _roundPlayed) return false;
    std::vector<float> weights;
    // A missing slot still adds a weight of 0, which keeps the picked index valid for `slots`.
    for (const auto& slot : slots) weights.push_back(slot.Get() ? slot->weight : 0.0f);
    int pick = PickWeighted(weights, GetRuntime().GetRandom());
    if (pick < 0) {
        Debug::LogWarning("Prize wheel '" + Node().Path() + "' has no slot that can win; no spin");
        return false;
    }
    const float step = 360.0f / static_cast<float>(slots.size());
    // Slot `pick` sits at _angle + pick * step; turn clockwise until it rests at the pointer.
    float rest = std::fmod(_angle + static_cast<float>(pick) * step - pointerAngle, 360.0f);
    // fmod keeps the sign of its first argument, and a negative rest would turn the wheel the
    // wrong way.
    if (rest < 0.0f) rest += 360.0f;
    _fromAngle = _angle;
    // Four slots, pick 1, angle and pointer 0, turns 4: rest is 90 and the end is -1530, where
    // slot 1 sits at -1440, a whole number of turns.
    _toAngle = _angle - rest - 360.0f * static_cast<float>(std::max(turns, 0));
    _elapsed = 0.0f;
    _winner = slots[static_cast<size_t>(pick)].Get();
    _spinning = true;
    _roundPlayed = true;
    return true;
}

void PrizeWheel::OnFrame() {
    if (!_spinning) return;
    _elapsed += GetRuntime().GetClock().DeltaTime();
    float t = spinSeconds > 0.0f ? std::min(_elapsed / spinSeconds, 1.0f) : 1.0f;
    // Cubic ease-out: halfway through the time, 0.875 of the way is done.
    float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    _angle = _fromAngle + (_toAngle - _fromAngle) * eased;
    Layout();
    if (t >= 1.0f) Stop();
}

// _spinning is cleared first, so a listener that allows another round can start it from
// onSpinStop. The angle is cut to under one turn, -1530 becoming -90, so it does not grow over
// rounds.
void PrizeWheel::Stop() {
    _spinning = false;
    _angle = std::fmod(_toAngle, 360.0f);
    Layout();
    if (PrizeWheelSlot* winner = _winner.Get()) winner->GiveReward();
    onSpinStop.Invoke();
}

void PrizeWheel::Layout() {
    if (slots.empty()) return;
    const float step = 360.0f / static_cast<float>(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        PrizeWheelSlot* slot = slots[i].Get();
        // A missing slot leaves its gap, since positions follow the index.
        if (!slot) continue;
        RectTransform* rect = slot->GetComponent<RectTransform>();
        if (!rect) continue;
        float radians = (_angle + static_cast<float>(i) * step) * std::numbers::pi_v<float> / 180.0f;
        rect->SetAnchoredPosition(Vector2{radius * std::cos(radians), radius * std::sin(radians)});
    }
}

void PrizeWheel::Describe(TypeBuilder<PrizeWheel>& type) {
    type.Field("slots", &PrizeWheel::slots)
        .Field("radius", &PrizeWheel::radius)
        .Field("pointerAngle", &PrizeWheel::pointerAngle)
        .Field("spinSeconds", &PrizeWheel::spinSeconds)
        .Field("turns", &PrizeWheel::turns)
        .Field("onSpinStop", &PrizeWheel::onSpinStop)
        .Op("StartRound", &PrizeWheel::Spin)
        .Op("Spin", &PrizeWheel::Spin);
}
