#pragma once
// The shooting match, soccer penalty or basketball: the arrow swings, the throw button kicks or
// throws the ball with the arrow's sideways value, the keeper dives (soccer), goals score 10, every
// shot uses one of the throws, and when they are used up the end screen shows whether the score beat
// the target. Its end screen's button starts the winning or losing cut-scene through the level.
#include <string>
#include <vector>

#include "minigames/BallScript.h"
#include "minigames/BallType.h"
#include "platform/anim/Animator.h"
#include "platform/kit/VirtualCamera.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

template <class T> class TypeBuilder;
class BallScript;
class SpawnObject;

class SportsMatch : public Component {
public:
    int targetScore = 30;
    Ref<SpawnObject> playerParent;
    BallType matchType = BallType::SoccerBall;
    std::string ball;  // template of the ball (with a BallScript)
    Ref<Animator> directionObjectAnimator;
    Ref<SceneNode> ballStartPos;
    Ref<SceneNode> resetTrigger;
    Ref<Animator> goalKeeper;
    std::vector<std::string> winNotifications;
    std::vector<Ref<Animator>> happyCrowd;
    std::vector<Ref<Animator>> sadCrowd;
    Ref<SceneNode> canvas;
    Ref<Button> throwBtn;
    Ref<TextLabel> statusText;
    Ref<TextLabel> scoreText;
    Ref<TextLabel> remainingThrowsText;
    Ref<SceneNode> completePopup;
    Ref<TextLabel> winStatusText;
    Ref<TextLabel> totalScoreText;
    Ref<SceneNode> winningCutScene;
    Ref<SceneNode> losingCutScene;
    // The aim arrow as drawn (along its +z), standing at the ball: turned every frame along the
    // heading the kick would take now, so it shows where the ball will go. Optional.
    Ref<SceneNode> aimPointer;
    std::vector<Ref<VirtualCamera>> virtualCameras;  // 0 watches the player, 1 follows the shot

    void ShootBall();
    void CheckScore();
    void ResetSoccerPenalty();
    void ResetGoalKeeper();
    void OnGoal();
    void StartMatchEndCutScene();
    void SetPlayerAnimator(Animator* animator) { _playerAnimator = animator; }
    // Content's form: the animator on that node or below it.
    void SetPlayerAnimatorOf(SceneNode* node);
    // A shot ball that met nothing: put back and tested as a miss.
    void BallLost();
    // The catch volume (`resetTrigger`) or a node below it.
    bool IsCatchVolume(const SceneNode& node) const;

    int Score() const { return _scoreCounter; }
    int RemainingThrows() const { return _remainingThrowsCounter; }
    bool Ended() const { return _ended; }
    bool IsWinner() const { return _isWinner; }
    // The arrow's sideways value now (x of its right vector); 0 without an arrow. The arrow holds
    // still from a press until the throw button is live again.
    float Aim() const;
    BallScript* Ball() const { return _ball.Get(); }
    Animator* PlayerAnimator() const { return _playerAnimator.Get(); }

    // The ground heading a kick released now would take (y 0, not normalised).
    Vector3 KickHeading() const;

    void OnFirstFrame() override;
    void OnLateFrame() override;

    static void Describe(TypeBuilder<SportsMatch>& type);

private:
    float SidewaysFactor() const;
    void CountThrow();
    void MatchEnds();
    void SetCameras(int live);
    void SetStatus(const std::string& text);
    Routine BallAfter(float delay);
    Routine CelebrateAfter(float delay);
    Routine CheckScoreAfter(float delay, int shot);
    Routine ResetGoalKeeperAfter(float delay, int shot);
    Routine PlayerCameraAfter(float delay);
    Routine ShowPopupAfter(float delay);
    void SetBall();
    BallScript* SpawnBall();

    Ref<BallScript> _ball;
    Ref<SceneNode> _ballInHand;
    Ref<SceneNode> _directionObject;
    Ref<Animator> _playerAnimator;
    Vector3 _goalKeeperStartPos;
    Vector3 _goalKeeperStartDir;
    int _remainingThrowsCounter = 5;
    int _scoreCounter = 0;
    int _shot = 0;  // shots taken, so late checks know their shot
    bool _onGoal = false;
    bool _onNotGoal = false;
    bool _isWinner = false;
    bool _ended = false;
};
