/*
 * Drives the ball through a cycle of Throw and Reset. Throw releases the body from kinematic mode,
 * pushes it and starts a timer; collision and trigger callbacks then set _reported, which tells
 * the timer that the shot has its result. If the time runs out first, the ball itself tells the
 * match that it was lost. Reset cancels the timer and freezes the ball at its start position,
 * ready for another Throw.
 */
#include "minigames/BallScript.h"

#include "minigames/SportsMatch.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

void BallScript::OnFirstFrame() {
    _sportsMatch = GetEngine().Scenes().FindObjectOfType<SportsMatch>();
    if (Rigidbody* body = TakeBody()) body->SetMaxAngularVelocity(m_MaxAngularVelocity);
    ApplyMeshProperties(ballType);
}

// Looks the body up on first use and keeps it, so Throw and Reset also work before OnFirstFrame
// has run.
Rigidbody* BallScript::TakeBody() {
    if (!_rigidbody) _rigidbody = Node().GetComponent<Rigidbody>();
    return _rigidbody.Get();
}

void BallScript::ApplyMeshProperties(BallType type) {
    // The type is stored even when no renderer is found, because Throw also reads it to choose the
    // soccer loft.
    ballType = type;
    if (!_meshRenderer) _meshRenderer = Node().GetComponentInChildren<ShapeRenderer>(true);
    ShapeRenderer* renderer = _meshRenderer.Get();
    if (!renderer) return;
    bool basket = type == BallType::BasketBall;
    renderer->SetShape(basket ? basketBallMesh : soccerBallMesh);
    renderer->SetColor(basket ? basketBallMaterial : soccerBallMaterial);
}

void BallScript::Throw() {
    Rigidbody* body = TakeBody();
    if (!body) return;
    // Reset leaves the body kinematic, and a kinematic body does not respond to forces, so this
    // must come before the push.
    body->SetIsKinematic(false);
    _inFlight = true;
    _reported = false;
    // A timer left from an earlier throw would otherwise run out during this shot and count it as
    // lost too early.
    StopRoutine(_watch);
    _watch = StartRoutine(WatchLostBall());
    if (m_UseTorque) {
        // The torque axis lies flat and at right angles to the direction, which rolls the ball
        // that way: direction (0, 0, 1) with power 5 gives torque (5, 0, 0). The vertical part of
        // direction plays no role here.
        body->AddTorque(Vector3(direction.z * m_MovePower, 0.0f, -direction.x * m_MovePower));
        return;
    }
    // A soccer ball thrown by force gets a new random height each time, overwriting direction.y. A
    // basketball keeps the direction it was given.
    if (ballType == BallType::SoccerBall) direction.y = static_cast<float>(GetEngine().GetRandom().Range(2, 8));
    body->AddForce(direction * m_MovePower);
}

void BallScript::Push(const Vector3& moveDirection) {
    Rigidbody* body = TakeBody();
    if (!body) return;
    if (m_UseTorque) {
        body->AddTorque(Vector3(moveDirection.z * m_MovePower, 0.0f, -moveDirection.x * m_MovePower));
    } else {
        body->AddForce(moveDirection * m_MovePower);
    }
}

void BallScript::Move() { Move(direction, false); }

// The push is applied in any case; the jump impulse is added only when a downward ray from the
// ball hits something within k_GroundRayLength.
void BallScript::Move(const Vector3& moveDirection, bool jump) {
    Push(moveDirection);
    RaycastHit hit;
    if (jump && PhysicsWorld::Of(GetEngine()).Raycast(Node().Position(), Vector3(0.0f, -1.0f, 0.0f), k_GroundRayLength, hit)) {
        if (Rigidbody* body = TakeBody()) body->AddForce(Vector3::Up() * m_JumpPower, ForceMode::Impulse);
    }
}

void BallScript::Reset(const Vector3& startPos) {
    // Clearing the flag and stopping the timer first keeps the ended shot from being reported as
    // lost after the ball is back.
    _inFlight = false;
    StopRoutine(_watch);
    if (Rigidbody* body = TakeBody()) {
        body->SetIsKinematic(true);
        body->Sleep();
    }
    Node().SetPosition(startPos);
    Node().SetRotation(Quaternion::Identity());
    Node().SetActive(true);
}

Routine BallScript::WatchLostBall() {
    co_await Seconds(LostBallSeconds);
    // _inFlight stays true after a hit until Reset, so _reported is what separates a finished shot
    // from a lost one.
    if (!_inFlight || _reported) co_return;
    Debug::Log("Ball met no goal, keeper or catch volume within 5 seconds: counted as a miss");
    _inFlight = false;
    if (SportsMatch* match = _sportsMatch.Get()) match->BallLost();
}

void BallScript::OnCollisionEnter(Collider& other) {
    if (!other.Node().CompareTag("GoalKeeper")) return;
    Debug::Log("GoalKeeper");
    _reported = true;
    if (SportsMatch* match = _sportsMatch.Get()) match->ResetSoccerPenalty();
}

void BallScript::OnTriggerEnter(Collider& other) {
    SportsMatch* match = _sportsMatch.Get();
    if (other.Node().CompareTag("Goal")) {
        Debug::Log("Goal");
        _reported = true;
        if (match) match->OnGoal();
        return;
    }
    // The catch volume only silences the timer here; unlike the goal and the keeper, it makes no
    // call to the match.
    if (match && match->IsCatchVolume(other.Node())) _reported = true;
}

void BallScript::Describe(TypeBuilder<BallScript>& type) {
    type.Field("ballType", &BallScript::ballType)
        .Field("m_MovePower", &BallScript::m_MovePower)
        .Field("m_UseTorque", &BallScript::m_UseTorque)
        .Field("m_MaxAngularVelocity", &BallScript::m_MaxAngularVelocity)
        .Field("m_JumpPower", &BallScript::m_JumpPower)
        .Field("direction", &BallScript::direction)
        .Field("soccerBallMesh", &BallScript::soccerBallMesh)
        .Field("basketBallMesh", &BallScript::basketBallMesh)
        .Field("soccerBallMaterial", &BallScript::soccerBallMaterial)
        .Field("basketBallMaterial", &BallScript::basketBallMaterial)
        .Op("Throw", &BallScript::Throw)
        .Op("Move", static_cast<void (BallScript::*)()>(&BallScript::Move))
        .Op("SetDirection", &BallScript::SetDirection);
}
