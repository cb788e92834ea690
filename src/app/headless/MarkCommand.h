#pragma once
class HeadlessRunner;

// "mark NAME": the next dump records NAME in its `mark` field (null in every other dump), so a
// script's readers find a moment by name instead of by counting dumps.
void AddMarkCommand(HeadlessRunner& runner);
