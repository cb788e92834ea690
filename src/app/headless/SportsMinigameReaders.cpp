/*
 * Turns the running shooting, dance or karate mini-game into a JSON record for the dump. Each
 * public function returns a captureless lambda that looks its component up in the scenes anew on
 * every call, so no pointer outlives a scene change, and answers null when the component is not
 * found. The helpers ahead of them turn one part of a game into a value or null, which keeps a
 * record's keys the same whatever is missing. The readers only query the game, and the ordered
 * JSON type keeps keys in the order written here.
 */
#include "app/headless/SportsMinigameReaders.h"

#include <cmath>

#include "app/headless/DumpValues.h"
#include "minigames/DanceCompetition.h"
#include "minigames/KarateMatch.h"
#include "minigames/SportsMatch.h"
#include "platform/engine/Engine.h"
#include "platform/kit/MeleeFight.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/TextLabel.h"
#include "player/CollisionDetection.h"

namespace {
using nlohmann::ordered_json;

// Gives [x, y, z], or null while the match has no ball. A braced list of plain numbers becomes a
// JSON array.
ordered_json BallAt(const SportsMatch* match) {
    BallScript* ball = match->Ball();
    if (!ball) return nullptr;
    Vector3 p = ball->Node().Position();
    return {DumpValues::Rounded(p.x), DumpValues::Rounded(p.y), DumpValues::Rounded(p.z)};
}

// Where the drawn aim arrow points on the ground: from its foot toward the middle of its drawn
// parts, [x, z] of unit length; null without an arrow drawing.
ordered_json ArrowHeading(const SportsMatch* match) {
    // An arrow without children is refused here, because the average below divides by the child
    // count.
    SceneNode* pointer = match->aimPointer.Get();
    if (!pointer || pointer->ChildCount() == 0) return nullptr;
    Vector3 middle(0, 0, 0);
    // Averages the parts' positions and subtracts the foot. Parts at z 2 and 4 with the foot at z
    // 1 give 6 / 2 - 1 = 2 along z, so the heading is [0, 1].
    for (SceneNode* part : pointer->Children()) middle = middle + part->Position();
    Vector3 way = middle * (1.0f / static_cast<float>(pointer->ChildCount())) - pointer->Position();
    // Height is dropped before the length is measured, so a tilted arrow still gives a unit vector
    // on the ground.
    way.y = 0;
    // Parts centred right above the foot point nowhere, and normalising so short a vector would
    // give a meaningless direction.
    if (way.Magnitude() < 1e-4f) return nullptr;
    way = way.Normalized();
    return {DumpValues::Rounded(way.x), DumpValues::Rounded(way.z)};
}

// The timing zone the cursor was last seen over; null before it meets one.
ordered_json ZoneUnder(const DanceCompetition* contest) {
    const CollisionDetection* cursor = contest->cursor.Get();
    if (!cursor || cursor->ColliderName().empty()) return nullptr;
    return cursor->ColliderName();
}

// An empty label still gives "", so null means that the reference itself is unset.
ordered_json TextOrNull(const Ref<TextLabel>& label) {
    return label ? ordered_json(label->Text()) : ordered_json(nullptr);
}
}  // namespace

MinigameReader SportsMatchReader() {
    return [](Engine& engine) -> ordered_json {
        auto* match = engine.Scenes().FindObjectOfType<SportsMatch>();
        if (!match) return nullptr;
        // "done" follows the popup, while "winner" below follows Ended(), so each has to be read
        // on its own.
        bool done = DumpValues::Shown(match->completePopup.Get());
        return {{"type", "SportsMatch"},
                {"done", done},
                {"result", done ? TextOrNull(match->winStatusText) : ordered_json(nullptr)},
                {"score", match->Score()},
                {"throwsLeft", match->RemainingThrows()},
                {"status", TextOrNull(match->statusText)},
                {"winner", match->Ended() ? ordered_json(match->IsWinner()) : ordered_json(nullptr)},
                {"aim", DumpValues::Rounded(match->Aim())},
                {"ball", BallAt(match)},
                {"arrow", ArrowHeading(match)}};
    };
}

MinigameReader DanceCompetitionReader() {
    return [](Engine& engine) -> ordered_json {
        auto* contest = engine.Scenes().FindObjectOfType<DanceCompetition>();
        if (!contest) return nullptr;
        Button* button = contest->danceButton.Get();
        // All three must hold: the button exists, accepts presses, and neither it nor a parent
        // node is inactive.
        bool ready = button && button->Interactable() && button->Node().ActiveInHierarchy();
        return {{"type", "DanceCompetition"},
                {"done", contest->Completed()},
                {"result", contest->Completed() ? ordered_json("complete") : ordered_json(nullptr)},
                {"fill", DumpValues::Rounded(contest->Fill())},
                {"grade", contest->LastGrade().empty() ? ordered_json(nullptr) : ordered_json(contest->LastGrade())},
                {"buttonReady", ready},
                {"zone", ZoneUnder(contest)}};
    };
}

MinigameReader KarateMatchReader() {
    return [](Engine& engine) -> ordered_json {
        auto* match = engine.Scenes().FindObjectOfType<KarateMatch>();
        if (!match) return nullptr;
        bool done = DumpValues::Shown(match->fightCompletePopup.Get());
        // Stays null while the popup is hidden, and also when the popup holds no label.
        ordered_json result = nullptr;
        if (done) {
            if (auto* label = match->fightCompletePopup->GetComponentInChildren<TextLabel>()) result = label->Text();
        }
        // The fight is a separate component from the match, so the record is still written without
        // it, with both healths null.
        auto* fight = engine.Scenes().FindObjectOfType<MeleeFight>();
        return {{"type", "KarateMatch"},
                {"done", done},
                {"result", result},
                {"announcement", match->AnnouncementIndex()},
                {"playerHealth", fight ? ordered_json(DumpValues::Rounded(fight->FighterHealth())) : ordered_json(nullptr)},
                {"opponentHealth", fight ? ordered_json(DumpValues::Rounded(fight->OpponentHealth())) : ordered_json(nullptr)}};
    };
}
