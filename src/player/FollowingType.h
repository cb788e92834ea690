#pragma once
// What a FollowAI walks after: the player, or a path of waypoints.
enum class FollowingType { Player = 0, Waypoints = 1 };
