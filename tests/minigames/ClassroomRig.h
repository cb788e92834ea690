/*
 * Returns JSON text for a set of assets and for three scenes, with the caller's questions spliced
 * in unquoted. The scenes name sprites and a controller by the ids that Assets() defines, so a
 * test has to supply both. In the quiz scene control passes through the duster: its erase states
 * fire an event at their end, and that event calls back into the Quiz component. Nothing here
 * parses the text, so a bad splice shows only once the engine reads it.
 */
#pragma once
// Small class-room rigs for the mini-game tests: digit pictures, the duster's controller with its
// hand-over events, and scenes with a quiz, an assignment or a checking game wired as content is.
#include <string>

namespace classroom_rig {

// Each erase state lasts 1.0 s and fires its event at 1.0, the very end. The event's argument
// matches a place in the animationEvents list of QuizScene: 0 for SetQuestion, 1 for
// SetNextQuestion. Changing an argument or the order of that list means changing both.
inline std::string Assets() {
    std::string digits;
    for (int d = 0; d <= 9; ++d) {
        // Each digit entry ends in a comma, so the list is valid only while another asset follows;
        // Plus does that now. For d = 7 the entry has the id D7 and the text 7.
        digits += R"({"id": "D)" + std::to_string(d) + R"(", "type": "Sprite", "text": ")" + std::to_string(d) + "\"},\n";
    }
    return R"({"assets": [)" + digits + R"(
  {"id": "Plus", "type": "Sprite", "text": "+"},
  {"id": "Tick", "type": "Sprite", "text": "v"}, {"id": "Cross", "type": "Sprite", "text": "x"},
  {"id": "Duster", "type": "AnimatorController", "defaultState": "Idle", "states": [
    {"name": "Idle", "loop": true},
    {"name": "EraseQuestion", "length": 1.0, "events": [{"time": 1.0, "operation": "InvokeAnimationEvent", "argument": 0}]},
    {"name": "EraseAnswer", "length": 1.0, "events": [{"time": 1.0, "operation": "InvokeAnimationEvent", "argument": 1}]}],
   "transitions": [{"from": "EraseQuestion", "to": "Idle", "exitTime": 1.0}, {"from": "EraseAnswer", "to": "Idle", "exitTime": 1.0}]}
]})";
}

// No sprite is set, so a picture found on the node later was put there by running code.
inline std::string Digit(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "SpriteRenderer"}]})";
}

// The button carries no onClick and its label no text, so both are left to the component that
// refers to the button.
inline std::string ButtonNode(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Button"}],
      "children": [{"name": "Label", "components": [{"type": "TextLabel"}]}]})";
}

// `questions` is the JSON list of Quiz.Question records.
inline std::string QuizScene(const std::string& questions, int chances) {
    std::string numbers;
    for (int d = 0; d <= 9; ++d) {
        // The comma goes before each entry but the first, so the table ends without one. The
        // sprite name has to match the ids built in Assets(): 3 maps to D3.
        numbers += std::string(d ? ", " : "") + R"({"spriteValue": ")" + std::to_string(d) + R"(", "sprite": "D)" +
                   std::to_string(d) + "\"}";
    }
    // References without a slash, such as F0 or Duster, name children of the Quiz node, while
    // those with a leading slash start from the scene's root. The duster's target ".." is its
    // parent, the Quiz node, so moving the duster deeper breaks the call back. Panel, Flash and
    // End start inactive, so a test can see them come on. `questions` has to be a JSON list even
    // when there are none.
    return R"({"nodes": [
  {"name": "Quiz", "components": [{"type": "Quiz",
     "answerBtn1": "/Panel/AnswerBtn1", "answerBtn2": "/Panel/AnswerBtn2", "indicationPanel": "/Flash",
     "firstValue": ["F0", "F1"], "secondValue": ["S0", "S1"], "answerValue": ["A0", "A1"], "operation": "Op",
     "questionsLeft": "QL", "chancesLeft": "CL", "numbers": [)" + numbers + R"(],
     "operations": [{"spriteValue": "+", "sprite": "Plus"}], "questions": )" + questions + R"(,
     "totalChances": )" + std::to_string(chances) + R"(, "rightAnswersText": "/End/Count",
     "rightAnswersWordsText": "/End/Words", "duster": "Duster"}],
   "children": [)" + Digit("F0") + "," + Digit("F1") + "," + Digit("S0") + "," + Digit("S1") + "," + Digit("A0") + "," +
           Digit("A1") + "," + Digit("Op") + "," + Digit("QL") + "," + Digit("CL") + R"(,
     {"name": "Duster", "components": [{"type": "Animator", "controller": "Duster"},
        {"type": "StageAnimationEventTrigger", "animationEvents": [
          [{"target": "..", "component": "Quiz", "op": "SetQuestion"}],
          [{"target": "..", "component": "Quiz", "op": "SetNextQuestion"}]]}]}]},
  {"name": "Panel", "active": false, "children": [)" + ButtonNode("AnswerBtn1") + "," + ButtonNode("AnswerBtn2") + R"(]},
  {"name": "Flash", "active": false, "components": [{"type": "Image"}]},
  {"name": "End", "active": false, "children": [{"name": "Count", "components": [{"type": "TextLabel"}]},
     {"name": "Words", "components": [{"type": "TextLabel", "text": "right answers"}]}]}
]})";
}

