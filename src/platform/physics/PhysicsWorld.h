#pragma once
// The physics of the running scenes, an engine service added on first use (PhysicsWorld::Of).
//
// Each physics step (0.02 s of game time, after the components' OnPhysicsStep):
// 1. bodies are integrated: gravity, the forces and torques added since the last step (then
//    cleared), drag, the angular velocity cap; kinematic bodies only take their MovePosition;
// 2. dynamic bodies are pushed out of solid colliders, other bodies and the ground plane, losing the
//    velocity into the surface, with Coulomb friction (a sphere's friction turns it, so spheres roll
//    and a spinning sphere drives itself along the ground);
// 3. triggers and contacts are compared with the last step and reported to PhysicsListeners:
//    enter, stay (every step), exit. Only pairs with a side that moved (or changed) since the last
//    step are tested again; two colliders at rest keep what they had.
// A collider switched off or destroyed sends its exits at once. A time scale of 0 takes no steps.
#include <utility>
#include <vector>

#include "platform/base/Object.h"
#include "platform/physics/CollisionShape.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/EngineService.h"

class Collider;
class Runtime;
class Rigidbody;
class SceneNode;
struct CollisionShape;

class PhysicsWorld : public EngineService {
public:
    static constexpr int AllLayers = ~0;
    static constexpr float ContactSkin = 0.01f;  // resting bodies still count as touching
    static constexpr float Friction = 0.6f;

    explicit PhysicsWorld(Runtime& runtime) : _runtime(runtime) {}
    static PhysicsWorld& Of(Runtime& runtime);

    const Vector3& Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity) { _gravity = gravity; }
    // A solid plane facing up, y = 0 unless moved; it has no node.
    bool GroundPlaneEnabled() const { return _groundEnabled; }
    void SetGroundPlaneEnabled(bool enabled) { _groundEnabled = enabled; }
    float GroundHeight() const { return _groundHeight; }
    void SetGroundHeight(float height) { _groundHeight = height; }

    // Nearest hit along the ray within maxDistance, among 3D colliders on the layers of layerMask
    // (bit n for layer n) and the ground plane. Triggers are skipped unless hitTriggers. A ray that
    // starts inside a collider does not hit that collider.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                 int layerMask = AllLayers, bool hitTriggers = false) const;

    long StepCount() const { return _steps; }
    const std::vector<Collider*>& Colliders() const { return _colliders; }
    // Changes whenever a collider joins or leaves the list.
    uint64_t CollidersVersion() const { return _collidersVersion; }

    void PhysicsStep() override;

    // Registration by the components themselves.
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);

private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
        bool trigger = false;
    };
    struct Event {
        Pair pair;
        Phase phase;
    };
    using Key = std::pair<uint64_t, uint64_t>;
    using Pairs = std::vector<std::pair<Key, Pair>>;  // sorted by key
    struct Entry {
        Collider* collider;
        const SceneNode* node;
        const PlacedShape* placed;  // as the collider keeps it: nothing moves while pairs are tested
        Rigidbody* body;
        bool moves;
        bool flat;
        bool trigger;
    };

    void Integrate(Rigidbody& body, float dt);
    void ResolveContacts();
    void ApplyContact(Rigidbody& body, const CollisionShape& shape, const Vector3& normal, float depth);
    void ReportContacts();
    void Send(const Event& event);
    void Notify(Collider& self, Collider& other, bool trigger, Phase phase);

    Runtime& _runtime;
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    bool _groundEnabled = true;
    float _groundHeight = 0.0f;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    Pairs _pairs;
    // Reused every step so that a step allocates nothing.
    std::vector<Entry> _entries;
    Pairs _current;
    std::vector<Event> _events;
    uint64_t _nextSerial = 1;
    uint64_t _collidersVersion = 0;
    long _steps = 0;
};
