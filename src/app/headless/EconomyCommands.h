#pragma once
class HeadlessRunner;

// Dump fields of the spin wheel, the gift and the two stores.
void AddEconomyCommands(HeadlessRunner& runner);
