/*
 * Answers the sums quiz one turn at a time by computing the board's sum and tapping the button
 * labelled with the result. While no answers are listed it claims the turn and waits, and once the
 * quiz is done it presses on.
 */
#include "app/headless/QuizStrategy.h"

#include <charconv>
#include <string>

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

namespace {
// The whole text must be a number: "12" passes, while "12a", " 12" and an empty string do not.
bool Number(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}
}  // namespace

bool QuizStrategy::Solve(const std::string& first, const std::string& op, const std::string& second, int& result) {
    int a = 0, b = 0;
    if (!Number(first, a) || !Number(second, b)) return false;
    if (op == "+") result = a + b;
    else if (op == "-" || op == "−") result = a - b;
    else if (op == "×" || op == "x" || op == "*") result = a * b;
    else if ((op == "÷" || op == "/") && b != 0 && a % b == 0) result = a / b;
    else return false;
    return true;
}

bool QuizStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (!game || game->type != "Quiz") return false;
    if (game->done) {
        if (SceneNode* button = turn.eyes.Pressable("ContinueButton")) turn.hands.Tap(*button);
        return true;
    }
    const std::vector<std::string>& answers = game->classroom.answers;
    if (answers.empty()) return true;  // the board is being written or wiped
    const MinigameView::Board& board = game->board;
    int result = 0;
    SceneNode* pick = nullptr;
    if (Solve(board.first, board.op, board.second, result)) pick = turn.eyes.PressableLabelled(std::to_string(result));
    // When the sum cannot be read, or no pressable button carries the result, the first listed
    // answer is tapped so that the quiz still moves on.
    if (!pick) pick = turn.eyes.PressableLabelled(answers.front());
    if (pick) turn.hands.Tap(*pick);
    return true;
}
