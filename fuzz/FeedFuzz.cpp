// The cross-promotion feed reader on arbitrary bytes: it must accept or reject, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "crosspromo/AllData.h"
#include "crosspromo/StoreLink.h"

// Checks the reader's promises as well as its survival, trapping when one is broken. An accepted
// feed may give a non-empty store link only for a valid identifier. A rejected one must leave an
// error text and no entries behind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    AllData feed;
    std::string error;
    if (AllData::FromJson(text, feed, error)) {
        for (const CP& entry : feed.cp) {
            std::string link = StoreLink::For(entry.bundleID);
            if (!link.empty() && !StoreLink::IsValidIdentifier(entry.bundleID)) __builtin_trap();
            (void)StoreLink::Printable(entry.gameName);
        }
    } else if (error.empty() || !feed.cp.empty()) {
        __builtin_trap();
    }
    return 0;
}
