#pragma once
// A small melee fight: a fighter (the player's character) against an opponent that walks up to it
// and strikes on a timer. Both start at `maxHealth`, shown as the fill of their bars.
//
// StartFight() begins it, once (the fighter is `fighter`, or else the first active node tagged
// `fighterTag` at that moment). Attack() is the HUD's attack button: the fighter's controller hears
// it, and the opponent loses `attackDamage` when within `reach`, at most once per `attackCooldown`.
// While running, every frame the opponent walks toward the fighter (stopping just inside reach)
// and, in reach, strikes every `opponentAttackInterval` seconds for `opponentDamage`. The first
// side to reach 0 ends the fight: onOpponentDefeated or onFighterDefeated is invoked once.
#include <string>

#include "platform/event/WiredEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Image.h"

template <class T> class TypeBuilder;

class MeleeFight : public Component {
public:
    Ref<SceneNode> fighter;
    std::string fighterTag = "Player";
    Ref<SceneNode> opponent;
    float maxHealth = 100.0f;
    float attackDamage = 20.0f;
    float attackCooldown = 0.3f;
    float opponentDamage = 8.0f;
    float opponentAttackInterval = 1.5f;
    float opponentSpeed = 1.5f;
    float reach = 1.5f;
    Ref<SceneNode> hud;  // the attack button and the bars, shown while the fight runs
    Ref<Image> fighterHealthBar;
    Ref<Image> opponentHealthBar;
    WiredEvent onOpponentDefeated;
    WiredEvent onFighterDefeated;

    void StartFight();
    void Attack();

    bool Running() const { return _running; }
    float FighterHealth() const { return _fighterHealth; }
    float OpponentHealth() const { return _opponentHealth; }
    SceneNode* Fighter() const { return _fighter.Get(); }
    // Ground distance between the two; a large value when either is missing.
    float Distance() const;

    void OnEnabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<MeleeFight>& type);

private:
    void ShowHealth();
    void End(bool fighterWon);

    Ref<SceneNode> _fighter;
    float _fighterHealth = 0.0f;
    float _opponentHealth = 0.0f;
    float _sinceStrike = 0.0f;
    float _sinceAttack = 0.0f;
    bool _running = false;
    bool _over = false;
};
