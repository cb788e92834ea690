/*
 * Turns each request to open an address into one log line.
 */
#include "platform/sim/SimUrlOpener.h"

#include "platform/base/Log.h"

void SimUrlOpener::Open(const std::string& url) { _log.Message("Application.OpenURL: " + url); }
