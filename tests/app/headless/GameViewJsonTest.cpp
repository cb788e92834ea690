/*
 * Feeds hand-filled view structs to GameViewJson and checks the JSON that comes back, without
 * starting an engine. One test fixes which keys each mini-game record has and in what order; the
 * other fixes rounding and how absent values are written. Both matter to whoever compares dumps as
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless/GameViewJson.h"

namespace {
using Json = GameViewJson::Json;

// Collects keys in the record's own iteration order, so comparing the lists checks the order as
// well as the names.
std::vector<std::string> RecordKeys(const Json& record) {
    std::vector<std::string> keys;
    for (const auto& item : record.items()) keys.push_back(item.key());
    return keys;
}

struct MinigameLines {
    const char* type;
    std::vector<std::string> keys;
};

// Each mini-game's record: the common lines, then its own, in the order readers rely on.
TEST(GameViewJson, EachMinigameWritesItsOwnLinesAfterTheCommonOnes) {
    // The first three types share the question fields before done and result; the other five go
    // from type straight to done. A Quiz, for example, ends with its own chancesLeft and board.
    const std::vector<MinigameLines> table = {
        {"Quiz", {"type", "question", "right", "answers", "done", "result", "chancesLeft", "board"}},
        {"Assignment", {"type", "question", "right", "answers", "done", "result", "marks"}},
        {"CheckAssignment", {"type", "question", "right", "answers", "done", "result", "notes", "written", "mark"}},
        {"SportsMatch", {"type", "done", "result", "score", "throwsLeft", "status", "winner", "aim", "ball", "arrow"}},
        {"DanceCompetition", {"type", "done", "result", "fill", "grade", "buttonReady", "zone"}},
        {"KarateMatch", {"type", "done", "result", "announcement", "playerHealth", "opponentHealth"}},
        {"PhotoCapturing", {"type", "done", "result", "zoom", "fieldOfView", "captureReady"}},
        {"SpyDetector", {"type", "done", "result", "distance", "alert"}},
    };
    for (const MinigameLines& row : table) {
        // Only the type is set, so the test also shows that a field without a value keeps its key
        // in the record.
        MinigameView game;
        game.type = row.type;
        EXPECT_EQ(RecordKeys(GameViewJson::MinigameRecord(game)), row.keys) << row.type;
    }
    // With no mini-game the whole record is null, not an empty object.
    EXPECT_TRUE(GameViewJson::MinigameRecord(std::nullopt).is_null());
}

// Measured numbers print to a thousandth and what is not there prints as null, so two dumps of the
// same moment compare equal.
TEST(GameViewJson, RoundsMeasuresAndWritesWhatIsMissingAsNull) {
    GameView view;
    // The parts of an untouched view are null, but the radar is a list and comes back empty, so a
    // reader can loop over it without a null check.
    EXPECT_TRUE(GameViewJson::Fader(view).is_null());
    EXPECT_TRUE(GameViewJson::Player(view).is_null());
    EXPECT_TRUE(GameViewJson::Camera(view).is_null());
    EXPECT_TRUE(GameViewJson::People(view).is_null());
    EXPECT_EQ(GameViewJson::Radar(view), Json::array());

    view.fader = 0.12345f;
    // 123.45 thousandths round to 123. The result has to be rounded as a double: 0.123f widened to
    // double is off by more than this comparison allows.
    EXPECT_DOUBLE_EQ(GameViewJson::Fader(view).get<double>(), 0.123);

    PlayerView player;
    player.position = Vector3(1.23456f, 0.0f, -2.0004f);
    player.objectInHand = "Kit";
    view.player = player;
    const Json written = GameViewJson::Player(view);
    // 1.23456 rounds up to 1.235, and -2.0004 loses its last digit and becomes -2.0.
    EXPECT_EQ(written["position"], Json::array({1.235, 0.0, -2.0}));
    EXPECT_EQ(written["objectInHand"], "Kit");
    EXPECT_TRUE(written["look"].is_null());
    EXPECT_TRUE(written["pose"].is_null());

    MinigameView shootout;
    shootout.type = "SportsMatch";
    shootout.aim = -0.33349f;
    shootout.arrow = std::make_pair(0.70712f, -0.70709f);
    const Json record = GameViewJson::MinigameRecord(shootout);
    // -333.49 thousandths lie just short of the half, so they round to -333. The arrow's two parts
    // are rounded one by one in the same way.
    EXPECT_DOUBLE_EQ(record["aim"].get<double>(), -0.333);
    EXPECT_EQ(record["arrow"], Json::array({0.707, -0.707}));
    EXPECT_TRUE(record["ball"].is_null());
    EXPECT_TRUE(record["winner"].is_null());
}
}  // namespace
