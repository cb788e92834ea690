/*
 * Starts the autoplay bot from a typed command and returns once its play has ended.
 */
#include "app/headless/AutoplayCommands.h"

#include <limits>

#include "app/headless/Autoplay.h"
#include "app/headless/CommandNumbers.h"
#include "app/headless/HeadlessRunner.h"

void AddAutoplayCommands(HeadlessRunner& runner) {
    runner.AddCommand("autoplay", [](HeadlessRunner& r, const std::string& arguments) {
        long levels = 1;
        // The upper bound keeps the cast to int below from changing the number.
        if (!arguments.empty() && !CommandNumbers::Long(arguments, levels, 1, std::numeric_limits<int>::max()))
            return r.Error("autoplay needs a number of levels (1 or more), not '" + arguments + "'");
        Autoplay bot(r);
        // The result is dropped because Play reports giving up itself.
        bot.Play(static_cast<int>(levels));
    });
}
