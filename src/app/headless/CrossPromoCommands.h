#pragma once
class HeadlessRunner;
// "crossPromo" and "opened" in the dump; `crosspromo wait SECONDS`.
void AddCrossPromoCommands(HeadlessRunner& runner);
