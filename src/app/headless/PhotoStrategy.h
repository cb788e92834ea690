#pragma once
// The photo task: drags the zoom slider most of the way along, then takes the photo.
#include "app/headless/AutoplayStrategy.h"

class PhotoStrategy : public AutoplayStrategy {
public:
    bool Step(BotTurn& turn) override;
};
