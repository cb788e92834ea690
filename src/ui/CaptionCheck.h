#pragma once
// What `recess --check-content` asks of cut-scene captions in level and cut-scene resources: a node
// with text that a cut-scene's activation track shows is authored inactive. The player puts every
// driven node back as authored when the cut-scene stops, so an active caption would stay on over
// the screen that follows (the level-complete or level-fail screen). Each is one error line naming
// the file and the node. Returns the problems found.
class Engine;

int CheckCutsceneCaptions(Engine& engine);
