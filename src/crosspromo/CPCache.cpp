/*
 * Keeps downloads as plain files: a fresh feed is either renamed over the last good one or
 * removed, and a picture's file name is computed from its address. PictureFile is the single
 * mapping from address to file, so lookup and clean-up agree on names.
 */
#include "crosspromo/CPCache.h"

#include <cstdint>
#include <cstdio>
#include <set>

namespace fs = std::filesystem;

bool CPCache::KeepFreshFeed() const {
    // Renaming inside one folder replaces the old feed in one step.
    std::error_code ec;
    fs::rename(FreshFeedFile(), FeedFile(), ec);
    return !ec;
}

void CPCache::DropFreshFeed() const {
    std::error_code ec;
    fs::remove(FreshFeedFile(), ec);
}

fs::path CPCache::PictureFile(const std::string& address) const {
    uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
    for (unsigned char c : address) hash = (hash ^ c) * 0x100000001b3ULL;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.img", static_cast<unsigned long long>(hash));
    return _folder / "cp-pictures" / name;
}

bool CPCache::HasPicture(const std::string& address) const {
    std::error_code ec;
    return fs::is_regular_file(PictureFile(address), ec);
}

void CPCache::KeepOnlyPictures(const std::vector<std::string>& addresses) const {
    std::set<fs::path> kept;
    for (const std::string& address : addresses) kept.insert(PictureFile(address).filename());
    std::error_code ec;
    // Stale files are collected first, so that nothing is deleted while the folder is being
    // walked.
    std::vector<fs::path> stale;
    for (const auto& item : fs::directory_iterator(_folder / "cp-pictures", ec)) {
        if (!kept.count(item.path().filename())) stale.push_back(item.path());
    }
    for (const fs::path& file : stale) fs::remove(file, ec);
}
