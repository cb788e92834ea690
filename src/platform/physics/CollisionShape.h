#pragma once
// A collider's shape placed in the world: a sphere, a capsule (a sphere swept along a segment) or an
// oriented box. 2D colliders are flattened onto z = 0 and reuse the same shapes.
#include "platform/math/Vector3.h"

struct CollisionShape {
    enum class Kind { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    Vector3 center;                       // sphere and box centre; capsule midpoint
    Vector3 a, b;                         // capsule segment ends
    float radius = 0;                     // sphere and capsule
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // box, unit length
    Vector3 half;                         // box half extents along axes

    static CollisionShape Sphere(const Vector3& center, float radius);
    static CollisionShape Capsule(const Vector3& a, const Vector3& b, float radius);
    static CollisionShape Box(const Vector3& center, const Vector3 axes[3], const Vector3& half);

    CollisionShape Moved(const Vector3& offset) const;
    // The world box around the shape, for cheap rejection before the exact tests.
    void Bounds(Vector3& low, Vector3& high) const;
    static bool BoundsApart(const CollisionShape& first, const CollisionShape& second, float margin);
    static bool BoxesApart(const Vector3& lowA, const Vector3& highA, const Vector3& lowB, const Vector3& highB,
                           float margin) {
        // A small slack keeps rounding at touching faces on the side of the exact test.
        margin += 1e-3f;
        return lowA.x > highB.x + margin || lowB.x > highA.x + margin || lowA.y > highB.y + margin ||
               lowB.y > highA.y + margin || lowA.z > highB.z + margin || lowB.z > highA.z + margin;
    }
    bool operator==(const CollisionShape& other) const;
    float Lowest() const;   // smallest world y of the shape
    float Highest() const;  // largest world y of the shape
    Vector3 ClosestPointOnBox(const Vector3& point) const;
    Vector3 ClosestPointOnSegment(const Vector3& point) const;

    // First entry of a ray (unit direction) within maxDistance. A ray starting inside the shape
    // does not hit it.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                 Vector3& normal) const;
};

// A world shape with its bounds worked out once.
struct PlacedShape {
    CollisionShape shape;
    Vector3 low, high;

    PlacedShape() = default;
    explicit PlacedShape(const CollisionShape& placed) : shape(placed) { shape.Bounds(low, high); }
};
