#pragma once
// The `audio` dump field: what the music and effects channels and a location's own music play.
class HeadlessRunner;

void AddAudioCommands(HeadlessRunner& runner);
