// The page's entry: reads the page address's options, has the page load the font and decode the
// SVG art, then runs the game on the page's animation frames.
#include <cstdlib>
#include <iostream>
#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "app/desktop/UiFont.h"
#include "app/headless/CommandLine.h"
#include "app/web/WebApp.h"

// clang-format off
// The address's options as JSON: {"script": "...", "ads": "...", "seed": "...", "clock": "...", "setting": [...]}.
EM_JS(char*, recess_page_options, (), {
    const query = new URLSearchParams(location.search);
    const options = {setting: query.getAll("setting")};
    for (const name of ["script", "ads", "seed", "clock"]) if (query.has(name)) options[name] = query.get(name);
    const text = JSON.stringify(options);
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// The page does its loading after this call and the game waits; recess_begin is what lets Frame go
// on.
EM_JS(void, recess_prepare, (const char* font), { Module.recessPrepare(UTF8ToString(font)); });
EM_JS(void, recess_failed, (const char* text), { Module.recessFailed(UTF8ToString(text)); });
// clang-format on

namespace {
WebApp* app = nullptr;  // lives as long as the page
// Set by recess_begin; until then Frame returns without doing anything.
bool ready = false;

// Accepts text only if the number reaches to its very end and lies within low and high, so "12x"
// and an empty string fail. A number too large for strtoll comes back as the largest long long,
// which the range check refuses for the limits used here.
bool Whole(const std::string& text, long long low, long long high, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && end == text.c_str() + text.size() && out >= low && out <= high;
}

// The options the command line would take, from the page's address; false with `error` set.
bool ReadOptions(LaunchOptions& options, std::string& error) {
    // The script allocated this text with _malloc, so it is ours to free once parsed.
    char* text = recess_page_options();
    // With exceptions turned off here, bad JSON gives a discarded value, which the is_object test
    // below catches.
    nlohmann::json query = nlohmann::json::parse(text, nullptr, false);
    std::free(text);
    if (!query.is_object()) {
        error = "the page's address cannot be read";
        return false;
    }
    options.script = query.value("script", "");
    options.ads = query.value("ads", "");
    long long number = 0;
    if (query.contains("seed")) {
        // Values from the address are strings even when they look like numbers, so they are read
        // as text and converted by Whole.
        if (!Whole(query["seed"].get<std::string>(), 0, 9007199254740991LL, number)) {
            error = "seed= needs a whole number";
            return false;
        }
        options.seed = static_cast<unsigned long long>(number);
        options.seedGiven = true;
    }
    if (query.contains("clock")) {
        if (!Whole(query["clock"].get<std::string>(), 0, 4102444800LL, number)) {
            error = "clock= needs a whole number of seconds since 1970, up to 4102444800 (2100)";
            return false;
        }
        options.clock = number;
        options.clockGiven = true;
    }
    for (const auto& entry : query["setting"]) {
        const std::string setting = entry.get<std::string>();
        // Both searches find the first match, so a value may itself contain dots or equals signs.
        size_t dot = setting.find('.'), equals = setting.find('=');
        // FILE and KEY must each have at least one character. In "a.b=c" the dot is at 1 and the
        // equals sign at 3, which passes; "a.=c" has it at 2 and is refused. An equals sign before
        // the dot is refused by the same test. VALUE may be empty.
        if (dot == 0 || dot == std::string::npos || equals == std::string::npos || equals < dot + 2) {
            error = "setting= needs FILE.KEY=VALUE, not '" + setting + "'";
            return false;
        }
        options.settings.push_back({setting.substr(0, dot), setting.substr(dot + 1, equals - dot - 1), setting.substr(equals + 1)});
    }
    return true;
}

// Runs on every animation frame. The first one after recess_begin reads the options and starts the
// game; if either fails, the page is told and the loop is cancelled, so the start is not tried
// again.
void Frame() {
    if (!ready) return;
    if (!app) {
        LaunchOptions options;
        std::string error;
        if (!ReadOptions(options, error)) {
            recess_failed(("recess: " + error).c_str());
            emscripten_cancel_main_loop();
            return;
        }
        app = new WebApp(std::move(options));
        if (!app->Start()) {
            recess_failed("recess: the game cannot start here; the browser's console says why");
            emscripten_cancel_main_loop();
            return;
        }
    }
    app->Frame(emscripten_get_now());
}
}  // namespace

// The page calls this when its preparation is done; the game itself starts on the next animation
// frame.
extern "C" EMSCRIPTEN_KEEPALIVE void recess_begin() { ready = true; }
extern "C" EMSCRIPTEN_KEEPALIVE void recess_page_hidden(int hidden) {
    if (app) app->SetHidden(hidden != 0);
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* recess_command(const char* line) {
    // Static so that the returned pointer stays valid after the call. The next command overwrites
    // it, so the page must copy the text first.
    static std::string written;
    written = app ? app->Command(line) : "";
    return written.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE int recess_fetch_probe(const char* kind, const char* url, const char* options) {
    // Returns 0 when there is no game or no probe to start.
    return app && app->Probe() ? app->Probe()->Start(kind, url, options) : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* recess_fetch_probe_result(int id) {
    // Kept apart from the text of recess_command, so neither call overwrites the other's result.
    static std::string written;
    written = app && app->Probe() ? app->Probe()->Result(id) : "{\"error\": \"the game has not started\"}";
    return written.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE double recess_frame_milliseconds() { return app ? app->FrameMilliseconds() : 0; }

int main() {
    recess_prepare(UiFont::DefaultFile);
    // A rate of 0 follows the browser's animation frames. The last 0 makes this call return, so
    // main ends while the loop keeps running.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
