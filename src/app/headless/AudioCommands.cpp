/*
 * Registers the reader that fills the audio field of dumps.
 */
#include "app/headless/AudioCommands.h"

#include "app/headless/GameViewJson.h"
#include "app/headless/HeadlessRunner.h"

void AddAudioCommands(HeadlessRunner& runner) { runner.AddDumpField("audio", GameViewJson::Audio); }
