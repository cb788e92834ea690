/*
 * Runs the promotion as a chain of routines: CheckConnection starts Download, which awaits
 * DownloadEntries, and that awaits DownloadPicture and DownloadImage for one picture at a time.
 * Results pass through members: ParseFeedFile fills crossPromotionData, DownloadImage leaves its
 * sprite in tempSprite, and finished entries gather in cpDownloadedData, from which
 * GetCrossPromotion draws. Because these members are shared, the steps must follow one another and
 * not overlap. A failed check or feed leads to FromCache, which sends the cached feed through the
 * same entry loop.
 */
#include "crosspromo/CPHandler.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "crosspromo/AllData.h"
#include "crosspromo/GameName.h"
#include "crosspromo/StoreLink.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/GameAnalytics.h"

namespace fs = std::filesystem;

namespace {
bool Finished(const std::shared_ptr<WebRequest>& request) { return request->IsDone(); }

// What went wrong with a request, as its failure line ends: the status for an answer that was an error.
std::string Failure(const WebRequest& request) {
    // An error status wins over the error text, so a missing page ends the line with just 404.
    if (request.ResponseCode() >= 400) return std::to_string(request.ResponseCode());
    return StoreLink::Printable(request.Error(), 300);
}

// The most one entry can take once decoded, at four bytes a pixel: (512 * 512 + 256 * 256) * 4 =
// 1310720 bytes.
constexpr size_t EntryPictureBytesAtMost =
    (static_cast<size_t>(CPHandler::LargePictureSide) * CPHandler::LargePictureSide +
     static_cast<size_t>(CPHandler::SmallPictureSide) * CPHandler::SmallPictureSide) * 4;
}  // namespace

const char* CPHandler::StateName(State state) {
    switch (state) {
        case State::Idle: return "idle";
        case State::Checking: return "checking";
        case State::Offline: return "offline";
        case State::Downloading: return "downloading";
        case State::Done: return "done";
        case State::Failed: return "failed";
    }
    return "idle";
}

size_t CPHandler::PictureBytesSetting(const ContentLibrary& content, std::string& error) {
    const nlohmann::json& settings = content.Settings();
    auto it = settings.find("crossPromotionPictureBytes");
    if (it == settings.end()) return DefaultPictureBytes;
    // The range is tested on the signed value, before the conversion to size_t, so -1 fails the
    // lower bound instead of wrapping to a huge size. Fractions and text fail the integer test
    // first.
    if (it->is_number_integer() && it->get<int64_t>() >= static_cast<int64_t>(LeastPictureBytes) &&
        it->get<int64_t>() <= static_cast<int64_t>(MostPictureBytes))
        return static_cast<size_t>(it->get<int64_t>());
    error = "settings: \"crossPromotionPictureBytes\" is " + it->dump() + "; it must be a whole number from " +
            std::to_string(LeastPictureBytes) + " to " + std::to_string(MostPictureBytes) + " (bytes); " +
            std::to_string(DefaultPictureBytes) + " is used";
    return DefaultPictureBytes;
}

void CPHandler::OnCreated() {
    // A handler that is not the first stops here, and _ignored keeps OnFirstFrame from starting a
    // second download.
    if (!Instance.Activate(this)) {
        _ignored = true;
        return;
    }
    // Derived from the configured seed, so the same seed repeats the same promotion draws.
    _draws.Seed(GetEngine().Config().seed ^ 0x43726f7373ULL);
    GetEngine().Scenes().MakePersistent(&Node());
    ContentLibrary& content = GetEngine().Content();
    // Links authored on the component win; the settings only fill in empty ones.
    if (jsonLink.empty()) jsonLink = content.Setting("crossPromotionFeed");
    if (connectionCheckLink.empty()) connectionCheckLink = content.Setting("connectionCheck");
    std::string error;
    _pictureCap = PictureBytesSetting(content, error);
    if (!error.empty()) Debug::LogError(error);
}

void CPHandler::OnDestroyed() {
    Instance.Release(this);
}

WebClient& CPHandler::Web() const { return GetEngine().Web(); }

CPCache CPHandler::Cache() const { return CPCache(GetEngine().App().PersistentDataPath()); }

void CPHandler::OnFirstFrame() {
    if (_ignored) return;
    cpDownloadedData.clear();
    StartRoutine(CheckConnection());
}

Routine CPHandler::CheckConnection() {
    _state = State::Checking;
    WebLimits limits = Web().Defaults();
    // A portal or a big page still means a connection.
    limits.maxBodyBytes = ConnectionCheckBytes;
    limits.ignoreBodyBeyondCap = true;
    std::shared_ptr<WebRequest> request = Web().Get(connectionCheckLink, limits);
    Until done([request] { return Finished(request); });
    co_await done;
    if (!request->Succeeded()) {
        Debug::Log("Internet Not Available");
        GetEngine().GameAnalyticsService().NewErrorEvent(ErrorSeverity::Debug, "Internet Not Available");
        co_await FromCache(State::Offline);
        co_return;
    }
    Debug::Log("Internet Available");
    _state = State::Downloading;
    // Download runs as a routine of its own and this one ends; the state stays Downloading until
    // Download or FromCache sets the final one.
    StartRoutine(Download(jsonLink));
}

