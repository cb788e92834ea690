#pragma once
// Content checks of the sports and performance mini-games, over every scene, template and level
// resource as authored: a dance contest needs its three grades and at least two dancers (authored,
// or added by a spawner's onSpawn), a shooting match at least one throw and a ball template.
// Returns the number of problems, each logged as an error naming the file and the node.
class Engine;

int CheckSportsContent(Engine& engine);
