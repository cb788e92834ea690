#pragma once
// The dance timing contest: a cursor sweeps over a bar of zones tagged "Goal", "Good" and "Poor";
// a press of the dance button is graded by the zone under the cursor (or the next one it enters),
// the grade's picture shows and the progress bar fills by the grade's value. The end of the grade
// display calls CheckProgress: a full bar completes the contest (onCompletion), otherwise the
// button is live again.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "player/CollisionDetection.h"
#include "platform/base/Signal.h"
#include "platform/event/WiredEvent.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/render/Sprite.h"

template <class T> class TypeBuilder;

class DanceCompetition : public Component {
public:
    struct DanceGoal {
        float scoreValue = 0.0f;  // added to the bar's fill; 1 is full
        Ref<Sprite> statusSprite;

        static void Describe(TypeBuilder<DanceGoal>& type);
    };
    // Called with the tag of the zone under the cursor.
    using DetectionCallBack = Signal<std::string>;

    Ref<SceneNode> canvas;
    Ref<CollisionDetection> cursor;
    Ref<Button> danceButton;  // its parent is the button panel
    Ref<Image> statusImage;
    Ref<Image> progressBar;
    std::vector<Ref<Animator>> participants;
    std::vector<DanceGoal> danceGoals;  // 0 "Goal", 1 "Good", 2 "Poor"
    DetectionCallBack onCollisionDetection;
    WiredEvent onCompletion;

    void LetsDance();
    void DanceBtnClicked();
    void CheckProgress();
    void SetParticipant(Animator* animator);
    // Content's form: the animator on that node or below it.
    void SetParticipantOf(SceneNode* node);

    bool WaitingForZone() const { return _detectionBool; }
    float Fill() const;
    // Tag of the last grade, empty before the first.
    const std::string& LastGrade() const { return _lastGrade; }
    bool Completed() const { return _completed; }

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<DanceCompetition>& type);

private:
    void OnZone(std::string tag);
    void Grade(size_t goal, const std::string& tag);

    bool _detectionBool = false;
    bool _completed = false;
    std::string _lastGrade;
};
