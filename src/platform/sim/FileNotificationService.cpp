/*
 * Keeps channels, scheduled and displayed notifications in three lists that mirror one JSON file.
 * The constructor loads the file and a change writes it back whole. Update moves entries whose
 * fire time has come from scheduled to displayed, saves, and then calls the handlers. A channel
 * has to be registered, in this run or an earlier one, before Send accepts a notification for it.
 * Handlers are not stored in the file, so they must be added again in each run.
 */
#include "platform/sim/FileNotificationService.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/content/JsonReader.h"

using Json = nlohmann::ordered_json;
using SystemClock = std::chrono::system_clock;

namespace {

// Only for people reading the file: loading ignores "fireTimeLocal" and takes the time from
// "fireTime". Empty when the conversion fails.
std::string LocalTimeText(SystemClock::time_point time) {
    std::time_t seconds = SystemClock::to_time_t(time);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    char text[32];
    if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) return {};
    return text;
}

// Whole seconds stay integers so the file reads plainly; anything finer keeps its fraction.
Json EpochSeconds(SystemClock::time_point time) {
    // A time 1.5 s after the epoch floors to 1 s, which differs, so 1.5 is written; exactly 2 s is
    // written as the integer 2.
    auto sinceEpoch = time.time_since_epoch();
    auto whole = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    if (whole == sinceEpoch) return static_cast<long long>(whole.count());
    return std::chrono::duration<double>(sinceEpoch).count();
}

// About 250 years either side of 1970: far enough for any reminder, within what the clock counts in nanoseconds.
constexpr double MaxEpochSeconds = 8e9;
// Ids stay far below the int limit, so the next id never overflows.
constexpr int MaxId = 1000000000;

// Reads back what EpochSeconds wrote. The range is checked before any conversion: 8e9 s is 8e18
// ns, just inside a signed 64-bit count (about 9.22e18), and a much larger value would overflow
// it.
SystemClock::time_point FromEpochSeconds(const Json& value) {
    if (!value.is_number()) throw std::invalid_argument("fire time is not a number");
    double seconds = value.get<double>();
    if (!std::isfinite(seconds) || std::fabs(seconds) > MaxEpochSeconds)
        throw std::out_of_range("fire time is out of range");
    // Whole seconds skip the rounding below and come back exactly.
    if (value.is_number_integer()) return SystemClock::time_point(std::chrono::seconds(value.get<long long>()));
    // 1.5 becomes 1500000 microseconds. For present-day times a double resolves seconds to about a
    // quarter of a microsecond, so finer digits would mean nothing.
    auto micros = std::chrono::microseconds(std::llround(seconds * 1e6));
    return SystemClock::time_point(std::chrono::duration_cast<SystemClock::duration>(micros));
}

// A missing key gives the fallback, which is not checked against the range. A key that is present
// but unsuitable throws, and Load then rejects the whole file.
int IntAt(const Json& json, const char* key, int fallback, int low, int high) {
    auto it = json.find(key);
    if (it == json.end()) return fallback;
    int value = 0;
    if (!JsonReader::ToInt(*it, value) || value < low || value > high)
        throw std::out_of_range(std::string("\"") + key + "\" is not a whole number from " + std::to_string(low) +
                                " to " + std::to_string(high));
    return value;
}

// A missing key reads as empty text, but a value of another type throws.
std::string TextAt(const Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end()) return {};
    if (!it->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a string");
    return it->get<std::string>();
}

