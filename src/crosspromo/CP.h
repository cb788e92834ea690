#pragma once
// One element of the downloaded cross-promotion feed, as read (see AllData).
#include <string>

struct CP {
    std::string gameName;
    std::string smallCpLink;
    std::string largeCpLink;
    std::string bundleID;
    int active = 1;    // 0: ignored
    int priority = 0;  // 1: the preferred entry
};
