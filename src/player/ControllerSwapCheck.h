#pragma once
// The animator controllers content swaps in at run time, checked against the models they land on
// by `recess --check-content`, as authored animators are: a spawner's controller on each template it
// spawns, a follower's on its body, the wardrobe preview's and a try-on's on every playable body.
// Each misfit is one error line naming the file, the node, the component and the template.
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

class Animator;
class Engine;
class SceneNode;

class ControllerSwapCheck {
public:
    explicit ControllerSwapCheck(Engine& engine) : _engine(engine) {}
    // The number of problems logged.
    int Run();

private:
    void Walk(const nlohmann::json& value, const std::string& where);
    void CheckComponent(const nlohmann::json& component, const std::string& where);
    void CheckOn(const nlohmann::json& controllerId, const std::string& templatePath, const std::string& where);
    Animator* AnimatorOf(const std::string& templatePath);

    Engine& _engine;
    SceneNode* _holder = nullptr;
    int _problems = 0;
    std::map<std::string, Animator*> _bodies;  // by template path; null without a posed model
    std::set<std::string> _reported;
};
