#pragma once
class HeadlessRunner;

// "autoplay [N]": the bot plays N levels (default 1) on a player's inputs.
void AddAutoplayCommands(HeadlessRunner& runner);
