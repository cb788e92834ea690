/*
 * Sets up a karate bout around the MeleeFight on the same node and keeps the fighters' poses in
 * step with it. OnFirstFrame builds the current character and hands it to the fight; OnFrame then
 * compares both health values with the remembered ones to see who was struck. The announcement
 * methods are ops for content to call in turn, ShowAnnouncement and then CloseAnnouncementPanel.
 * They share _announcementIndex, which counts the announcements shown so far and decides what
 * closing does.
 */
#include "minigames/KarateMatch.h"

#include "core/GameManager.h"
#include "level/GamePlayManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/kit/MeleeFight.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/TextLabel.h"
#include "player/Controls.h"
#include "ui/GamePlayUIManager.h"

namespace {
Controls* GameplayControls() { return GamePlayUIManager::Instance ? GamePlayUIManager::Instance->controls.Get() : nullptr; }

constexpr float FightFadeSeconds = 0.2f;

Animator* AnimatorOn(SceneNode* fighter) { return fighter ? fighter->GetComponentInChildren<Animator>() : nullptr; }

// A null animator or a state its controller lacks is skipped, so callers can pass on what
// AnimatorOn returned without checking it.
void Pose(Animator* animator, const char* state, float fade = 0.0f) {
    if (animator && animator->HasState(state)) animator->CrossFade(state, fade);
}
}  // namespace

void KarateMatch::OnFirstFrame() {
    if (Controls* controls = GameplayControls(); controls && controls->GetCameraTouchpad()) {
        controls->GetCameraTouchpad()->Node().SetActive(false);
    }
    if (SceneNode* screen = canvas.Get()) screen->SetActive(true);
    int number = GameManager::Instance ? GameManager::Instance->CurrentPlayerNumber : 0;
    // The number indexes a list authored in content, so it is checked first: with three templates,
    // 0 to 2 pass. On failure _player stays empty and the fight's fighter is left as it was.
    if (number < 0 || number >= static_cast<int>(characterTemplates.size())) {
        GetEngine().GetLog().Error("KarateMatch on " + Node().Path() + ": no characterTemplates[" +
                                   std::to_string(number) + "]");
        return;
    }
    _player = GetEngine().Content().Instantiate(characterTemplates[static_cast<size_t>(number)], nullptr);
    if (SceneNode* player = _player.Get(); player && playerPos) {
        player->SetPosition(playerPos->Position());
        player->SetRotation(playerPos->Rotation());
        player->SetActive(true);
    }
    // By node: a carried thing keeps the player's tag, so a search by tag may find it first.
    if (auto* fight = Node().GetComponent<MeleeFight>()) fight->fighter = _player.Get();
}

void KarateMatch::OnFrame() { PoseFighters(); }

void KarateMatch::PoseFighters() {
    MeleeFight* fight = GetComponent<MeleeFight>();
    if (!fight) return;
    Animator* fighter = AnimatorOn(fight->Fighter());
    Animator* opponent = AnimatorOn(fight->opponent.Get());
    // The first running frame only records the health values and sets the stance; without that
    // starting point the first comparison would use 0 or the previous bout's values.
    if (!_fightPosed) {
        if (!fight->Running()) return;
        _fightPosed = true;
        _fighterHealth = fight->FighterHealth();
        _opponentHealth = fight->OpponentHealth();
        Pose(fighter, "KarateStance", FightFadeSeconds);
        Pose(opponent, "KarateStance", FightFadeSeconds);
        return;
    }
    // Both comparisons must come before the stored values are refreshed below. If both fighters
    // lost health in one frame, the second block asks last: the opponent punches and the fighter
    // flinches.
    if (fight->OpponentHealth() < _opponentHealth) {
        Pose(fighter, "Punch");
        Pose(opponent, "Hit");
    }
    if (fight->FighterHealth() < _fighterHealth) {
        Pose(opponent, "Punch");
        Pose(fighter, "Hit");
    }
    _fighterHealth = fight->FighterHealth();
    _opponentHealth = fight->OpponentHealth();
    // Tested after the blows, so the frame that ends the fight asks for Punch and Hit first and
    // for Fall and Idle last. Clearing _fightPosed lets another bout begin with a fresh stance.
    if (fight->Running()) return;
    _fightPosed = false;
    // The opponent's health alone decides: at 0 the fighter won, while a fight that stops with the
    // opponent at 5 makes the fighter fall.
    bool fighterWon = _opponentHealth <= 0.0f;
    Pose(fighterWon ? opponent : fighter, "Fall");
    Pose(fighterWon ? fighter : opponent, "Idle", FightFadeSeconds);
}

