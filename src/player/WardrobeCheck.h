#pragma once
// What the wardrobe needs of its content, checked by `recess --check-content`: three shops in the
// order dresses, hairs, glasses; nine dresses with a texture each over three bodies; per item a price
// and an icon, and a model for hairs and glasses; item buttons with "Icon", "Lock" and
// "SelectionIcon"; bodies that can be dressed and models that can be posed. Returns the problems found.
class Engine;

int CheckWardrobeContent(Engine& engine);