void ExpectObject(const Json& json, const char* what) {
    if (!json.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
}

Json ToJson(const NotificationChannel& channel) {
    return Json{{"id", channel.id},
                {"name", channel.name},
                {"description", channel.description},
                {"importance", channel.importance}};
}

Json ToJson(const Notification& notification) {
    return Json{{"id", notification.id},
                {"title", notification.title},
                {"text", notification.text},
                {"smallIcon", notification.smallIcon},
                {"largeIcon", notification.largeIcon},
                {"channelId", notification.channelId},
                {"fireTime", EpochSeconds(notification.fireTime)},
                {"fireTimeLocal", LocalTimeText(notification.fireTime)}};
}

NotificationChannel ChannelFromJson(const Json& json) {
    ExpectObject(json, "a channel");
    NotificationChannel channel;
    // The id is the one field a channel must have; at() throws when it is missing. The others have
    // defaults.
    channel.id = json.at("id").get<std::string>();
    channel.name = TextAt(json, "name");
    channel.description = TextAt(json, "description");
    channel.importance = IntAt(json, "importance", 3, -1000, 1000);
    return channel;
}

Notification NotificationFromJson(const Json& json) {
    ExpectObject(json, "a notification");
    Notification notification;
    // Checked first because IntAt would return its fallback of 0 for a missing key, and 0 is what
    // Send returns for "not scheduled".
    if (!json.contains("id")) throw std::invalid_argument("a notification has no \"id\"");
    notification.id = IntAt(json, "id", 0, 1, MaxId);
    notification.title = TextAt(json, "title");
    notification.text = TextAt(json, "text");
    notification.smallIcon = TextAt(json, "smallIcon");
    notification.largeIcon = TextAt(json, "largeIcon");
    notification.channelId = TextAt(json, "channelId");
    notification.fireTime = FromEpochSeconds(json.at("fireTime"));
    return notification;
}

// A missing key throws, so a file must hold all three lists even when they are empty. The result
// refers into root and is valid only while root lives.
const Json& ArrayAt(const Json& root, const char* key) {
    const Json& value = root.at(key);
    if (!value.is_array()) throw std::invalid_argument(std::string("\"") + key + "\" is not a list");
    return value;
}

}  // namespace

FileNotificationService::FileNotificationService(std::filesystem::path file, Clock now, Log& log)
    : _file(std::move(file)), _now(std::move(now)), _log(log) {
    Load();
}

void FileNotificationService::Load() {
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) return;  // first run
    std::ifstream stream(_file, std::ios::binary);
    std::stringstream bytes;
    if (stream) bytes << stream.rdbuf();
    if (!stream || stream.bad()) {
        _log.Error("cannot read notifications file '" + _file.string() + "'; starting with none");
        return;
    }
    std::string why;
    std::optional<Json> parsed = JsonReader::ParseOrdered(bytes.str(), why, false);
    if (!parsed) {
        _log.Error("corrupt notifications file '" + _file.string() + "' (" + why + "); starting with none");
        return;
    }
    try {
        const Json& root = *parsed;
        ExpectObject(root, "the file");
        // Built in locals and moved into the members only after everything has parsed, so an
        // exception half way leaves the service empty rather than partly filled.
        std::vector<NotificationChannel> channels;
        std::vector<Notification> scheduled;
        std::vector<Notification> displayed;
        for (const auto& channel : ArrayAt(root, "channels")) channels.push_back(ChannelFromJson(channel));
        for (const auto& notification : ArrayAt(root, "scheduled")) scheduled.push_back(NotificationFromJson(notification));
        for (const auto& notification : ArrayAt(root, "displayed")) displayed.push_back(NotificationFromJson(notification));
        int nextId = IntAt(root, "nextId", 1, 1, MaxId);
        // Never hand out an id that is already in the file, even if "nextId" was edited by hand.
        for (const auto* list : {&scheduled, &displayed}) {
            // With "nextId" 4 and a scheduled id of 9, the next id becomes 10.
            for (const auto& notification : *list) nextId = std::max(nextId, notification.id + 1);
        }
        _channels = std::move(channels);
        _scheduled = std::move(scheduled);
        _displayed = std::move(displayed);
        _nextId = std::max(nextId, 1);
    } catch (const std::exception& exception) {
        _log.Error("corrupt notifications file '" + _file.string() + "' (" + exception.what() +
                   "); starting with none");
    }
}

// Writes the full state each time. A failure is logged and the lists in memory stay as they are,
// so a later save can still store them.
void FileNotificationService::Save() {
    Json root;
    root["nextId"] = _nextId;
    root["channels"] = Json::array();
    for (const auto& channel : _channels) root["channels"].push_back(ToJson(channel));
    root["scheduled"] = Json::array();
    for (const auto& notification : _scheduled) root["scheduled"].push_back(ToJson(notification));
    root["displayed"] = Json::array();
    for (const auto& notification : _displayed) root["displayed"].push_back(ToJson(notification));

    std::error_code error;
    // The result is not checked here: if the directory is still missing, opening the temporary
    // file fails and is reported below.
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
    // Write beside and rename, so a crash mid-save leaves the previous file intact.
    std::filesystem::path temporary = _file;
    temporary += ".tmp";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream stream(temporary, std::ios::out | std::ios::trunc);
        // The replace handler substitutes bad UTF-8 in titles or texts, where the default handler
        // would throw.
        stream << root.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        stream.flush();
        if (!stream) {
            _log.Error("cannot write notifications file '" + temporary.string() + "'");
            return;
        }
    }
    // A successful rename clears the error, so one left from creating the directory is not
    // reported.
    std::filesystem::rename(temporary, _file, error);
    if (error) _log.Error("cannot replace notifications file '" + _file.string() + "': " + error.message());
}

