#include "app/headless/MinigameCommands.h"

#include "platform/content/FieldCodec.h"

#include <vector>

#include "app/headless/ClassroomMinigameReaders.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/SportsMinigameReaders.h"
#include "app/headless/TaskMinigameReaders.h"

void AddMinigameCommands(HeadlessRunner& runner) {
    // One reader per mini-game, each from its own file, one line each.
    std::vector<MinigameReader> readers;
    readers.push_back(QuizReader());
    readers.push_back(AssignmentReader());
    readers.push_back(CheckAssignmentReader());
    readers.push_back(SportsMatchReader());
    readers.push_back(DanceCompetitionReader());
    readers.push_back(KarateMatchReader());
    readers.push_back(PhotoCapturingReader());
    readers.push_back(SpyDetectorReader());
    runner.AddDumpField("minigame", [readers](Engine& engine) -> nlohmann::ordered_json {
        for (const auto& reader : readers) {
            nlohmann::ordered_json record = reader(engine);
            if (!record.is_null()) return record;
        }
        return nullptr;
    });
}
