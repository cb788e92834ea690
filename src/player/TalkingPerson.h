#pragma once
// A talk placed in a level: its lines, shown one after another in the dialogue panel, and the
// characters that turn to face the player (or a distraction) while it runs. The panel's button
// ends the talk at once; the index of the line reached is kept for a later StartTalking.
#include <vector>

#include "platform/event/WiredEvent.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "player/Dialogue.h"
#include "player/DialoguesPanel.h"

class TalkingPerson : public Component {
public:
    std::vector<Ref<SceneNode>> participants;
    std::vector<Dialogue> dialogues;
    WiredEvent onTalkingEnd;

    void StartTalking();
    void Distract(SceneNode* talker);
    int CurrentDialogueIndex() const { return _currentDialogueIndex; }

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<TalkingPerson>& type);

private:
    void ShowLine(int index);
    void AdvanceLine();
    void ClaimLineAdvance();
    void EndTalking();
    void MoveMouths(bool talking);
    Routine TurnTowards(Ref<SceneNode> target);

    int _currentDialogueIndex = 0;
    Ref<DialoguesPanel> _dialoguesPanel;
    float _fraction = 0.0f;
    std::vector<Vector3> _targetDirections;
};
