#pragma once
#include <string>
#include <vector>

class HeadlessRunner;
class SceneNode;

void AddMenuCommands(HeadlessRunner& runner);
// The active, interactable button that TARGET names for `click` and its kin (a path, a node name or an
// OnClickEvents button name; "TARGET#N" for the N-th); null, with one error naming the command, when none.
SceneNode* FindButton(HeadlessRunner& runner, const std::string& command, const std::string& arguments);
// Every active, interactable button TARGET names as `click` reads it, in hierarchy order.
std::vector<SceneNode*> ClickableButtons(HeadlessRunner& runner, const std::string& target);
