/*
 * Grades timed button presses and fills a progress bar. DanceBtnClicked arms _detectionBool, the
 * next zone tag to reach OnZone uses it up, and Grade adds the score and shows the status image.
 * The button then stays locked until CheckProgress is called, which hides the image and either
 * unlocks the button for another round or finishes the game. CheckProgress is not called from this
 * code but is registered as an operation.
 */
#include "minigames/DanceCompetition.h"

#include <algorithm>

#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"

void DanceCompetition::OnFirstFrame() {
    onCollisionDetection.Subscribe(this, &DanceCompetition::OnZone);
    if (SceneNode* screen = canvas.Get()) screen->SetActive(true);
}

void DanceCompetition::LetsDance() {
    // Only the first two participants dance, and one whose animator lacks the "Dance" state is
    // skipped.
    for (size_t i = 0; i < participants.size() && i < 2; ++i) {
        if (Animator* dancer = participants[i].Get(); dancer && dancer->HasState("Dance")) dancer->Play("Dance");
    }
    if (Button* button = danceButton.Get(); button && button->Node().Parent()) button->Node().Parent()->SetActive(true);
}

void DanceCompetition::DanceBtnClicked() {
    _detectionBool = true;
    if (Button* button = danceButton.Get()) button->SetInteractable(false);
}

void DanceCompetition::OnZone(std::string tag) {
    // Zone events that arrive without a press are ignored. Clearing the flag before grading means
    // one press earns at most one grade, even if further zones follow.
    if (!_detectionBool) return;
    _detectionBool = false;
    // The tag picks the entry in danceGoals by position: "Goal" 0, "Good" 1, "Poor" 2, so the
    // authored list must keep that order.
    if (tag == "Goal") {
        Grade(0, tag);
    } else if (tag == "Good") {
        Grade(1, tag);
    } else if (tag == "Poor") {
        Grade(2, tag);
    }
}

void DanceCompetition::Grade(size_t goal, const std::string& tag) {
    if (goal >= danceGoals.size()) {
        GetEngine().GetLog().Error("DanceCompetition on " + Node().Path() + ": no danceGoals[" + std::to_string(goal) +
                                   "] for \"" + tag + "\"");
        // With no entry there is no grade to show, so the button is unlocked here to let the
        // player press again.
        if (Button* button = danceButton.Get()) button->SetInteractable(true);
        return;
    }
    _lastGrade = tag;
    const DanceGoal& grade = danceGoals[goal];
    if (Image* image = statusImage.Get()) image->SetSprite(grade.statusSprite.Get());
    // Capped at a full bar: 0.9 plus a score of 0.25 gives 1.0, which CheckProgress takes as
    // finished.
    if (Image* bar = progressBar.Get()) bar->SetFillAmount(std::min(1.0f, bar->FillAmount() + grade.scoreValue));
    if (Image* image = statusImage.Get()) image->Node().SetActive(true);
}

// Without a bar the fill reads 0, so the game cannot complete.
float DanceCompetition::Fill() const {
    Image* bar = progressBar.Get();
    return bar ? bar->FillAmount() : 0.0f;
}

void DanceCompetition::CheckProgress() {
    if (_completed) return;
    if (Image* image = statusImage.Get()) image->Node().SetActive(false);
    if (Fill() >= 1.0f) {
        // Set before the event is raised, so a listener that calls CheckProgress again cannot
        // raise onCompletion twice.
        _completed = true;
        if (SceneNode* screen = canvas.Get()) screen->SetActive(false);
        onCompletion.Invoke();
        // The node is switched off last, after the listeners have been told.
        Node().SetActive(false);
        return;
    }
    if (Button* button = danceButton.Get()) button->SetInteractable(true);
}

void DanceCompetition::SetParticipant(Animator* animator) {
    // Appends without replacing or checking for duplicates, so the order of calls decides which
    // two LetsDance uses.
    if (animator) participants.emplace_back(animator);
}

void DanceCompetition::SetParticipantOf(SceneNode* node) {
    if (node) SetParticipant(node->GetComponentInChildren<Animator>(true));
}

void DanceCompetition::DanceGoal::Describe(TypeBuilder<DanceGoal>& type) {
    type.Field("scoreValue", &DanceGoal::scoreValue).Field("statusSprite", &DanceGoal::statusSprite);
}

// The "SetParticipant" operation is bound to SetParticipantOf, so it takes a node and finds the
// animator beneath it.
void DanceCompetition::Describe(TypeBuilder<DanceCompetition>& type) {
    type.Field("canvas", &DanceCompetition::canvas)
        .Field("cursor", &DanceCompetition::cursor)
        .Field("danceButton", &DanceCompetition::danceButton)
        .Field("statusImage", &DanceCompetition::statusImage)
        .Field("progressBar", &DanceCompetition::progressBar)
        .Field("participants", &DanceCompetition::participants)
        .Field("danceGoals", &DanceCompetition::danceGoals)
        .Field("onCompletion", &DanceCompetition::onCompletion)
        .Op("LetsDance", &DanceCompetition::LetsDance)
        .Op("DanceBtnClicked", &DanceCompetition::DanceBtnClicked)
        .Op("CheckProgress", &DanceCompetition::CheckProgress)
        .Op("SetParticipant", &DanceCompetition::SetParticipantOf);
}
