/*
 * Fills the end-screen labels and passes the score to the game manager, skipping whichever of them
 * is null.
 */
#include "minigames/AnswerScore.h"

#include <string>

#include "core/GameManager.h"
#include "platform/ui/TextLabel.h"

void AnswerScore::Show(TextLabel* count, TextLabel* words, int right, int questions) {
    if (count) count->SetText(std::to_string(right));
    if (words) words->SetText(Words(right));
    if (GameManager::Instance) GameManager::Instance->RecordScore(right, questions);
}
