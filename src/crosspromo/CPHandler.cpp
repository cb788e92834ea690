#include "crosspromo/CPHandler.h"

#include <filesystem>
#include <fstream>

#include "crosspromo/AllData.h"
#include "crosspromo/StoreLink.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/GameAnalytics.h"

namespace fs = std::filesystem;

namespace {
bool Finished(const std::shared_ptr<WebRequest>& request) { return request->IsDone(); }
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

void CPHandler::OnCreated() {
    if (!Instance.Activate(this)) {
        _ignored = true;
        return;
    }
    _draws.Seed(GetEngine().Config().seed ^ 0x43726f7373ULL);
    GetEngine().Scenes().MakePersistent(&Node());
    ContentLibrary& content = GetEngine().Content();
    if (jsonLink.empty()) jsonLink = content.Setting("crossPromotionFeed");
    if (connectionCheckLink.empty()) connectionCheckLink = content.Setting("connectionCheck");
}

void CPHandler::OnDestroyed() {
    Instance.Release(this);
}

WebClient& CPHandler::Web() const { return WebClient::Of(GetEngine()); }

void CPHandler::OnFirstFrame() {
    if (_ignored) return;
    cpDownloadedData.clear();
    StartRoutine(CheckConnection());
}

Routine CPHandler::CheckConnection() {
    _state = State::Checking;
    WebLimits limits = Web().Defaults();
    std::shared_ptr<WebRequest> request = Web().Get(connectionCheckLink, limits);
    Until done([request] { return Finished(request); });
    co_await done;
    if (!request->Succeeded()) {
        _state = State::Offline;
        Debug::Log("Internet Not Available");
        GetEngine().GameAnalyticsService().NewErrorEvent(ErrorSeverity::Debug, "Internet Not Available");
        co_return;
    }
    Debug::Log("Internet Available");
    _state = State::Downloading;
    StartRoutine(Download(jsonLink));
}

Routine CPHandler::Download(std::string link) {
    co_await Seconds(3);
    WebLimits limits = Web().Defaults();
    limits.maxBodyBytes = FeedMaxBytes;
    fs::path file = GetEngine().App().PersistentDataPath() / "cp.json";
    std::shared_ptr<WebRequest> request = Web().GetToFile(link, file, limits);
    Until fetched([request] { return Finished(request); });
    co_await fetched;
    if (!request->Succeeded()) {
        _state = State::Failed;
        Debug::LogError(StoreLink::Printable(request->Error(), 300));
        co_return;
    }
    status = ParseFeedFile();
    co_await NextFrame{};
    if (!status) {
        _state = State::Failed;
        co_return;
    }

    const std::string& running = GetEngine().App().Identifier();
    size_t used = 0;
    for (size_t i = 0; i < crossPromotionData.size(); ++i) {
        const CP element = crossPromotionData[i];
        if (element.active == 0 || element.bundleID == running) continue;
        if (!StoreLink::IsValidIdentifier(element.bundleID)) {
            Debug::Log("Cross-promotion entry " + std::to_string(i) + " skipped: not a valid bundleID \"" +
                       StoreLink::Printable(element.bundleID) + "\"");
            continue;
        }
        if (used == MaxEntries) {
            Debug::Log("Cross-promotion feed lists more than " + std::to_string(MaxEntries) +
                       " games; the rest are not downloaded");
            break;
        }
        ++used;
        CPDownloadData entry;
        entry.gameName = element.gameName;
        entry.bundleID = element.bundleID;
        entry.active = element.active;
        entry.priority = element.priority;

        co_await DownloadPicture(element.largeCpLink, &entry.largeCP);
        co_await DownloadPicture(element.smallCpLink, &entry.smallCP);
        cpDownloadedData.push_back(std::move(entry));
    }
    _state = State::Done;
}

// `into` points into the awaiting routine's entry, which outlives this one.
Routine CPHandler::DownloadPicture(std::string link, Ref<Sprite>* into) {
    status = false;
    co_await DownloadImage(std::move(link));
    if (tempSprite) {
        *into = tempSprite;
        tempSprite = nullptr;
    } else {
        Debug::Log("TempSprite is Null");
    }
}

Routine CPHandler::DownloadImage(std::string link) {
    WebLimits limits = Web().Defaults();
    limits.maxBodyBytes = ImageMaxBytes;
    std::shared_ptr<WebRequest> request = Web().GetTexture(link, limits);
    Until fetched([request] { return Finished(request); });
    co_await fetched;
    if (!request->Succeeded()) {
        Debug::Log(StoreLink::Printable(request->Error(), 300));
    } else {
        auto sprite = std::make_unique<Sprite>();
        const PixelImage& texture = *request->GetTexture();
        sprite->size = Vector2{static_cast<float>(texture.width), static_cast<float>(texture.height)};
        sprite->texture = request->GetTexture();
        tempSprite = sprite.get();
        _sprites.push_back(std::move(sprite));
    }
    status = true;
}

bool CPHandler::ParseFeedFile() {
    fs::path file = GetEngine().App().PersistentDataPath() / "cp.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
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
    crossPromotionData = std::move(data.cp);
    return error.empty();
}

std::optional<CPDownloadData> CPHandler::GetCrossPromotion() {
    if (cpDownloadedData.empty()) return std::nullopt;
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
    if (index == -1 || random.Range(0, 10) >= 8) index = random.Range(0, static_cast<int>(cpDownloadedData.size()));
    return cpDownloadedData[static_cast<size_t>(index)];
}

Random& CPHandler::DrawsOf(Engine& engine) { return Instance ? Instance->Draws() : engine.GetRandom(); }

void CPHandler::ShowInterstitialCP() {
    if (SceneNode* panel = interstitialCP.Get()) panel->SetActive(true);
}

void CPHandler::Describe(TypeBuilder<CPHandler>& type) {
    type.Field("interstitialCP", &CPHandler::interstitialCP)
        .Field("jsonLink", &CPHandler::jsonLink)
        .Field("connectionCheckLink", &CPHandler::connectionCheckLink)
        .Op("ShowInterstitialCP", &CPHandler::ShowInterstitialCP);
}
