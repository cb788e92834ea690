/*
 * Picks a fallback by repeated drawing: Choose draws until Usable accepts an entry, so without a
 * usable one it would never end.
 */
#include "crosspromo/CPFallback.h"

#include <cassert>

#include "crosspromo/StoreLink.h"
#include "platform/base/Random.h"

bool CPFallback::Usable(const CPDownloadData& entry, const std::string& runningIdentifier) {
    return entry.bundleID != runningIdentifier && StoreLink::IsValidIdentifier(entry.bundleID);
}

bool CPFallback::IsValid(const std::vector<CPDownloadData>& entries, const std::string& runningIdentifier) {
    for (const CPDownloadData& entry : entries) {
        if (Usable(entry, runningIdentifier)) return true;
    }
    return false;
}

const CPDownloadData& CPFallback::Choose(const std::vector<CPDownloadData>& entries,
                                         const std::string& runningIdentifier, Random& random) {
    // The assert is gone in NDEBUG builds, so callers test IsValid first.
    assert(IsValid(entries, runningIdentifier) && "choose only from a valid fallback list");
    for (;;) {
        // Rejected entries can be drawn again; with one usable entry in three, expect about three
        // draws.
        const CPDownloadData& entry = entries[random.Range(0, static_cast<int>(entries.size()))];
        if (Usable(entry, runningIdentifier)) return entry;
    }
}
