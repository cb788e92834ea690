/*
 * Runs a fight between a fighter and an opponent that walks up and strikes on a timer. StartFight
 * resolves the fighter and resets health and timers, OnFrame moves the opponent and lands its
 * blows, and Attack lands the fighter's. Either side reaching zero health leads to End, which
 * raises one of the two events. The _running flag gates both Attack and OnFrame.
 */
#include "platform/kit/MeleeFight.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/content/FieldCodec.h"
#include "platform/kit/ThirdPersonController.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

namespace {
// Drops height, so distances and headings are measured on the ground plane.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}
}  // namespace

void MeleeFight::OnEnabled() {
    _fighterHealth = _opponentHealth = maxHealth;
    ShowHealth();
}

void MeleeFight::StartFight() {
    // Once End has set _over, further calls do nothing.
    if (_running || _over) return;
    _fighter = fighter.Get();
    if (!_fighter) {
        SceneNode* found = nullptr;
        GetRuntime().Scenes().ForEachNode([&](SceneNode& node) {
            // Without an assigned fighter, the first active node with the tag is taken.
            if (!found && node.ActiveInHierarchy() && node.CompareTag(fighterTag)) found = &node;
        });
        _fighter = found;
    }
    // Returns before any fight state is reset, so the call can be repeated once both sides exist.
    // If both are absent, the warning names the fighter.
    if (!_fighter || !opponent) {
        GetRuntime().GetLog().Warning("MeleeFight on " + Node().Path() + ": no " + (_fighter ? "opponent" : "fighter") +
                                     " to fight");
        return;
    }
    _fighterHealth = _opponentHealth = maxHealth;
    _sinceStrike = 0.0f;
    // Starting at the full cooldown lets the first attack land at once, while the opponent must
    // first wait out its interval.
    _sinceAttack = attackCooldown;
    _running = true;
    if (SceneNode* screen = hud.Get()) screen->SetActive(true);
    ShowHealth();
}

float MeleeFight::Distance() const {
    if (!_fighter || !opponent) return 1e9f;
    return Flat(_fighter->Position() - opponent->Position()).Magnitude();
}

void MeleeFight::Attack() {
    if (!_running) return;
    // Triggered before the cooldown test, so the controller reacts even to a press that cannot
    // hurt.
    if (auto* controller = _fighter->GetComponent<ThirdPersonController>()) controller->TriggerAttack();
    if (_sinceAttack < attackCooldown) return;
    // The cooldown is spent before the reach test, so a swing from too far away costs it as well.
    _sinceAttack = 0.0f;
    if (Distance() > reach) return;
    _opponentHealth = std::max(0.0f, _opponentHealth - attackDamage);
    ShowHealth();
    if (_opponentHealth <= 0.0f) End(true);
}

void MeleeFight::OnFrame() {
    if (!_running) return;
    // Losing either side stops the fight without a winner: no event is raised and _over stays
    // unset, so StartFight may run again.
    if (!_fighter || !opponent || !_fighter->ActiveInHierarchy()) {
        _running = false;
        return;
    }
    float dt = GetRuntime().GetClock().DeltaTime();
    _sinceAttack += dt;
    Vector3 toFighter = Flat(_fighter->Position() - opponent->Position());
    float distance = toFighter.Magnitude();
    // At practically the same spot there is no heading to divide out, so the opponent neither
    // moves nor turns.
    if (distance > 1e-4f) {
        Vector3 heading = toFighter / distance;
        // Stops at 80% of reach and never backs away. With reach 2, speed 3 and dt 0.1, a distance
        // of 5 gives a step of 0.3, while 1.7 gives only 0.1, ending at 1.6.
        float step = std::min(opponentSpeed * dt, std::max(0.0f, distance - reach * 0.8f));
        opponent->SetPosition(opponent->Position() + heading * step);
        opponent->SetRotation(Quaternion::LookRotation(heading));
        distance -= step;
    }
    if (distance > reach) {
        // Leaving reach clears the timer, so a strike needs a full interval spent in reach without
        // a break.
        _sinceStrike = 0.0f;
        return;
    }
    _sinceStrike += dt;
    if (_sinceStrike < opponentAttackInterval) return;
    _sinceStrike = 0.0f;
    _fighterHealth = std::max(0.0f, _fighterHealth - opponentDamage);
    ShowHealth();
    if (_fighterHealth <= 0.0f) End(false);
}

void MeleeFight::ShowHealth() {
    // The floor avoids dividing by zero when maxHealth is 0.
    float full = std::max(maxHealth, 1e-6f);
    if (Image* bar = fighterHealthBar.Get()) bar->SetFillAmount(_fighterHealth / full);
    if (Image* bar = opponentHealthBar.Get()) bar->SetFillAmount(_opponentHealth / full);
}

void MeleeFight::End(bool fighterWon) {
    // The flags are set before the events are raised, so a listener that calls Attack or
    // StartFight finds the fight over.
    _running = false;
    _over = true;
    if (SceneNode* screen = hud.Get()) screen->SetActive(false);
    if (fighterWon) {
        onOpponentDefeated.Invoke();
    } else {
        onFighterDefeated.Invoke();
    }
}

void MeleeFight::Describe(TypeBuilder<MeleeFight>& type) {
    type.Field("fighter", &MeleeFight::fighter)
        .Field("fighterTag", &MeleeFight::fighterTag)
        .Field("opponent", &MeleeFight::opponent)
        .Field("maxHealth", &MeleeFight::maxHealth)
        .Field("attackDamage", &MeleeFight::attackDamage)
        .Field("attackCooldown", &MeleeFight::attackCooldown)
        .Field("opponentDamage", &MeleeFight::opponentDamage)
        .Field("opponentAttackInterval", &MeleeFight::opponentAttackInterval)
        .Field("opponentSpeed", &MeleeFight::opponentSpeed)
        .Field("reach", &MeleeFight::reach)
        .Field("hud", &MeleeFight::hud)
        .Field("fighterHealthBar", &MeleeFight::fighterHealthBar)
        .Field("opponentHealthBar", &MeleeFight::opponentHealthBar)
        .Field("onOpponentDefeated", &MeleeFight::onOpponentDefeated)
        .Field("onFighterDefeated", &MeleeFight::onFighterDefeated)
        .Op("StartFight", &MeleeFight::StartFight)
        .Op("Attack", &MeleeFight::Attack);
}
