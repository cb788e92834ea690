/*
 * Appends each started source to the list that TakeStarted empties.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"

void AudioSystem::Started(AudioSource* source) { _started.emplace_back(source); }
