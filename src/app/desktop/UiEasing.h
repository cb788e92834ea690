#pragma once
// How the interface eases in what comes and goes: a pop-up fades in over its first moments on
// screen and out over as long after it closed, and the fader's linear fade is painted on an
// ease-in-out curve. Drawing only: the game's state, layout and presses are untouched.
#include <map>
#include <utility>
#include <vector>

class SceneNode;

class UiEasing {
public:
    static constexpr double PopUpSeconds = 0.2;

    // Once a frame before drawing, with the root nodes of the pop-ups. Pop-ups already up when the
    // first frame is drawn (a screenshot's only frame) count as settled.
    void BeginFrame(double now, const std::vector<const SceneNode*>& popUps);
    // The opacity a widget is drawn at: its pop-up's share of the fade-in, 1 outside pop-ups.
    float OpacityOf(const SceneNode& node) const;
    // The shown pop-up a widget belongs to, or null.
    const SceneNode* PopUpOf(const SceneNode& node) const;
    // The pop-ups closed less than PopUpSeconds ago, each with the opacity of its fading last picture.
    std::vector<std::pair<const SceneNode*, float>> Closing() const;
    // What to multiply the fader's own alpha by so it is painted on the ease curve.
    static float FaderOpacity(float alpha);

private:
    std::map<const SceneNode*, double> _shownSince;
    std::map<const SceneNode*, double> _closedSince;
    double _now = 0;
    bool _started = false;
};
