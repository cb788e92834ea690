#pragma once
// The end screen of a mini-game that counts right answers: the count, its words in the right number
// ("1 right answer", "2 right answers"), and the score kept for the level-complete stars.
class TextLabel;

class AnswerScore {
public:
    static void Show(TextLabel* count, TextLabel* words, int right, int questions);
    static const char* Words(int right) { return right == 1 ? "right answer" : "right answers"; }
};
