#pragma once
// Hands an address to the device: the browser for a page, the store app for a store link.
#include <string>

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};