// The link is taken by value because a routine outlives the call that starts it, and a reference
// could dangle after the first wait.
Routine CPHandler::Download(std::string link) {
    co_await Seconds(3);
    WebLimits limits = Web().Defaults();
    limits.maxBodyBytes = FeedMaxBytes;
    CPCache cache = Cache();
    // The answer goes to the fresh file, so a broken download leaves the last good feed untouched.
    std::shared_ptr<WebRequest> request = Web().GetToFile(link, cache.FreshFeedFile(), limits);
    Until fetched([request] { return Finished(request); });
    co_await fetched;
    if (!request->Succeeded()) {
        Debug::LogError("feed " + StoreLink::Printable(link, 300) + ": " + Failure(*request));
        co_await FromCache(State::Failed);
        co_return;
    }
    status = ParseFeedFile(cache.FreshFeedFile());
    // Only a feed that reads well replaces the last good one.
    if (status) {
        // A failed move is only a warning: the feed is already parsed into memory and serves this
        // run, while the next offline start uses the older file.
        if (!cache.KeepFreshFeed()) Debug::LogWarning("Cross-promotion feed: cannot keep " + cache.FeedFile().string());
    } else {
        cache.DropFreshFeed();
    }
    co_await NextFrame{};
    if (!status) {
        co_await FromCache(State::Failed);
        co_return;
    }
    co_await DownloadEntries(true);
    std::vector<std::string> pictures;
    // Addresses come from the whole feed, skipped entries included. This point is reached only
    // after a feed was read from the network, so an offline start never empties the cache.
    for (const CP& element : crossPromotionData) pictures.insert(pictures.end(), {element.largeCpLink, element.smallCpLink});
    cache.KeepOnlyPictures(pictures);
    _state = State::Done;
}

// The last good feed's games whose pictures are all cached.
Routine CPHandler::FromCache(State end) {
    // With no readable cached feed the list simply stays empty. The final state is set after the
    // loop, and it is Offline or Failed even when cached games were found.
    if (ParseFeedFile(Cache().FeedFile())) co_await DownloadEntries(false);
    _state = end;
}

Routine CPHandler::DownloadEntries(bool online) {
    // The feed is copied because the loop holds references to its elements across waits, during
    // which the member could be replaced.
    const std::vector<CP> feed = crossPromotionData;
    const std::string running = GetEngine().App().Identifier();
    CPCache cache = Cache();
    size_t used = 0;
    for (size_t i = 0; i < feed.size(); ++i) {
        const CP& element = feed[i];
        if (element.active == 0 || element.bundleID == running) continue;
        if (!StoreLink::IsValidIdentifier(element.bundleID)) {
            Debug::Log("Cross-promotion entry " + std::to_string(i) + " skipped: not a valid bundleID \"" +
                       StoreLink::Printable(element.bundleID) + "\"");
            continue;
        }
        // Tested after the filters above, so inactive entries, this game itself and invalid
        // identifiers do not use up the limit.
        if (used == MaxEntries) {
            Debug::Log("Cross-promotion feed lists more than " + std::to_string(MaxEntries) +
                       " games; the rest are not downloaded");
            break;
        }
        // Real sizes are known only after decoding, so room for a full-size entry is required
        // beforehand. With a cap of 3000000 and full-size pictures, two entries fit (2621440
        // bytes), and the third would need 3932160, which ends the loop.
        if (_pictureBytes + EntryPictureBytesAtMost > _pictureCap) {
            Debug::Log("Cross-promotion pictures would pass " + std::to_string(_pictureCap) +
                       " bytes; the remaining entries are not downloaded");
            break;
        }
        // Offline, an entry lacking either cached picture is passed over before it is counted.
        if (!online && !(cache.HasPicture(element.largeCpLink) && cache.HasPicture(element.smallCpLink))) continue;
        ++used;
        CPDownloadData entry;
        entry.gameName = GameName::FromFeed(element.gameName);
        entry.bundleID = element.bundleID;
        entry.active = element.active;
        entry.priority = element.priority;

        // The two pictures are fetched in turn, since both are handed over through tempSprite.
        co_await DownloadPicture(1, element.largeCpLink, entry.gameName, online, &entry.largeCP);
        co_await DownloadPicture(2, element.smallCpLink, entry.gameName, online, &entry.smallCP);
        // A cached picture that no longer reads leaves its game out, not the whole promotion.
        if (!online && !(entry.largeCP && entry.smallCP)) continue;
        cpDownloadedData.push_back(std::move(entry));
    }
}

