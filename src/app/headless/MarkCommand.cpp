/*
 * Three closures share one pending name: the command sets it, the dump field reads it, and a
 * wrapper around the existing dump command clears it. The dump command must be registered before
 * this runs, or no wrapper is installed and the name stays set.
 */
#include "app/headless/MarkCommand.h"

#include "platform/content/FieldCodec.h"

#include <memory>
#include <string>

#include "app/headless/HeadlessRunner.h"

void AddMarkCommand(HeadlessRunner& runner) {
    auto pending = std::make_shared<std::string>();
    runner.AddCommand("mark", [pending](HeadlessRunner& r, const std::string& name) {
        if (name.empty()) return r.Error("mark: expected a NAME");
        *pending = name;
    });
    runner.AddDumpField("mark", [pending](const GameView&) -> nlohmann::ordered_json {
        if (pending->empty()) return nullptr;
        return *pending;
    });
    // The mark belongs to one dump: it is spent once that dump is printed.
    if (const HeadlessRunner::Command* found = runner.FindCommand("dump")) {
        // Held by value, so the wrapper can still call the earlier handler once "dump" is
        // registered again.
        HeadlessRunner::Command dump = *found;
        runner.AddCommand("dump", [pending, dump](HeadlessRunner& r, const std::string& arguments) {
            dump(r, arguments);
            pending->clear();
        });
    }
}
