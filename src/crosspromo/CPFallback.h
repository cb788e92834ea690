#pragma once
// The authored fallback entries of a cross-promotion panel, shown when the feed has nothing to
// offer. A list is valid when one of its entries is another game than the running one.
#include <string>
#include <vector>

#include "crosspromo/CPDownloadData.h"

class Random;

class CPFallback {
public:
    static bool IsValid(const std::vector<CPDownloadData>& entries, const std::string& runningIdentifier);
    // Draws entries at random until one is another game; call only on a valid list.
    static const CPDownloadData& Choose(const std::vector<CPDownloadData>& entries,
                                        const std::string& runningIdentifier, Random& random);

private:
    static bool Usable(const CPDownloadData& entry, const std::string& runningIdentifier);
};
