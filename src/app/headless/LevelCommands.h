#pragma once
class HeadlessRunner;
void AddLevelCommands(HeadlessRunner& runner);
