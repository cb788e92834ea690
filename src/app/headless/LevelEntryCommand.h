#pragma once
class HeadlessRunner;

// "level C L": from wherever the game is, saves the unlocks a player who got there would have and
// clicks through the menus to that level's objectives screen; one error when it cannot.
void AddLevelEntryCommand(HeadlessRunner& runner);
