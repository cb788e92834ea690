/*
 * Moves rigid bodies once per physics step, pushes them out of what they hit and tells listeners
 * which colliders touch. The order of the passes matters: Integrate clears the grounded flag and
 * moves each body, ResolveContacts corrects positions and velocities and sets the flag again, and
 * ReportContacts tests the corrected shapes. _pairs holds the touching pairs between steps, keyed
 * by collider serials, and comparing it with the fresh list yields the events that Send delivers
 * to both sides. Listener code can re-enter the world, so the lists are updated before events go
 * out.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/base/Clock.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

namespace {
// For a unit normal this means a surface tilted by up to 60 degrees, as cos 60 is 0.5.
constexpr float kGroundNormal = 0.5f;  // a contact normal this upright counts as ground

bool IsDynamic(const Rigidbody* body) { return body && !body->isKinematic; }
}  // namespace

PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
    if (PhysicsWorld* world = runtime.Service<PhysicsWorld>()) return *world;
    return runtime.AddService(std::make_unique<PhysicsWorld>(runtime));
}

void PhysicsWorld::Add(Collider* collider) {
    if (collider->_serial != 0) return;
    // Serials only grow and are not reused, so list order is also serial order, and a collider
    // switched back on starts with new pairs.
    collider->_serial = _nextSerial++;
    _colliders.push_back(collider);
    ++_collidersVersion;
}

void PhysicsWorld::Remove(Collider* collider) {
    if (collider->_serial == 0) return;
    std::erase(_colliders, collider);
    ++_collidersVersion;
    uint64_t serial = collider->_serial;
    // Cleared before any exit is sent: listeners then see the collider as unregistered, and a
    // nested Remove of it returns at once.
    collider->_serial = 0;
    // Ended pairs are copied out and sent after the erase, because a listener may switch off
    // another collider and so edit _pairs again.
    std::vector<Pair> ended;
    std::erase_if(_pairs, [&](const auto& item) {
        if (item.first.first != serial && item.first.second != serial) return false;
        ended.push_back(item.second);
        return true;
    });
    for (const Pair& pair : ended) Send({pair, Phase::Exit});
}

void PhysicsWorld::Add(Rigidbody* body) {
    if (std::find(_bodies.begin(), _bodies.end(), body) == _bodies.end()) _bodies.push_back(body);
}

void PhysicsWorld::Remove(Rigidbody* body) { std::erase(_bodies, body); }

void PhysicsWorld::PhysicsStep() {
    ++_steps;
    float dt = static_cast<float>(Clock::FixedDeltaTime);
    auto bodies = _bodies;
    for (Rigidbody* body : bodies) Integrate(*body, dt);
    ResolveContacts();
    ReportContacts();
}

void PhysicsWorld::Integrate(Rigidbody& body, float dt) {
    SceneNode& node = body.Node();
    if (body._hasMovePosition) node.SetPosition(body._movePosition);
    if (body._hasMoveRotation) node.SetRotation(body._moveRotation);
    body._hasMovePosition = body._hasMoveRotation = false;
    body._grounded = false;
    if (body.isKinematic) {
        // Forces added while kinematic are dropped here, so they cannot pile up and act when the
        // body turns dynamic.
        body._force = body._torque = Vector3::Zero();
        return;
    }
    // _force already holds acceleration, so mass plays no part here. Velocity changes first and
    // the new velocity moves the node: falling from rest without drag, a 0.02 s step gives about
    // -0.196 and a move of about -0.0039.
    Vector3 acceleration = body._force + (body.useGravity ? _gravity : Vector3::Zero());
    body.velocity += acceleration * dt;
    // A drag of 1 over 0.02 s keeps 0.98 of the velocity; the floor at 0 stops a large drag from
    // reversing it.
    body.velocity *= std::max(0.0f, 1.0f - body.drag * dt);
    body.angularVelocity += body._torque * dt;
    body.angularVelocity *= std::max(0.0f, 1.0f - body.angularDrag * dt);
    float spin = body.angularVelocity.Magnitude();
    if (spin > body.maxAngularVelocity && spin > 0.0f) {
        // A negative cap counts as 0. Spin is measured again because the turn below divides by it.
        body.angularVelocity *= std::max(0.0f, body.maxAngularVelocity) / spin;
        spin = body.angularVelocity.Magnitude();
    }
    body._force = body._torque = Vector3::Zero();
    node.SetPosition(node.Position() + body.velocity * dt);
    if (spin > 1e-6f) {
        Quaternion turn = Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, body.angularVelocity / spin);
        node.SetRotation((turn * node.Rotation()).Normalized());
    }
}

// Pushes the body out along normal, which points away from the surface, then removes the speed
// into it and applies friction capped at Friction times that speed. A body already leaving is
// still moved and may be grounded, but keeps its velocity.
void PhysicsWorld::ApplyContact(Rigidbody& body, const CollisionShape& shape, const Vector3& normal, float depth) {
    body.Node().Translate(normal * depth);
    if (normal.y >= kGroundNormal) body._grounded = true;
    float into = Vector3::Dot(body.velocity, normal);
    if (into >= 0.0f) return;
    // With bounciness 0.5 and a velocity of -4 along normal, 4 * 1.5 = 6 is added, leaving +2.
    // Friction may then change the velocity by up to 0.6 * 4 = 2.4.
    float giveBack = -into > Rigidbody::BounceSpeed ? std::clamp(body.bounciness, 0.0f, 1.0f) : 0.0f;
    body.velocity -= normal * (into * (1.0f + giveBack));
    float normalChange = -into;  // velocity units
    float limit = Friction * normalChange;
    if (shape.kind == CollisionShape::Kind::Sphere) {
        // Friction at the contact point acts on both the centre and the spin.
        float mass = std::max(body.mass, 1e-6f);
        float inertia = body.Inertia();
        Vector3 lever = normal * -shape.radius;
        Vector3 slip = body.velocity + Vector3::Cross(body.angularVelocity, lever);
        slip -= normal * Vector3::Dot(slip, normal);
        // k is how much slip one unit of centre velocity change removes once the matching spin
        // change is counted. With inertia 0.4 * m * r * r it is 3.5, so a sphere sliding at 7
        // without spin needs a change of 2: the centre slows to 5 and the new spin cancels those 5
        // at the contact point.
        float k = 1.0f + mass * shape.radius * shape.radius / inertia;
        Vector3 change = slip / -k;
        float size = change.Magnitude();
        if (size > limit && size > 0.0f) change *= limit / size;
        body.velocity += change;
        body.angularVelocity += Vector3::Cross(lever, change * mass) / inertia;
    } else {
        Vector3 tangent = body.velocity - normal * Vector3::Dot(body.velocity, normal);
        float speed = tangent.Magnitude();
        if (speed > 0.0f) body.velocity -= tangent * (std::min(speed, limit) / speed);
    }
}

void PhysicsWorld::ResolveContacts() {
    struct Solid {
        Collider* collider;
        Rigidbody* body;  // dynamic owner, or null for anything that does not move by physics
    };
    std::vector<Solid> solids;
    for (Collider* collider : _colliders) {
        if (collider->isTrigger || collider->Is2D()) continue;
        Rigidbody* body = collider->AttachedRigidbody();
        // Kinematic bodies and switched-off ones get null: they push others but are not pushed.
        solids.push_back({collider, IsDynamic(body) && body->IsActiveAndEnabled() ? body : nullptr});
    }
    for (size_t i = 0; i < solids.size(); ++i) {
        Rigidbody* body = solids[i].body;
        if (!body) continue;
        Collider& collider = *solids[i].collider;
        if (_groundEnabled) {
            CollisionShape shape = collider.WorldShape();
            float low = shape.Lowest();
            // Equality counts, so a body resting exactly on the plane is grounded again after
            // Integrate cleared the flag.
            if (low <= _groundHeight) ApplyContact(*body, shape, Vector3::Up(), _groundHeight - low);
        }
        for (size_t j = 0; j < solids.size(); ++j) {
            if (i == j || solids[j].body == body) continue;
            Collider& other = *solids[j].collider;
            if (&other.Node() == &collider.Node()) continue;
            // Read again for each partner, because the contact before may have moved the body.
            CollisionShape shape = collider.WorldShape();
            Penetration pen;
            if (!ShapeOverlap::Test(shape, other.WorldShape(), pen)) continue;
            Rigidbody* otherBody = solids[j].body;
            if (!otherBody) {
                ApplyContact(*body, shape, pen.normal, pen.depth);
                continue;
            }
            if (j < i) continue;  // each pair of bodies once
            // Two bodies: share the push by mass and drop their closing speed, keeping momentum.
            float ma = std::max(body->mass, 1e-6f), mb = std::max(otherBody->mass, 1e-6f);
            float total = ma + mb;
            // The lighter body moves more: with masses 1 and 3 and a depth of 0.4 they move 0.3
            // and 0.1. A closing speed of 2 changes their velocities by 1.5 and 0.5, so both
            // momentum changes are 1.5.
            body->Node().Translate(pen.normal * (pen.depth * mb / total));
            otherBody->Node().Translate(pen.normal * (-pen.depth * ma / total));
            float closing = Vector3::Dot(body->velocity - otherBody->velocity, pen.normal);
            if (closing < 0.0f) {
                body->velocity -= pen.normal * (closing * mb / total);
                otherBody->velocity += pen.normal * (closing * ma / total);
            }
            if (pen.normal.y >= kGroundNormal) body->_grounded = true;
            if (-pen.normal.y >= kGroundNormal) otherBody->_grounded = true;
        }
    }
}

void PhysicsWorld::ReportContacts() {
    // Every pair is tested each step, on the shapes colliders keep, bounds first.
    _entries.clear();
    for (Collider* collider : _colliders) {
        const PlacedShape& placed = collider->Placed();
        collider->FindOwners();
        Entry& e = _entries.emplace_back();
        e.collider = collider;
        e.node = &collider->Node();
        e.placed = &placed;
        e.body = collider->_body;
        e.moves = collider->_canMove;
        e.flat = collider->Is2D();
        e.trigger = collider->isTrigger;
    }
    _current.clear();
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry& a = _entries[i];
        for (size_t j = i + 1; j < _entries.size(); ++j) {
            const Entry& b = _entries[j];
            bool trigger = a.trigger || b.trigger;
            // ResolveContacts has just pushed solids apart, so they get the skin in both tests
            // below; triggers get none.
            float skin = trigger ? 0.0f : ContactSkin;
            // The cheapest and most telling test first; the others only skip pairs too.
            if (CollisionShape::BoxesApart(a.placed->low, a.placed->high, b.placed->low, b.placed->high, skin)) continue;
            bool flat = a.flat;
            if (flat != b.flat) continue;
            if (a.node == b.node) continue;
            if (a.body && a.body == b.body) continue;
            if (!flat && !a.moves && !b.moves) continue;
            Penetration pen;
            if (!ShapeOverlap::Test(a.placed->shape, b.placed->shape, pen, skin)) continue;
            // The pair keeps the order of the collider list.
            Key key = std::minmax(a.collider->_serial, b.collider->_serial);
            _current.emplace_back(key, Pair{Ref<Collider>(a.collider), Ref<Collider>(b.collider), trigger});
        }
    }
    // Sorted for the binary search in find; each pair was tested once, so no key occurs twice.
    std::sort(_current.begin(), _current.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    auto find = [](const Pairs& pairs, const Key& key) {
        auto before = [](const auto& item, const Key& k) { return item.first < k; };
        auto it = std::lower_bound(pairs.begin(), pairs.end(), key, before);
        return it != pairs.end() && it->first == key ? &it->second : nullptr;
    };
    _events.clear();
    for (auto& [key, pair] : _pairs) {
        const Pair* found = find(_current, key);
        // A pair whose trigger flag flipped gets an exit of the old kind here and an enter of the
        // new kind in the next loop.
        if (!found || found->trigger != pair.trigger) _events.push_back({pair, Phase::Exit});
    }
    for (auto& [key, pair] : _current) {
        const Pair* found = find(_pairs, key);
        bool same = found && found->trigger == pair.trigger;
        _events.push_back({pair, same ? Phase::Stay : Phase::Enter});
    }
    // Swapped before sending, so a Remove from a listener works on this step's pairs; the old
    // buffer is reused next step.
    _pairs.swap(_current);
    // Listeners may switch colliders off (which edits _pairs) or start steps of their own.
    std::vector<Event> events = std::move(_events);
    _events.clear();
    for (const Event& event : events) {
        // Exits skip this check: the ended record has already left _pairs, so Remove could not
        // send it.
        if (event.phase != Phase::Exit) {
            // A listener earlier in this round may have switched a collider off.
            Collider* a = event.pair.first.Get();
            Collider* b = event.pair.second.Get();
            if (!a || !b || !a->Registered() || !b->Registered()) continue;
        }
        Send(event);
    }
    events.clear();
    if (_events.empty()) _events = std::move(events);
}

void PhysicsWorld::Send(const Event& event) {
    Collider* a = event.pair.first.Get();
    Collider* b = event.pair.second.Get();
    if (!a || !b) return;
    Notify(*a, *b, event.pair.trigger, event.phase);
    a = event.pair.first.Get();
    b = event.pair.second.Get();
    if (!a || !b) return;
    // The first side may have switched a collider off; its exits have gone out already.
    if (event.phase != Phase::Exit && (!a->Registered() || !b->Registered())) return;
    Notify(*b, *a, event.pair.trigger, event.phase);
}

void PhysicsWorld::Notify(Collider& self, Collider& other, bool trigger, Phase phase) {
    std::vector<SceneNode*> nodes{&self.Node()};
    if (Rigidbody* body = self.AttachedRigidbody(); body && &body->Node() != &self.Node()) nodes.push_back(&body->Node());
    // Listeners are gathered before any is called, as a callback may add or remove components.
    // Each Ref is checked again just before its call.
    std::vector<Ref<Component>> listeners;
    for (SceneNode* node : nodes) {
        if (node->IsDestroyed()) continue;
        for (auto& component : node->Components()) {
            if (Component::As<PhysicsListener>(component.get())) listeners.push_back(Ref<Component>(component.get()));
        }
    }
    Ref<Collider> otherGuard(&other);
    for (auto& ref : listeners) {
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled() || !otherGuard) continue;
        auto* listener = Component::As<PhysicsListener>(component);
        switch (phase) {
            case Phase::Enter: trigger ? listener->OnTriggerEnter(other) : listener->OnCollisionEnter(other); break;
            case Phase::Stay: trigger ? listener->OnTriggerStay(other) : listener->OnCollisionStay(other); break;
            case Phase::Exit: trigger ? listener->OnTriggerExit(other) : listener->OnCollisionExit(other); break;
        }
    }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask, bool hitTriggers) const {
    Vector3 dir = direction.Normalized();
    // Written as a negated test so that a NaN distance is refused too.
    if (dir == Vector3::Zero() || !(maxDistance > 0.0f)) return false;
    float best = maxDistance;
    bool found = false;
    for (Collider* collider : _colliders) {
        if (collider->Is2D() || (collider->isTrigger && !hitTriggers)) continue;
        int layer = collider->Node().Layer();
        // Layers outside 0 to 31 have no bit and are not hit; layer 3 tests bit value 8.
        if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) continue;
        float distance;
        Vector3 normal;
        // best shrinks with each hit, so later shapes are searched only up to the nearest hit so
        // far.
        if (!collider->WorldShape().Raycast(origin, dir, best, distance, normal)) continue;
        best = distance;
        hit = {collider, &collider->Node(), origin + dir * distance, normal, distance};
        found = true;
    }
    if (_groundEnabled && dir.y < 0.0f && origin.y > _groundHeight) {
        // From height 5 with dir.y of -0.5 and the plane at 0, this is -5 / -0.5 = 10. At equal
        // distance the plane wins over a collider.
        float distance = (_groundHeight - origin.y) / dir.y;
        if (distance <= best) {
            hit = {nullptr, nullptr, origin + dir * distance, Vector3::Up(), distance};
            found = true;
        }
    }
    return found;
}
