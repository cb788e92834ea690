#pragma once
// The "minigame" dump field. Each mini-game has a reader that returns its record (with "type" and,
// where they apply, "question", "right", "answers", "done" and "result") while its game is running,
// or null; the field shows the first non-null record, or null when no mini-game runs.
#include <functional>

#include <nlohmann/json.hpp>

class Engine;
class HeadlessRunner;

using MinigameReader = std::function<nlohmann::ordered_json(Engine&)>;

void AddMinigameCommands(HeadlessRunner& runner);
