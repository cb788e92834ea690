#pragma once
// Our stand-in for the device's opener: the address is logged, never handed to a shell or browser.
#include "platform/sdk/UrlOpener.h"

class Log;

class SimUrlOpener : public UrlOpener {
public:
    explicit SimUrlOpener(Log& log) : _log(log) {}
    void Open(const std::string& url) override;

private:
    Log& _log;
};
