/*
 * Runs a ball-shooting match, from the aim and throw to the score and the closing popup. ShootBall
 * locks the controls and starts a delayed throw; the shot then ends as a goal through OnGoal or as
 * a miss through CheckScore, and either way CountThrow uses up a throw and may end the match. Two
 * flags make sure a shot is decided once, and a shot number lets delayed work recognise that a
 * newer shot has begun. Soccer keeps a ball on the spot and has a goalkeeper, while basketball
 * creates its ball at the first throw.
 */
#include "minigames/SportsMatch.h"

#include "core/SoundController.h"
#include "level/GamePlayManager.h"
#include "level/LevelBasedParams.h"
#include "minigames/BallScript.h"
#include "platform/anim/AnimatedPose.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"
#include "player/SpawnObject.h"

void SportsMatch::OnFirstFrame() {
    if (SceneNode* screen = canvas.Get()) screen->SetActive(true);
    if (Animator* arrow = directionObjectAnimator.Get(); arrow && arrow->Node().ChildCount() > 0) {
        // Aim reads the arrow's first child, not the animator's own node; without a child the aim
        // stays at 0, straight ahead.
        _directionObject = arrow->Node().Child(0);
    }
    SetStatus("Start");
    if (TextLabel* label = scoreText.Get()) label->SetText(std::to_string(_scoreCounter));
    if (TextLabel* label = remainingThrowsText.Get()) label->SetText(std::to_string(_remainingThrowsCounter));
    // The rest is for soccer alone. In a basketball match the ball is created by SetBall.
    if (matchType != BallType::SoccerBall) return;
    if (BallScript* spawned = SpawnBall()) spawned->ApplyMeshProperties(BallType::SoccerBall);
    if (Animator* keeper = goalKeeper.Get()) {
        // The keeper's starting pose is remembered because the block animations can move him;
        // ResetGoalKeeper puts him back here.
        _goalKeeperStartPos = keeper->Node().Position();
        _goalKeeperStartDir = keeper->Node().EulerAngles();
    }
}

// Null when there is no start spot, when the template cannot be built, or when it has no
// BallScript. The last case is logged, since the match would otherwise go on with no ball to
// throw.
BallScript* SportsMatch::SpawnBall() {
    SceneNode* spot = ballStartPos.Get();
    SceneNode* node = spot ? GetEngine().Content().Instantiate(ball, nullptr) : nullptr;
    if (!node) return nullptr;
    node->SetPosition(spot->Position());
    node->SetRotation(spot->Rotation());
    _ball = node->GetComponent<BallScript>();
    if (!_ball) GetEngine().GetLog().Error("SportsMatch on " + Node().Path() + ": the ball template '" + ball +
                                           "' has no BallScript");
    return _ball.Get();
}

void SportsMatch::SetStatus(const std::string& text) {
    if (TextLabel* label = statusText.Get()) label->SetText(text);
}

// The sideways part of the arrow's right-hand direction; 0 without an arrow, which sends the ball
// straight.
float SportsMatch::Aim() const {
    SceneNode* arrow = _directionObject.Get();
    return arrow ? arrow->Right().x : 0.0f;
}

// Colliders may sit on child nodes, so anything below the reset volume counts as the volume
// itself.
bool SportsMatch::IsCatchVolume(const SceneNode& node) const {
    SceneNode* volume = resetTrigger.Get();
    return volume && (&node == volume || node.IsDescendantOf(volume));
}

void SportsMatch::SetPlayerAnimatorOf(SceneNode* node) {
    _playerAnimator = node ? node->GetComponentInChildren<Animator>(true) : nullptr;
}

