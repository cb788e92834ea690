#pragma once
// wait, frames, call, pref, background, foreground, dump, quit, and the dump's base fields.
class HeadlessRunner;
void AddBasicCommands(HeadlessRunner& runner);
