#pragma once
// What --check-content checks of the mini-games authored in level resources: every quiz question
// drawable and answerable (one-digit strings with pictures, an operator picture, a wrong answer
// that differs), counters that fit one digit, enough assignment options for the buttons, no empty
// question list, no answer or note with a space at either end. Each problem is one error line naming the file, the node and the field.
#include <string>

class Engine;
class SceneNode;
class Quiz;
class Assignment;
class CheckAssignment;

class MinigameContentCheck {
public:
    explicit MinigameContentCheck(Engine& engine) : _engine(engine) {}

    // Builds every level resource detached and inactive, checks its mini-games; the problem count.
    int Run();
    // Checks the mini-games under `root`; `file` names it in messages.
    int CheckTree(SceneNode& root, const std::string& file);
    // A node's path below a built resource's root, "/" for the root itself, as messages name it.
    static std::string PathBelow(const SceneNode& node, const SceneNode& root);

private:
    void CheckQuiz(const Quiz& quiz);
    void CheckAssignmentGame(const Assignment& game);
    void CheckChecking(const CheckAssignment& game);
    void Report(const std::string& field, const std::string& message);

    Engine& _engine;
    std::string _place;  // "file: node /Path: Type"
    int _problems = 0;
};