// Splits each number into tens and units, so 12 gives "1" and "2", and 7 gives "0" and "7".
// Numbers must lie in 0 to 99: 123 would give a first digit of "12", which the digit table lacks.
// The sum is not checked here, and "+" is the one operation QuizScene defines.
inline std::string QuizQuestion(int a, int b, int answer, int wrong) {
    auto value = [](int n) {
        return R"({"firstDigit": ")" + std::to_string(n / 10) + R"(", "secondDigit": ")" + std::to_string(n % 10) + "\"}";
    };
    return R"({"firstValue": )" + value(a) + R"(, "secondValue": )" + value(b) + R"(, "answer": )" + value(answer) +
           R"(, "wrongAnswer": )" + value(wrong) + R"(, "operationValue": "+"})";
}

// Questions as JSON Assignment.AssignmentQuestion records; four option buttons and marks.
inline std::string AssignmentScene(const std::string& questions) {
    // Buttons and marks are two lists of four in the same order, so one index picks Option2 and M2
    // alike. Marks is switched off as a whole while its images are on themselves, so they show
    // once the parent does.
    return R"({"nodes": [
  {"name": "Sheet", "components": [{"type": "Assignment",
     "answerButtons": ["/Options/Option0", "/Options/Option1", "/Options/Option2", "/Options/Option3"],
     "indicationPanel": "/Flash", "rightWrongImages": ["/Marks/M0", "/Marks/M1", "/Marks/M2", "/Marks/M3"],
     "checkSprite": "Tick", "crossSprite": "Cross", "questionText": "/Question", "questionNoText": "/Number",
     "rightAnswersText": "/End/Count", "assignmentQuestions": )" + questions + R"(}]},
  {"name": "Question", "components": [{"type": "TextLabel"}]},
  {"name": "Number", "components": [{"type": "TextLabel"}]},
  {"name": "Options", "children": [)" + ButtonNode("Option0") + "," + ButtonNode("Option1") + "," + ButtonNode("Option2") + "," +
           ButtonNode("Option3") + R"(]},
  {"name": "Marks", "active": false, "children": [
    {"name": "M0", "components": [{"type": "Image"}]}, {"name": "M1", "components": [{"type": "Image"}]},
    {"name": "M2", "components": [{"type": "Image"}]}, {"name": "M3", "components": [{"type": "Image"}]}]},
  {"name": "Flash", "active": false, "components": [{"type": "Image"}]},
  {"name": "End", "active": false, "children": [{"name": "Count", "components": [{"type": "TextLabel"}]}]}
]})";
}

inline std::string CheckingScene(const std::string& questions) {
    // The component sits on a node beside Screen, not under it, so it stays active while its
    // canvas is hidden. CheckButton brings its CheckAnswer call in the scene, unlike the buttons
    // of ButtonNode. There are three number labels for two question labels; N2 starts as
    // "untouched", which lets a test tell whether anything wrote to it.
    return R"({"nodes": [
  {"name": "Checking", "components": [{"type": "CheckAssignment", "canvas": "/Screen", "checkButton": "/Screen/CheckButton",
     "indicationPanel": "/Screen/Flash", "rightWrongImage": "/Screen/Mark", "checkSprite": "Tick", "crossSprite": "Cross",
     "questionText": ["/Screen/Q0", "/Screen/Q1"], "questionNoText": ["/Screen/N0", "/Screen/N1", "/Screen/N2"],
     "assignmentAnswerText": "/Screen/Written", "notesAnswerText": "/Screen/Notes",
     "rightAnswersCountText": "/Screen/End/Count", "assignmentQuestions": )" + questions + R"(}]},
  {"name": "Screen", "active": false, "children": [
    {"name": "Q0", "components": [{"type": "TextLabel"}]}, {"name": "Q1", "components": [{"type": "TextLabel"}]},
    {"name": "N0", "components": [{"type": "TextLabel"}]}, {"name": "N1", "components": [{"type": "TextLabel"}]},
    {"name": "N2", "components": [{"type": "TextLabel", "text": "untouched"}]},
    {"name": "Written", "components": [{"type": "TextLabel"}]}, {"name": "Notes", "components": [{"type": "TextLabel"}]},
    {"name": "CheckButton", "components": [{"type": "Button", "onClick": [
       {"target": "/Checking", "component": "CheckAssignment", "op": "CheckAnswer"}]}],
     "children": [{"name": "Label", "components": [{"type": "TextLabel", "text": "Check"}]}]},
    {"name": "Mark", "active": false, "components": [{"type": "Image"}]},
    {"name": "Flash", "active": false, "components": [{"type": "Image"}]},
    {"name": "End", "active": false, "children": [{"name": "Count", "components": [{"type": "TextLabel"}]}]}]}
]})";
}

}  // namespace classroom_rig
