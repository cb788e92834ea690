#pragma once
// Runs the game without a window on exact 1/60 s frames, driven by text commands (one per line).
// Commands and dump fields are an interface for scenarios, bots and outside checks: new ones are
// added with AddCommand / AddDumpField; a defined one never changes meaning.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class Engine;
class Component;
class SceneNode;
struct GameView;

class HeadlessRunner {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    using Command = std::function<void(HeadlessRunner&, const std::string& arguments)>;
    // A field writes its part of the dump from the view of the game read for that dump.
    using DumpField = std::function<nlohmann::ordered_json(const GameView&)>;

    HeadlessRunner(Engine& engine, std::ostream& out);

    // One line of input; blank lines and lines starting with # do nothing.
    void Execute(const std::string& line);
    bool QuitRequested() const;
    int ErrorCount() const { return _errors; }

    void AddCommand(const std::string& name, Command command) { _commands[name] = std::move(command); }
    // The command of that name, to wrap it; null when there is none.
    const Command* FindCommand(const std::string& name) const;
    void AddDumpField(const std::string& name, DumpField field);
    // The field of that name, to extend it; null when there is none.
    const DumpField* FindDumpField(const std::string& name) const;

    // For commands.
    Engine& GetEngine() { return _engine; }
    std::ostream& Out() { return _out; }
    void Error(const std::string& message);
    // Counts an error like Error, logging the message as it stands (no "headless: " in front).
    void ReportError(const std::string& message);
    void RunFrames(long count);
    void RunSeconds(double seconds);
    // False once the application asked to quit or the frame budget is spent: no frame runs then.
    bool CanRunFrames() const;
    // At most `frames` more frames in this runner's life (fuzzing, bounded checks); negative: no limit.
    void SetFrameBudget(long frames) { _frameBudget = frames; }
    // "/Path", a node name, or "@Type" (the first active node with a component of that type).
    SceneNode* FindTarget(const std::string& target, Component** typed = nullptr);
    nlohmann::ordered_json Dump();
    void RequestQuit() { _quit = true; }

private:
    void Tick();

    Engine& _engine;
    std::ostream& _out;
    std::map<std::string, Command> _commands;
    std::vector<std::pair<std::string, DumpField>> _dumpFields;
    int _errors = 0;
    bool _quit = false;
    long _frameBudget = -1;
};
