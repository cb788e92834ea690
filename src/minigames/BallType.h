#pragma once
// The two balls of the shooting match.
enum class BallType { SoccerBall = 0, BasketBall = 1 };
