#pragma once
class HeadlessRunner;
// `slider NAME VALUE`: moves the slider on node NAME to VALUE as a player's drag would.
void AddSliderCommands(HeadlessRunner& runner);
