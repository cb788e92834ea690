#pragma once
class HeadlessRunner;

// `press TARGET` and `release TARGET`: a finger that holds a button down and lets it go.
void AddPressCommands(HeadlessRunner& runner);
