/*
 * Reads a chapter and a level from the command's words, checks both against their ranges, and runs
 * a LevelEntry that lives for this one call.
 */
#include "app/headless/LevelEntryCommand.h"

#include <sstream>
#include <string>

#include "app/headless/CommandNumbers.h"
#include "app/headless/GameViewReader.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/LevelEntry.h"

namespace {
void EnterLevel(HeadlessRunner& runner, const std::string& arguments) {
    std::istringstream words(arguments);
    std::string chapterText, levelText, extra;
    // The third word is read only so that surplus input can be refused.
    words >> chapterText >> levelText >> extra;
    long chapter = 0, level = 0;
    if (!extra.empty() || !CommandNumbers::Long(chapterText, chapter, 1, GameViewReader::Chapters()) ||
        !CommandNumbers::Long(levelText, level, 1, LevelEntry::LevelsPerChapter)) {
        return runner.Error("level: expected CHAPTER (1 to " + std::to_string(GameViewReader::Chapters()) + ") and LEVEL (1 to " +
                            std::to_string(LevelEntry::LevelsPerChapter) + "), got '" + arguments + "'");
    }
    // The chapter becomes 0-based while the level stays 1-based: "2 3" gives mode 1, level 3. The
    // result is dropped because Run has already reported its own error.
    LevelEntry(runner, static_cast<int>(chapter) - 1, static_cast<int>(level)).Run();
}
}  // namespace

void AddLevelEntryCommand(HeadlessRunner& runner) { runner.AddCommand("level", EnterLevel); }
