/*
 * Turns text lines into calls on a table of named commands, and steps the engine at a fixed frame
 * length for those that need time to pass. Frames asked for through RunFrames or RunSeconds go
 * through Tick, which also spends the frame budget. A dump reads the game once and hands that one
 * view to the registered fields in turn.
 */
#include "app/headless/HeadlessRunner.h"

#include <cmath>

#include "app/headless/BasicCommands.h"
#include "app/headless/GameViewReader.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"

HeadlessRunner::HeadlessRunner(Engine& engine, std::ostream& out) : _engine(engine), _out(out) {
    AddBasicCommands(*this);
}

// The pointer leads into the map, and AddCommand under the same name overwrites what it points to,
// so a wrapper must copy the command first.
const HeadlessRunner::Command* HeadlessRunner::FindCommand(const std::string& name) const {
    auto it = _commands.find(name);
    return it == _commands.end() ? nullptr : &it->second;
}

// A known name is replaced in its old position, so extending a field keeps the order of the dump's
// keys.
void HeadlessRunner::AddDumpField(const std::string& name, DumpField field) {
    for (auto& entry : _dumpFields) {
        if (entry.first == name) {
            entry.second = std::move(field);
            return;
        }
    }
    _dumpFields.emplace_back(name, std::move(field));
}

// Copy the field before calling AddDumpField: replacing overwrites it, and appending may move the
// vector's storage.
const HeadlessRunner::DumpField* HeadlessRunner::FindDumpField(const std::string& name) const {
    for (const auto& entry : _dumpFields) {
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

void HeadlessRunner::Execute(const std::string& rawLine) {
    std::string line = rawLine;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') return;
    line = line.substr(start);
    size_t space = line.find(' ');
    std::string name = line.substr(0, space);
    // Trailing blanks are already gone, so a space found here always has a non-space after it:
    // "walk  Door" gives "walk" and "Door".
    std::string arguments = space == std::string::npos ? "" : line.substr(line.find_first_not_of(' ', space));
    auto it = _commands.find(name);
    if (it == _commands.end()) {
        Error("unknown command '" + name + "'");
        return;
    }
    it->second(*this, arguments);
}

bool HeadlessRunner::QuitRequested() const { return _quit || _engine.App().QuitRequested(); }

void HeadlessRunner::Error(const std::string& message) {
    ++_errors;
    _engine.GetLog().Error("headless: " + message);
}

void HeadlessRunner::ReportError(const std::string& message) {
    ++_errors;
    _engine.GetLog().Error(message);
}

// Leaves _quit out: RequestQuit shows in QuitRequested but does not stop frames.
bool HeadlessRunner::CanRunFrames() const { return _frameBudget != 0 && !_engine.App().QuitRequested(); }

void HeadlessRunner::RunFrames(long count) {
    for (long i = 0; i < count && CanRunFrames(); ++i) Tick();
}

void HeadlessRunner::RunSeconds(double seconds) {
    // The loop's 1e-9 slack absorbs rounding in the summed time, which could otherwise cost one
    // extra frame.
    double until = _engine.GetClock().UnscaledTime() + seconds;
    while (_engine.GetClock().UnscaledTime() + 1e-9 < until && CanRunFrames()) Tick();
}

void HeadlessRunner::Tick() {
    // A budget of 2 goes to 1, then 0, where CanRunFrames stops; a negative one is never counted
    // down.
    if (_frameBudget > 0) --_frameBudget;
    _engine.Tick(FrameSeconds);
}

SceneNode* HeadlessRunner::FindTarget(const std::string& target, Component** typed) {
    if (typed) *typed = nullptr;
    if (target.starts_with("@")) {
        const TypeInfo* type = _engine.GetRegistry().Find(target.substr(1));
        if (!type) return nullptr;
        Component* component = _engine.Scenes().FindActiveComponent(type);
        if (typed) *typed = component;
        return component ? &component->Node() : nullptr;
    }
    return _engine.Scenes().FindNode(target);
}

nlohmann::ordered_json HeadlessRunner::Dump() {
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    const GameView view = GameViewReader::Read(_engine);
    for (auto& [name, field] : _dumpFields) dump[name] = field(view);
    return dump;
}
