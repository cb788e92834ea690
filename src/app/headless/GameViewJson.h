/*
 * Offers the JSON writers as static functions without any shared state, so they can be called in
 * any order and one at a time. Functions that take a GameView find their own part in it; those
 * named Record take just that part as an optional and return null when it is empty, and the
 * matching view function forwards to them.
 */
#pragma once
// Writes the runner's dump fields from a GameView, one function per field, as they have always
// printed: measured numbers to a thousandth, rectangles [x, y, width, height] top-down.
#include <nlohmann/json.hpp>

#include "app/headless/GameView.h"

// The JSON type is the ordered one, so keys print in the order in which the code sets them. With
// the plain nlohmann::json they would come out sorted by name.
class GameViewJson {
public:
    using Json = nlohmann::ordered_json;

    static Json Time(const GameView& view);
    static Json Scene(const GameView& view);
    static Json SceneIndex(const GameView& view);
    // An object keyed by preference name, whose values keep the type they were stored with.
    static Json Prefs(const GameView& view);
    static Json TimeScale(const GameView& view);
    static Json Menus(const GameView& view);
    static Json SubMenus(const GameView& view);
    static Json SpecialMenus(const GameView& view);
    static Json Heading(const GameView& view);
    static Json LevelCards(const GameView& view);
    static Json Buttons(const GameView& view);
    static Json Coins(const GameView& view);
    static Json CoinsLabel(const GameView& view);
    static Json Ads(const GameView& view);
    static Json Player(const GameView& view);
    static Json Task(const GameView& view);
    static Json PlayState(const GameView& view);
    static Json Fader(const GameView& view);
    static Json Paused(const GameView& view);
    static Json Dialogue(const GameView& view);
    static Json Countdown(const GameView& view);
    static Json FailReason(const GameView& view);
    static Json Level(const GameView& view);
    static Json LevelComplete(const GameView& view);
    static Json Minigame(const GameView& view);
    static Json Spin(const GameView& view);
    static Json Gift(const GameView& view);
    static Json CoinsStore(const GameView& view);
    static Json FoodStore(const GameView& view);
    static Json Wardrobe(const GameView& view);
    static Json TryPopUp(const GameView& view);
    static Json CrossPromo(const GameView& view);
    static Json Opened(const GameView& view);
    static Json Widgets(const GameView& view);
    static Json Pads(const GameView& view);
    static Json Audio(const GameView& view);
    static Json Camera(const GameView& view);
    static Json Radar(const GameView& view);
    static Json Route(const GameView& view);
    static Json People(const GameView& view);

    // The parts a record is made of, for readers that write one part alone.
    static Json Point(const Vector3& point);
    // The keys depend on the type of the minigame, so a reader should look at "type" before the
    // rest.
    static Json MinigameRecord(const std::optional<MinigameView>& game);
    static Json SpinRecord(const std::optional<SpinView>& spin);
    static Json FoodStoreRecord(const std::optional<FoodStoreView>& store);
    static Json WardrobeRecord(const std::optional<WardrobeView>& wardrobe);
    static Json TryPopUpRecord(const std::optional<TryPopUpView>& popUp);
    static Json LevelRecord(const std::optional<LevelView>& level);
    static Json PlayStateRecord(const std::optional<PlayStateView>& state);
    // Gives null for no text and "" for text that is there but empty.
    static Json Text(const std::optional<std::string>& text);
};
