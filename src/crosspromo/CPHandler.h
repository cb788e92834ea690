#pragma once
// Fetches the cross-promotion feed once per start, downloads the two pictures of each usable
// entry, and hands the panels one entry at a time, preferring the priority entry.
//
// On its first frame: connection check (a GET to "connectionCheck", of which only the first bytes
// are read) -> 3 s of game time -> the feed from `jsonLink`, kept as DATA/cp.json only when it
// reads well -> pictures entry by entry, the list growing as each entry completes. Each picture is
// decoded to at most the size a panel shows it at, and the pictures together stay within the
// "crossPromotionPictureBytes" setting: the entries past it are not downloaded. Pictures that
// decode are cached (CPCache); without a connection, or when the feed fails, the last good feed's
// games are shown from the cache. Every step is a routine awaiting the web client; nothing blocks
// a frame. Kept across scene loads; the first handler is `Instance`, later ones are ignored.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crosspromo/CP.h"
#include "crosspromo/CPCache.h"
#include "crosspromo/CPDownloadData.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/base/Random.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/render/Sprite.h"

class ContentLibrary;
class WebClient;

class CPHandler : public Component {
public:
    static constexpr InstanceSlot<CPHandler, SecondInstance::Ignored> Instance{};

    static constexpr size_t FeedMaxBytes = 256 * 1024;
    static constexpr size_t ImageMaxBytes = 4 * 1024 * 1024;
    // A feed may list more games than this; the rest are not downloaded (each costs two pictures).
    static constexpr size_t MaxEntries = 16;
    // The connection check reads this much of its answer and ignores the rest.
    static constexpr size_t ConnectionCheckBytes = 4096;
    // Longer sides of the pictures as decoded: the interstitial's picture and the icons.
    static constexpr int LargePictureSide = 512;
    static constexpr int SmallPictureSide = 256;
    static constexpr size_t DefaultPictureBytes = 32u * 1024 * 1024;
    static constexpr size_t LeastPictureBytes = 1u * 1024 * 1024;
    static constexpr size_t MostPictureBytes = 1024u * 1024 * 1024;

    enum class State { Idle, Checking, Offline, Downloading, Done, Failed };

    Ref<SceneNode> interstitialCP;               // the interstitial panel's node
    std::vector<CP> crossPromotionData;          // the parsed feed
    std::vector<CPDownloadData> cpDownloadedData;
    std::string jsonLink;                        // the feed; the "crossPromotionFeed" setting when empty
    std::string connectionCheckLink;             // the "connectionCheck" setting when empty
    Ref<Sprite> tempSprite;                      // made by the last picture download
    bool status = false;                         // the awaited step has finished

    // The entry a panel should show now, or none while nothing usable is downloaded.
    std::optional<CPDownloadData> GetCrossPromotion();
    void ShowInterstitialCP();

    State GetState() const { return _state; }
    // Decoded bytes of the pictures held, and the most they may come to.
    size_t PictureBytes() const { return _pictureBytes; }
    size_t PictureBytesCap() const { return _pictureCap; }
    // The "crossPromotionPictureBytes" setting; out of its range, `error` is set and the default given.
    static size_t PictureBytesSetting(const ContentLibrary& content, std::string& error);
    // The draws of the panels and of GetCrossPromotion: a source of their own, so that when the
    // network answers never changes the random draws of the rest of the game.
    Random& Draws() { return _draws; }
    static Random& DrawsOf(Engine& engine);
    static const char* StateName(State state);

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<CPHandler>& type);

private:
    Routine CheckConnection();
    Routine Download(std::string link);
    Routine FromCache(State end);
    Routine DownloadEntries(bool online);
    Routine DownloadPicture(int number, std::string link, std::string name, bool online, Ref<Sprite>* into);
    Routine DownloadImage(int number, std::string link, std::string name, bool online);
    bool ParseFeedFile(const std::filesystem::path& file);
    WebClient& Web() const;
    CPCache Cache() const;

    State _state = State::Idle;
    Random _draws;
    bool _ignored = false;  // a second handler
    std::vector<std::unique_ptr<Sprite>> _sprites;  // the downloaded pictures, kept for the run
    size_t _pictureBytes = 0;
    size_t _pictureCap = DefaultPictureBytes;
};