// Returns the id just stored with the handler. Ids count upwards and are not reused after a
// removal, so an old id cannot remove a newer handler.
int FileNotificationService::AddReceivedHandler(std::function<void(const Notification&)> handler) {
    _handlers.emplace_back(_nextHandlerId, std::move(handler));
    return _nextHandlerId++;
}

void FileNotificationService::RemoveReceivedHandler(int id) {
    std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
}

void FileNotificationService::CancelAllDisplayed() {
    // With nothing to clear, the file is not rewritten.
    if (_displayed.empty()) return;
    _displayed.clear();
    Save();
}

// A known id is overwritten in place, so registering the same channel at every start does not add
// duplicates.
void FileNotificationService::RegisterChannel(const NotificationChannel& channel) {
    auto existing = std::find_if(_channels.begin(), _channels.end(),
                                 [&](const NotificationChannel& known) { return known.id == channel.id; });
    if (existing != _channels.end()) {
        *existing = channel;
    } else {
        _channels.push_back(channel);
    }
    Save();
}

// Returns the new id, or 0 when the channel is unknown; real ids start at 1. The id and channel
// set here replace whatever the caller filled in. A fire time already past is accepted and comes
// due at the next Update.
int FileNotificationService::Send(Notification notification, const std::string& channelId) {
    bool known = std::any_of(_channels.begin(), _channels.end(),
                             [&](const NotificationChannel& channel) { return channel.id == channelId; });
    if (!known) {
        _log.Error("notification \"" + notification.title + "\" sent on unregistered channel \"" + channelId +
                   "\"; not scheduled");
        return 0;
    }
    notification.id = _nextId++;
    notification.channelId = channelId;
    _scheduled.push_back(std::move(notification));
    Save();
    // Read from the stored entry, as the parameter has been moved from.
    return _scheduled.back().id;
}

void FileNotificationService::Update() {
    if (_scheduled.empty()) return;
    // Read once, so the check and the split below agree on what is due. An empty clock means the
    // system clock.
    auto now = _now ? _now() : SystemClock::now();
    // Called every frame: nothing is moved until one is due.
    if (std::none_of(_scheduled.begin(), _scheduled.end(),
                     [now](const Notification& notification) { return notification.fireTime <= now; }))
        return;
    std::vector<Notification> due;
    std::vector<Notification> pending;
    for (auto& notification : _scheduled) {
        (notification.fireTime <= now ? due : pending).push_back(std::move(notification));
    }
    _scheduled = std::move(pending);
    if (due.empty()) return;
    // Several may be due at once, for instance after the game was closed for a while. They are
    // delivered oldest first, and equal times keep the order they were scheduled in.
    std::stable_sort(due.begin(), due.end(),
                     [](const Notification& a, const Notification& b) { return a.fireTime < b.fireTime; });
    // Copied rather than moved, because the handlers below still need the entries in due.
    _displayed.insert(_displayed.end(), due.begin(), due.end());
    // Saved before the handlers run, so one that throws or ends the program does not cause the
    // same notification to fire again in the next run.
    Save();
    // Handlers may add or remove handlers, or send new notifications, while being called.
    auto handlers = _handlers;
    // Walks the local list, so a handler may call Send or CancelAllDisplayed without disturbing
    // the loop.
    for (const auto& notification : due) {
        for (const auto& [id, handler] : handlers) {
            // Looked up in the live list, so a handler removed by an earlier one in this pass is
            // skipped. One added during the pass is not in the copy and waits for the next Update
            // that finds something due.
            bool stillAdded = std::any_of(_handlers.begin(), _handlers.end(),
                                          [id = id](const auto& entry) { return entry.first == id; });
            if (stillAdded && handler) handler(notification);
        }
    }
}
