#pragma once
// What the content check asks of cut-scenes: every signal names an operation some component takes
// with its argument, and the node its track drives takes it there; every state an animation track
// plays is in the driven animator's controller.
class CutscenePlayer;
class LoadContext;
class TimelineAsset;

class TimelineCallCheck {
public:
    static void CheckTimeline(TimelineAsset& timeline, LoadContext& context);
    static void CheckPlayer(CutscenePlayer& player, LoadContext& context);
};
