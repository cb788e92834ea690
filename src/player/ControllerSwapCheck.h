#pragma once
// The animator controllers content swaps in at run time, checked against the models they land on
// by `recess --check-content`, as authored animators are: a spawner's controller on each template it
// spawns, a follower's on its body, the wardrobe preview's and a try-on's on every playable body.
// Each misfit is one error line naming the file, the node, the component and the template.
class Engine;

class ControllerSwapCheck {
public:
    explicit ControllerSwapCheck(Engine& engine) : _engine(engine) {}
    // The number of problems logged.
    int Run();

private:
    Engine& _engine;
};
