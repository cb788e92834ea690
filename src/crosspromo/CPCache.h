#pragma once
// Where the cross-promotion feed keeps what it downloaded, in the data folder, so that a start
// without a connection can still show the last good feed's games:
//   cp.json                  the last feed that was read without a fault
//   cp.json.new              a feed just downloaded, until it has been read
//   cp-pictures/<hash>.img   the bytes of each picture that decoded, named after its address
#include <filesystem>
#include <string>
#include <vector>

class CPCache {
public:
    explicit CPCache(std::filesystem::path dataFolder) : _folder(std::move(dataFolder)) {}

    std::filesystem::path FeedFile() const { return _folder / "cp.json"; }
    std::filesystem::path FreshFeedFile() const { return _folder / "cp.json.new"; }
    // The fresh feed read well: it becomes the last good one. False when it could not be moved.
    bool KeepFreshFeed() const;
    // The fresh feed was bad: the last good one stays.
    void DropFreshFeed() const;

    std::filesystem::path PictureFile(const std::string& address) const;
    bool HasPicture(const std::string& address) const;
    // Removes the cached pictures of every other address (those of games the feed no longer lists).
    void KeepOnlyPictures(const std::vector<std::string>& addresses) const;

private:
    std::filesystem::path _folder;
};