void SportsMatch::ShootBall() {
    if (_ended) return;
    // A new number makes checks and resets still waiting from the last shot drop out, and clearing
    // the flags lets this shot be decided.
    ++_shot;
    _onGoal = _onNotGoal = false;
    // The button stays locked until PlayerCameraAfter, so a second throw cannot begin while this
    // one is in the air.
    if (Button* button = throwBtn.Get()) button->SetInteractable(false);
    // The arrow holds still until the next aim, so the kick goes where it pointed at the press.
    if (Animator* arrow = directionObjectAnimator.Get()) arrow->SetSpeed(0.0f);
    if (SceneNode* volume = resetTrigger.Get()) volume->SetActive(true);
    if (Animator* animator = _playerAnimator.Get(); animator && animator->HasState("Throw")) animator->Play("Throw");
    if (matchType == BallType::SoccerBall) {
        // The keeper dives to a random side, chosen without regard to the aim.
        int r = GetEngine().GetRandom().Range(0, 2);
        if (Animator* keeper = goalKeeper.Get()) keeper->SetTrigger(r == 0 ? "BlockRight" : "BlockLeft");
        // The ball leaves after a short wait, to let the throw animation get going; 0.4 seconds
        // for soccer and 0.6 otherwise.
        StartRoutine(BallAfter(0.4f));
    } else {
        StartRoutine(BallAfter(0.6f));
    }
}

Routine SportsMatch::BallAfter(float delay) {
    co_await Seconds(delay);
    SetBall();
}

// Scales the aim into a sideways push. An aim of 0.5 becomes 2 in soccer and 1 in basketball.
// SetBall and KickHeading both use it, so the pointer and the ball agree.
float SportsMatch::SidewaysFactor() const { return matchType == BallType::BasketBall ? 2.0f : 4.0f; }

Vector3 SportsMatch::KickHeading() const {
    // Both balls go along their direction's x and z: rolled by torque (z, 0, -x) or pushed by force.
    BallScript* shot = _ball.Get();
    // Before the first basketball throw there is no ball to ask, so 1 stands for its forward part.
    float forward = shot ? shot->direction.z : 1.0f;
    return Vector3(Aim() * SidewaysFactor(), 0.0f, forward);
}

void SportsMatch::OnLateFrame() {
    SceneNode* pointer = aimPointer.Get();
    if (!pointer) return;
    // The arrow's swing is posed in the late frame too: pose it first so the drawing shows this frame's aim.
    if (Animator* arrow = directionObjectAnimator.Get()) {
        if (auto* pose = arrow->Node().GetComponent<AnimatedPose>()) pose->Apply();
    }
    Vector3 heading = KickHeading();
    // A heading of almost no length has no direction to normalize, so the pointer then keeps its
    // last rotation.
    if (heading.Magnitude() > 1e-4f) pointer->SetRotation(Quaternion::LookRotation(heading.Normalized()));
}

void SportsMatch::SetBall() {
    float factor = SidewaysFactor();
    if (matchType == BallType::BasketBall) {
        // The first basketball throw creates the ball; later ones bring the same ball back to the
        // start spot. The item in the character's hand is looked up once, on that first throw.
        if (_ball) {
            if (SceneNode* spot = ballStartPos.Get()) _ball->Reset(spot->Position());
        } else {
            if (SpawnObject* spawner = playerParent.Get()) _ballInHand = spawner->GetItem();
            SpawnBall();
        }
        // The held ball is hidden as the real one leaves, so that two are not seen at once;
        // CheckScore shows it again.
        if (SceneNode* held = _ballInHand.Get()) held->SetActive(false);
    }
    BallScript* shot = _ball.Get();
    if (!shot) return;
    // The direction must be set before Throw, and after a basketball has been put back on its
    // spot.
    shot->SetDirection(Aim() * factor);
    if (virtualCameras.size() > 1) {
        // The follow camera is aimed at the ball only if nothing was authored for it to look at.
        if (VirtualCamera* follower = virtualCameras[1].Get(); follower && !follower->lookAt) {
            follower->lookAt = &shot->Node();
        }
    }
    SetCameras(1);
    shot->Throw();
}

// Only the first two cameras are switched: 0 shows the player and 1 follows the ball. The live one
// gets priority 20 and the other 10.
void SportsMatch::SetCameras(int live) {
    for (size_t i = 0; i < virtualCameras.size() && i < 2; ++i) {
        if (VirtualCamera* camera = virtualCameras[i].Get()) camera->SetPriority(static_cast<int>(i) == live ? 20 : 10);
    }
}

