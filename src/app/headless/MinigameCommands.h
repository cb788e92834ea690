#pragma once
// The "minigame" dump field: the running mini-game's record (its "type" and, where they apply,
// "question", "right", "answers", "done" and "result", then its own lines), or null when none runs.
class HeadlessRunner;

void AddMinigameCommands(HeadlessRunner& runner);
