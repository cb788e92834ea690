#pragma once
class HeadlessRunner;

// Dump fields for layout checks: "widgets" (the pressable buttons and sliders on screen, their
// rectangles and whether something else takes a press at their centre) and "pads" (the drag targets
// a finger can hold). Rectangles are [x, y, width, height] on the 1920 x 1080 reference, y from the top.
void AddWidgetCommands(HeadlessRunner& runner);
