#pragma once
// The game's additions to the headless runner (commands and dump fields), one function per subsystem.
class HeadlessRunner;
void AddGameCommands(HeadlessRunner& runner);