void SportsMatch::OnGoal() {
    // A shot already decided (a goal, or a miss already counted) is not counted again.
    if (_onGoal || _onNotGoal) return;
    _onGoal = true;
    // The points must be added before CountThrow, because the last throw ends the match there and
    // the winner is decided from the score. With a target of 20, a last goal that lifts 20 to 30
    // wins.
    _scoreCounter += 10;
    if (TextLabel* label = scoreText.Get()) label->SetText(std::to_string(_scoreCounter));
    CountThrow();
    if (SoundController::Instance) SoundController::Instance->PlayApplauseSound();
    if (!winNotifications.empty()) {
        // The upper bound is left out of the range, so the pick is a valid index; the list was
        // checked for being empty first.
        int pick = GetEngine().GetRandom().Range(0, static_cast<int>(winNotifications.size()));
        SetStatus(winNotifications[static_cast<size_t>(pick)]);
    }
    StartRoutine(CelebrateAfter(0.5f));
    // Soccer returns to the player on its own timers after a goal. Basketball does not schedule
    // that here and relies on a later CheckScore or BallLost.
    if (matchType != BallType::SoccerBall) return;
    StartRoutine(CheckScoreAfter(0.5f, _shot));
    StartRoutine(ResetGoalKeeperAfter(1.0f, _shot));
}

Routine SportsMatch::CelebrateAfter(float delay) {
    co_await Seconds(delay);
    for (auto& fan : happyCrowd) {
        if (Animator* animator = fan.Get()) animator->SetTrigger("Clap");
    }
    for (auto& fan : sadCrowd) {
        if (Animator* animator = fan.Get()) animator->SetTrigger("Lose");
    }
}

// Both steps wait two seconds, leaving time for a late goal to be counted before the shot is
// judged a miss. They carry the current shot number, so a newer shot cancels them.
void SportsMatch::ResetSoccerPenalty() {
    StartRoutine(ResetGoalKeeperAfter(2.0f, _shot));
    StartRoutine(CheckScoreAfter(2.0f, _shot));
}

// A check or reset scheduled for an earlier shot must not judge or move the ball of a later one.
Routine SportsMatch::CheckScoreAfter(float delay, int shot) {
    co_await Seconds(delay);
    if (shot == _shot) CheckScore();
}

Routine SportsMatch::ResetGoalKeeperAfter(float delay, int shot) {
    co_await Seconds(delay);
    if (shot == _shot) ResetGoalKeeper();
}

void SportsMatch::CheckScore() {
    if (matchType == BallType::BasketBall) {
        if (SceneNode* held = _ballInHand.Get()) held->SetActive(true);
    }
    // This runs before the test below because the controls and camera must come back after a goal
    // as well as after a miss.
    StartRoutine(PlayerCameraAfter(0.5f));
    // A shot already decided costs no further throw, so this may be called again for the same
    // shot.
    if (_onGoal || _onNotGoal) return;
    _onNotGoal = true;
    SetStatus("You Missed");
    CountThrow();
}

// Undoes what ShootBall and SetBall locked: the button, the frozen arrow and the follow camera.
// After the last throw the button's node is inactive, so making it interactable does not bring it
// back.
Routine SportsMatch::PlayerCameraAfter(float delay) {
    co_await Seconds(delay);
    if (Button* button = throwBtn.Get()) button->SetInteractable(true);
    if (Animator* arrow = directionObjectAnimator.Get()) arrow->SetSpeed(1.0f);
    SetCameras(0);
}

// Acts at once, with no delay and no shot number, so it must be called for the shot in play.
void SportsMatch::BallLost() {
    ResetGoalKeeper();
    CheckScore();
}

void SportsMatch::CountThrow() {
    // The counter stops at 0. With 1 left, this throw takes it to 0 and ends the match, and the
    // label is still updated afterwards.
    if (_remainingThrowsCounter > 0) --_remainingThrowsCounter;
    if (_remainingThrowsCounter <= 0) MatchEnds();
    if (TextLabel* label = remainingThrowsText.Get()) label->SetText(std::to_string(_remainingThrowsCounter));
}

// Returns the ball in both sports; the keeper part does nothing where none is wired.
void SportsMatch::ResetGoalKeeper() {
    if (BallScript* shot = _ball.Get()) {
        if (SceneNode* spot = ballStartPos.Get()) shot->Reset(spot->Position());
    }
    if (Animator* keeper = goalKeeper.Get()) {
        keeper->Node().SetPosition(_goalKeeperStartPos);
        keeper->Node().SetEulerAngles(_goalKeeperStartDir);
    }
}

