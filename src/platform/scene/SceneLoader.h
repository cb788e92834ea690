#pragma once
// Where the SceneManager gets a scene's nodes from (the content library): it builds the named scene
// under `root` and lets go of the resources no scene uses any more.
#include <string>
#include <vector>

class SceneNode;

class SceneLoader {
public:
    // The top-level nodes built, in order.
    virtual std::vector<SceneNode*> BuildScene(const std::string& name, SceneNode* root) = 0;
    virtual void ReleaseUnusedResources() = 0;

protected:
    ~SceneLoader() = default;
};
