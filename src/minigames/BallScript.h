#pragma once
// The ball of the shooting match: its look, its push when shot (a torque that rolls it, or a force
// that throws it) and what it meets: the keeper's collider reports a save, the goal's trigger a goal,
// both to the scene's SportsMatch. A shot ball that meets none of them within 5 seconds (a content
// fault: the catch volume would report a miss) is reported as a miss so the match goes on.
#include "minigames/BallType.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;
class SportsMatch;

class BallScript : public Component, public PhysicsListener {
public:
    static constexpr float k_GroundRayLength = 1.0f;
    static constexpr float LostBallSeconds = 5.0f;

    BallType ballType = BallType::SoccerBall;
    float m_MovePower = 5.0f;
    bool m_UseTorque = true;
    float m_MaxAngularVelocity = 25.0f;
    float m_JumpPower = 2.0f;
    Vector3 direction{0.0f, 0.0f, 1.0f};
    ShapeRenderer::Shape soccerBallMesh = ShapeRenderer::Shape::Sphere;
    ShapeRenderer::Shape basketBallMesh = ShapeRenderer::Shape::Sphere;
    Color soccerBallMaterial = Color::White();
    Color basketBallMaterial{0.95f, 0.45f, 0.1f, 1.0f};

    void ApplyMeshProperties(BallType type);
    void Throw();
    void Reset(const Vector3& startPos);
    void SetDirection(float x) { direction.x = x; }
    void Move();
    void Move(const Vector3& moveDirection, bool jump);
    // Hit the keeper, the goal, or the catch volume: the shot has been reported.
    void MarkReported() { _reported = true; }

    Rigidbody* Body() const { return _rigidbody.Get(); }
    bool InFlight() const { return _inFlight; }

    void OnFirstFrame() override;
    void OnCollisionEnter(Collider& other) override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(TypeBuilder<BallScript>& type);

private:
    Rigidbody* TakeBody();
    void Push(const Vector3& moveDirection);
    Routine WatchLostBall();

    Ref<ShapeRenderer> _meshRenderer;
    Ref<Rigidbody> _rigidbody;
    Ref<SportsMatch> _sportsMatch;
    RoutineHandle _watch;
    bool _inFlight = false;
    bool _reported = false;
};
