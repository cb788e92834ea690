#pragma once
// Limbs an animator can pull toward a target (position and rotation).
enum class IKGoal { LeftHand, RightHand };

// Joints an animator can bend toward a hint position.
enum class IKHint { LeftElbow, RightElbow };
