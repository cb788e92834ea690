#pragma once
// Frames the karate fight: places the current character in the ring, shows the numbered
// announcements with their sounds, switches the fight controls on when the first one closes and,
// with the second, marks the level's game complete and (when it closes) shows the fight-complete
// screen. The fight itself is the melee kit's; the match poses the two fighters as it goes: the
// karate stance while it runs, a punch for a blow that lands and a flinch for the one it lands on,
// a fall for the loser at the end while the winner stands at ease ("KarateStance", "Punch", "Hit",
// "Fall", "Idle": each played where the fighter's controller has it).
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

template <class T> class TypeBuilder;

class KarateMatch : public Component {
public:
    struct Announcement {
        std::string announcementText;
        Ref<AudioClip> announcementSound;

        static void Describe(TypeBuilder<Announcement>& type);
    };

    Ref<SceneNode> playerPos;
    std::vector<std::string> characterTemplates;  // by character number
    Ref<SceneNode> canvas;
    Ref<SceneNode> meleeHud;
    Ref<SceneNode> fightCompletePopup;
    Ref<SceneNode> announcementPanel;  // with a sound source; its first child holds the text label
    std::vector<Announcement> announcements;

    void ShowAnnouncement();
    void CloseAnnouncementPanel();
    void PlaySound();
    void DisablePlayer();

    int AnnouncementIndex() const { return _announcementIndex; }
    SceneNode* Player() const { return _player.Get(); }

    void OnFirstFrame() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<KarateMatch>& type);

private:
    void PoseFighters();

    Ref<SceneNode> _player;
    int _announcementIndex = 0;
    bool _fightPosed = false;  // the fighters were put in their stance
    float _fighterHealth = 0.0f, _opponentHealth = 0.0f;
};
