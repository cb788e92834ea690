#pragma once
// What `recess --check-content` checks of the cross-promotion content: the feed and connection-check
// addresses are web addresses, and every panel's fallback entries are other games with valid
// identifiers and both pictures.
class Engine;

class CrossPromoContentCheck {
public:
    static int Run(Engine& engine);  // the number of problems, each logged as an error with its place
};
