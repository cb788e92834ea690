#pragma once
// How Rigidbody::AddForce and AddTorque read their vector: Force and Acceleration act over the next
// physics step (Force divided by mass or inertia); Impulse and VelocityChange change the velocity at
// once (Impulse divided by mass or inertia).
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 3 };
