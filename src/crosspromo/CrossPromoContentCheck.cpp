/*
 * Checks the promotion settings and the authored fallback lists, logging one error line per
 * problem and returning their number. Settings go through WebSettings::Read and
 * CPHandler::PictureBytesSetting, so the ranges are defined in one place. The lists are then
 * searched in the raw JSON of scenes and templates, so the key names used here must match those
 * the panels register.
 */
#include "crosspromo/CrossPromoContentCheck.h"

#include <filesystem>
#include <functional>

#include "crosspromo/CPHandler.h"
#include "crosspromo/StoreLink.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/net/WebSettings.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Visits an object before its children and keeps descending, so components nested at any depth are
// found. Arrays are only passed through, and plain values end the descent.
void Walk(const json& value, const std::function<void(const json&)>& visit) {
    if (value.is_object()) {
        visit(value);
        for (auto& [key, child] : value.items()) Walk(child, visit);
    } else if (value.is_array()) {
        for (auto& child : value) Walk(child, visit);
    }
}

}  // namespace

int CrossPromoContentCheck::Run(Engine& engine) {
    ContentLibrary& content = engine.Content();
    const std::string& running = engine.App().Identifier();
    int problems = 0;
    // Logging and counting happen together, which keeps the result equal to the number of lines
    // written.
    auto report = [&](const std::string& line) {
        engine.GetLog().Error(line);
        ++problems;
    };
    std::vector<std::string> settingErrors;
    WebSettings::Read(content.Settings(), settingErrors);
    std::string pictureError;
    CPHandler::PictureBytesSetting(content, pictureError);
    if (!pictureError.empty()) settingErrors.push_back(pictureError);
    for (const std::string& error : settingErrors) report(error);
    for (const char* key : {"crossPromotionFeed", "connectionCheck"}) {
        if (!WebClient::IsAllowedAddress(content.Setting(key)))
            report(std::string("settings: \"") + key + "\" needs an http:// or https:// address");
    }
    for (const char* folder : {"scenes", "templates"}) {
        std::error_code ec;
        // With the error code, a folder that cannot be opened yields an empty walk instead of an
        // exception.
        for (auto& item : fs::recursive_directory_iterator(content.Root() / folder, ec)) {
            if (!item.is_regular_file() || item.path().extension() != ".json") continue;
            std::string file = fs::relative(item.path(), content.Root()).generic_string();
            const json* root = content.ReadFile(file);
            // A file without a readable root is passed over and adds nothing to the count here.
            if (!root) continue;
            Walk(*root, [&](const json& component) {
                auto type = component.find("type");
                auto backup = component.find("backupCP");
                // Any object with a text "type" and a "backupCP" array is checked, whatever its
                // type; others are skipped silently.
                if (type == component.end() || !type->is_string() || backup == component.end() || !backup->is_array())
                    return;
                std::string where = file + ": " + type->get<std::string>() + ".backupCP";
                bool usable = false;
                for (size_t i = 0; i < backup->size(); ++i) {
                    const json& entry = (*backup)[i];
                    std::string place = where + "[" + std::to_string(i) + "]";
                    std::string id;
                    if (entry.is_object() && entry.contains("bundleID") && entry["bundleID"].is_string())
                        id = entry["bundleID"].get<std::string>();
                    // These two tests mirror CPFallback::Usable, so a list with a usable entry
                    // here is also valid at run time; change both together.
                    if (!StoreLink::IsValidIdentifier(id)) {
                        report(place + ": bundleID '" + StoreLink::Printable(id) + "' is not a valid identifier");
                    } else if (id == running) {
                        report(place + ": promotes this game itself");
                    } else {
                        usable = true;
                    }
                    for (const char* picture : {"largeCP", "smallCP"}) {
                        // Only the presence of the key is tested, not whether the picture loads.
                        // An entry that is not an object is reported for both pictures.
                        if (!entry.is_object() || !entry.contains(picture))
                            report(place + ": has no " + picture + " picture");
                    }
                }
                // An empty list ends up here too. A list whose only entry is this game gets two
                // lines: one for the entry and one for the list.
                if (!usable) report(where + ": no entry promotes another game");
            });
        }
    }
    return problems;
}