void KarateMatch::ShowAnnouncement() {
    SceneNode* panel = announcementPanel.Get();
    if (!panel) return;
    if (_announcementIndex == 1 && GamePlayManager::Instance) GamePlayManager::Instance->SetGameToPlay(3);
    if (_announcementIndex >= static_cast<int>(announcements.size())) {
        GetEngine().GetLog().Warning("KarateMatch on " + Node().Path() + ": no announcement " +
                                     std::to_string(_announcementIndex));
        return;
    }
    const Announcement& announcement = announcements[static_cast<size_t>(_announcementIndex)];
    TextLabel* label = panel->ChildCount() > 0 ? panel->Child(0)->GetComponent<TextLabel>() : nullptr;
    if (label) label->SetText(announcement.announcementText);
    // The clip is only set here; starting it is left to PlaySound.
    if (auto* source = panel->GetComponent<AudioSource>()) source->SetClip(announcement.announcementSound.Get());
    panel->SetActive(true);
    // Advances only after a successful show, so a missing panel or entry leaves the index
    // unchanged.
    ++_announcementIndex;
}

void KarateMatch::PlaySound() {
    if (SceneNode* panel = announcementPanel.Get()) {
        if (auto* source = panel->GetComponent<AudioSource>()) source->Play();
    }
}

void KarateMatch::CloseAnnouncementPanel() {
    Controls* controls = GameplayControls();
    // The index is already past the announcement on screen: closing the first sees 1 and turns the
    // melee HUD on, closing the second sees 2 and brings up fightCompletePopup.
    if (_announcementIndex > 1) {
        if (controls) controls->EnableMeleeHud(false);
        if (GamePlayUIManager::Instance) GamePlayUIManager::Instance->HideAll();
        if (SceneNode* popup = fightCompletePopup.Get()) popup->SetActive(true);
    } else if (controls) {
        controls->EnableMeleeHud(true);
    }
    if (SceneNode* panel = announcementPanel.Get()) panel->SetActive(false);
}

void KarateMatch::DisablePlayer() {
    if (SceneNode* player = _player.Get()) player->SetActive(false);
}

void KarateMatch::Announcement::Describe(TypeBuilder<Announcement>& type) {
    type.Field("announcementText", &Announcement::announcementText)
        .Field("announcementSound", &Announcement::announcementSound);
}

void KarateMatch::Describe(TypeBuilder<KarateMatch>& type) {
    type.Field("playerPos", &KarateMatch::playerPos)
        .Field("characterTemplates", &KarateMatch::characterTemplates)
        .Field("canvas", &KarateMatch::canvas)
        .Field("meleeHud", &KarateMatch::meleeHud)
        .Field("fightCompletePopup", &KarateMatch::fightCompletePopup)
        .Field("announcementPanel", &KarateMatch::announcementPanel)
        .Field("announcements", &KarateMatch::announcements)
        .Op("ShowAnnouncement", &KarateMatch::ShowAnnouncement)
        .Op("CloseAnnouncementPanel", &KarateMatch::CloseAnnouncementPanel)
        .Op("PlaySound", &KarateMatch::PlaySound)
        .Op("DisablePlayer", &KarateMatch::DisablePlayer);
}
