#pragma once
// What `recess --check-content` asks of every sprite asset: a picture file or a text to draw (or,
// for a texture, a pattern), since a sprite with neither shows as a blank. Each such sprite is one
// error line naming its id and the asset file that holds it. Returns the problems found.
class Engine;

int CheckSprites(Engine& engine);
