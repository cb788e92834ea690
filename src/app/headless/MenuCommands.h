#pragma once
class HeadlessRunner;
void AddMenuCommands(HeadlessRunner& runner);
