#pragma once
// The "wardrobe" dump field (null unless the wardrobe menu shows: its category, current item, price
// label, buy buttons, locked items, the category's saved selection and the preview's "look") and
// "tryPopUp" (null unless a level's try pop-up shows: its collection, item and countdown label).
class HeadlessRunner;

void AddWardrobeCommands(HeadlessRunner& runner);
