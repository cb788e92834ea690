#pragma once
// Text kept under text keys by something outside the game, such as a browser's localStorage; what
// TextPrefsStore keeps the saved values in. Main thread only.
#include <optional>
#include <string>
#include <utility>
#include <vector>

class KeyTextStorage {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    virtual ~KeyTextStorage() = default;
    // Every entry whose key starts with the prefix; nothing when the storage cannot be read at all.
    virtual std::optional<Entries> Read(const std::string& prefix) const = 0;
    // False when the text was not kept (storage full, refused); what was there stays.
    virtual bool Write(const std::string& key, const std::string& text) = 0;
    virtual bool Remove(const std::string& key) = 0;
};