// Only the first call counts, so the result is fixed and one popup is scheduled. ShootBall refuses
// further shots from then on.
void SportsMatch::MatchEnds() {
    if (_ended) return;
    _ended = true;
    if (Button* button = throwBtn.Get()) button->Node().SetActive(false);
    // The target has to be beaten, not just reached: with a target of 30, a score of 30 loses and
    // 40 wins.
    _isWinner = _scoreCounter > targetScore;
    if (TextLabel* label = winStatusText.Get()) label->SetText(_isWinner ? "Status: Winner" : "Status: Loser");
    StartRoutine(ShowPopupAfter(1.0f));
}

// The total is copied from the score label after the wait, so it shows the same text the player
// saw during the match.
Routine SportsMatch::ShowPopupAfter(float delay) {
    co_await Seconds(delay);
    if (TextLabel* total = totalScoreText.Get()) {
        if (TextLabel* score = scoreText.Get()) total->SetText(score->Text());
    }
    if (SceneNode* popup = completePopup.Get()) popup->SetActive(true);
}

// Depends on the result set by MatchEnds; before that it would pick the losing scene. Nothing
// happens without a current level or a scene for the result.
void SportsMatch::StartMatchEndCutScene() {
    SceneNode* cutScene = _isWinner ? winningCutScene.Get() : losingCutScene.Get();
    GamePlayManager* manager = GamePlayManager::Instance;
    LevelBasedParams* level = manager ? manager->currentLevel.Get() : nullptr;
    if (level && cutScene) level->StartCutScene(cutScene);
}

// The authored "remainingThrowsCounter" is loaded straight into the live counter, so the starting
// number is not kept anywhere once throws are used. SetPlayerAnimatorOf is registered as
// "SetPlayerAnimator", the name that authored calls must use.
void SportsMatch::Describe(TypeBuilder<SportsMatch>& type) {
    type.Field("targetScore", &SportsMatch::targetScore)
        .Field("playerParent", &SportsMatch::playerParent)
        .Field("matchType", &SportsMatch::matchType)
        .Field("ball", &SportsMatch::ball)
        .Field("directionObjectAnimator", &SportsMatch::directionObjectAnimator)
        .Field("ballStartPos", &SportsMatch::ballStartPos)
        .Field("resetTrigger", &SportsMatch::resetTrigger)
        .Field("goalKeeper", &SportsMatch::goalKeeper)
        .Field("remainingThrowsCounter", &SportsMatch::_remainingThrowsCounter)
        .Field("winNotifications", &SportsMatch::winNotifications)
        .Field("happyCrowd", &SportsMatch::happyCrowd)
        .Field("sadCrowd", &SportsMatch::sadCrowd)
        .Field("canvas", &SportsMatch::canvas)
        .Field("throwBtn", &SportsMatch::throwBtn)
        .Field("statusText", &SportsMatch::statusText)
        .Field("scoreText", &SportsMatch::scoreText)
        .Field("remainingThrowsText", &SportsMatch::remainingThrowsText)
        .Field("completePopup", &SportsMatch::completePopup)
        .Field("winStatusText", &SportsMatch::winStatusText)
        .Field("totalScoreText", &SportsMatch::totalScoreText)
        .Field("winningCutScene", &SportsMatch::winningCutScene)
        .Field("losingCutScene", &SportsMatch::losingCutScene)
        .Field("aimPointer", &SportsMatch::aimPointer)
        .Field("virtualCameras", &SportsMatch::virtualCameras)
        .Op("ShootBall", &SportsMatch::ShootBall)
        .Op("CheckScore", &SportsMatch::CheckScore)
        .Op("ResetSoccerPenalty", &SportsMatch::ResetSoccerPenalty)
        .Op("ResetGoalKeeper", &SportsMatch::ResetGoalKeeper)
        .Op("OnGoal", &SportsMatch::OnGoal)
        .Op("StartMatchEndCutScene", &SportsMatch::StartMatchEndCutScene)
        .Op("SetPlayerAnimator", &SportsMatch::SetPlayerAnimatorOf);
}