// `into` points into the awaiting routine's entry, which outlives this one.
Routine CPHandler::DownloadPicture(int number, std::string link, std::string name, bool online, Ref<Sprite>* into) {
    status = false;
    co_await DownloadImage(number, std::move(link), std::move(name), online);
    // Clearing tempSprite after the handover matters: a later failed download would otherwise pass
    // on this picture again.
    if (tempSprite) {
        *into = tempSprite;
        tempSprite = nullptr;
    } else {
        Debug::Log("TempSprite is Null");
    }
}

Routine CPHandler::DownloadImage(int number, std::string link, std::string name, bool online) {
    WebLimits limits = Web().Defaults();
    limits.maxBodyBytes = ImageMaxBytes;
    // Number 1 is the large picture and 2 the small one.
    limits.fitImageSide = number == 1 ? LargePictureSide : SmallPictureSide;
    CPCache cache = Cache();
    // Both branches derive the file from the link, so a picture stored online is found again
    // offline.
    std::shared_ptr<WebRequest> request = online ? Web().GetTexture(link, limits, cache.PictureFile(link))
                                                 : Web().ReadTexture(cache.PictureFile(link), limits);
    Until fetched([request] { return Finished(request); });
    co_await fetched;
    if (!request->Succeeded()) {
        Debug::Log(std::string(online ? "" : "cached ") + "picture " + std::to_string(number) + " of '" + name + "' (" +
                   StoreLink::Printable(link, 300) + "): " + Failure(*request));
    } else {
        auto sprite = std::make_unique<Sprite>();
        const PixelImage& texture = *request->GetTexture();
        sprite->size = Vector2{static_cast<float>(texture.width), static_cast<float>(texture.height)};
        sprite->texture = request->GetTexture();
        // Counts the decoded size, not the download: a 512 by 256 picture adds 524288 bytes. The
        // sum never goes down, as sprites are kept for the run.
        _pictureBytes += texture.rgba.size();
        // _sprites owns the sprite. Moving the unique_ptr does not move the sprite itself, so this
        // reference stays good.
        tempSprite = sprite.get();
        _sprites.push_back(std::move(sprite));
    }
    // Set on failure too: it means the step is over, and tempSprite tells whether there is a
    // picture.
    status = true;
}

bool CPHandler::ParseFeedFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened, as on a first start offline, gives false without a warning and
    // leaves crossPromotionData as it was.
    if (!in) return false;
    // One byte more than allowed is read, which reveals an oversized file without loading all of
    // it: 262144 bytes pass, while anything longer yields 262145 and is refused.
    std::string text(FeedMaxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    AllData data;
    std::string error;
    if (text.size() > FeedMaxBytes) {
        error = "larger than " + std::to_string(FeedMaxBytes) + " bytes";
    } else {
        AllData::FromJson(text, data, error);
    }
    if (!error.empty()) Debug::LogWarning("Cross-promotion feed cp.json not used: " + error);
    // A rejected feed leaves data empty, so this also clears the entries of an earlier feed.
    crossPromotionData = std::move(data.cp);
    return error.empty();
}

std::optional<CPDownloadData> CPHandler::GetCrossPromotion() {
    if (cpDownloadedData.empty()) return std::nullopt;
    // One entry without both pictures withholds the whole list, and the panels then turn to their
    // fallbacks.
    for (const CPDownloadData& entry : cpDownloadedData) {
        if (!entry.largeCP || !entry.smallCP) {
            Debug::Log("Data is not downloaded Yet");
            return std::nullopt;
        }
    }
    int index = -1;
    for (size_t i = 0; i < cpDownloadedData.size(); ++i) {
        if (cpDownloadedData[i].priority == 1) {
            index = static_cast<int>(i);
            break;
        }
    }
    Random& random = _draws;
    // Range leaves out its upper bound. Draws 0 to 7 keep the first priority entry; 8 and 9 pick
    // from the whole list, that entry included. With four entries it appears 80% + 20% / 4 = 85%
    // of the time. Without a priority entry the first draw is not made.
    if (index == -1 || random.Range(0, 10) >= 8) index = random.Range(0, static_cast<int>(cpDownloadedData.size()));
    // The caller gets a copy, so a panel's entry is unaffected when the list grows.
    return cpDownloadedData[static_cast<size_t>(index)];
}

// Without a handler, panels draw from the engine's own source.
Random& CPHandler::DrawsOf(Engine& engine) { return Instance ? Instance->Draws() : engine.GetRandom(); }

void CPHandler::ShowInterstitialCP() {
    if (SceneNode* panel = interstitialCP.Get()) panel->SetActive(true);
}

void CPHandler::Describe(TypeBuilder<CPHandler>& type) {
    // Only the panel and the links are registered; the feed, entries and state are filled at run
    // time.
    type.Field("interstitialCP", &CPHandler::interstitialCP)
        .Field("jsonLink", &CPHandler::jsonLink)
        .Field("connectionCheckLink", &CPHandler::connectionCheckLink)
        .Op("ShowInterstitialCP", &CPHandler::ShowInterstitialCP);
}
