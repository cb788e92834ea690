/*
 * Turns a GameView snapshot into JSON values, one function for each part of the dump. The helpers
 * in the unnamed namespace settle the shapes that recur: an empty optional becomes null, a list
 * becomes an array even when empty, a point becomes three rounded numbers. The public functions
 * that take a GameView pick out their part and either build the value on the spot or hand it to
 * the matching Record function, which can also be called with that part alone. Nothing here reads
 * the engine or keeps state, so the result depends on the argument alone.
 */
#include "app/headless/GameViewJson.h"

#include <cmath>
#include <variant>

#include "app/headless/DumpValues.h"

namespace {
using Json = GameViewJson::Json;

// Writes null for an empty optional so that the key stays in the record. A reader can then tell a
// missing value from an empty string or a zero, which go out as themselves.
template <class T>
Json JsonOrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// Takes the optional floats that come from measurement through DumpValues::Rounded. JsonOrNull
// would print the same number with its full float digits.
Json JsonRounded(const std::optional<float>& value) { return value ? Json(DumpValues::Rounded(*value)) : Json(nullptr); }

Json JsonPoint(const std::optional<Vector3>& point) { return point ? GameViewJson::Point(*point) : Json(nullptr); }

// Starts from Json::array() because a default-made Json is null: an empty list has to print as []
// and not as null.
Json JsonStrings(const std::vector<std::string>& list) {
    Json out = Json::array();
    for (const std::string& item : list) out.push_back(item);
    return out;
}

// The four numbers go out as stored. The reader has already turned the rectangle top-down, so no
// flip belongs here.
Json JsonRect(const Rect& rect) { return Json::array({rect.x, rect.y, rect.width, rect.height}); }

// There are two levels of absence: no look at all gives null, while a look with, say, no glasses
// gives an object whose "glasses" is null.
Json JsonLook(const std::optional<LookView>& look) {
    if (!look) return nullptr;
    // A braced list of pairs whose first elements are strings becomes a JSON object. A pair that
    // began with something else would turn the whole list into an array.
    return {{"body", JsonOrNull(look->body)}, {"texture", JsonOrNull(look->texture)}, {"hair", JsonOrNull(look->hair)}, {"glasses", JsonOrNull(look->glasses)}};
}

// Keeps the same two levels as JsonLook: null without an animator, else an object in which an
// unnamed state, a missing clip or an unknown hand is null by itself.
Json JsonPose(const std::optional<PoseView>& pose) {
    if (!pose) return nullptr;
    return {{"state", JsonOrNull(pose->state)},
            {"clip", JsonOrNull(pose->clip)},
            {"joints", pose->joints},
            {"leftHand", JsonPoint(pose->leftHand)},
            {"rightHand", JsonPoint(pose->rightHand)}};
}

Json JsonSlot(const WheelSlotView& slot) { return Json{{"kind", slot.kind}, {"amount", slot.amount}, {"index", slot.index}}; }

// Shared by Widgets and Pads, so both lists have the same keys and must change together.
Json JsonWidgets(const std::vector<WidgetView>& widgets) {
    Json list = Json::array();
    for (const WidgetView& widget : widgets) list.push_back({{"name", widget.name}, {"rect", JsonRect(widget.rect)}, {"covered", widget.covered}});
    return list;
}

// Writes the keys that the three classroom games share. The caller adds its own keys to the
// returned record afterwards, and since the JSON type keeps insertion order, those keys follow
// "result" in the output.
Json JsonClassroom(const MinigameView& game) {
    Json record;
    record["type"] = game.type;
    record["question"] = game.classroom.question;
    record["right"] = game.classroom.right;
    record["answers"] = JsonStrings(game.classroom.answers);
    record["done"] = game.done;
    record["result"] = JsonOrNull(game.result);
    return record;
}
}  // namespace

// Rounds each coordinate by itself and always gives an array of three, in the order x, y, z.
Json GameViewJson::Point(const Vector3& v) {
    return Json::array({DumpValues::Rounded(v.x), DumpValues::Rounded(v.y), DumpValues::Rounded(v.z)});
}

Json GameViewJson::Text(const std::optional<std::string>& text) { return JsonOrNull(text); }

// Scales to millionths, rounds and scales back, so 1.23456789 prints as 1.234568. Time keeps more
// digits than the rounded positions do.
Json GameViewJson::Time(const GameView& view) { return Json(std::round(view.t * 1e6) / 1e6); }
Json GameViewJson::Scene(const GameView& view) { return Json(view.scene); }
Json GameViewJson::SceneIndex(const GameView& view) { return Json(view.sceneIndex); }

Json GameViewJson::Prefs(const GameView& view) {
    // Begins as an object so that a game without saved preferences prints {} and not null.
    Json prefs = Json::object();
    for (const auto& entry : view.prefs) {
        const std::string& key = entry.first;
        // The visitor assigns whichever alternative the variant holds, so a number stays a JSON
        // number and a string stays a JSON string. A new alternative must be something the JSON
        // type can be assigned from, or this will not compile.
        std::visit([&](const auto& v) { prefs[key] = v; }, entry.second);
    }
    return prefs;
}

Json GameViewJson::TimeScale(const GameView& view) { return Json(view.timeScale); }
Json GameViewJson::Menus(const GameView& view) { return JsonStrings(view.menus); }
Json GameViewJson::SubMenus(const GameView& view) { return JsonStrings(view.subMenus); }
Json GameViewJson::SpecialMenus(const GameView& view) { return JsonStrings(view.specialMenus); }
Json GameViewJson::Heading(const GameView& view) { return JsonOrNull(view.heading); }

Json GameViewJson::LevelCards(const GameView& view) {
    // Null means that no level selection screen is up; an empty array means that one is up but
    // shows no cards.
    if (!view.levelCards) return nullptr;
    Json cards = Json::array();
    for (const LevelCardView& card : *view.levelCards) cards.push_back({{"done", card.done}, {"stars", card.stars}});
    return cards;
}

Json GameViewJson::Buttons(const GameView& view) {
    // Begins as null and becomes an object at the first assignment by key. The order of the
    // assignments is the order of the keys in the output.
    Json buttons;
    buttons["exit"] = view.buttons.exit;
    buttons["back"] = view.buttons.back;
    buttons["pause"] = view.buttons.pause;
    buttons["settings"] = view.buttons.settings;
    return buttons;
}

Json GameViewJson::Coins(const GameView& view) { return Json(view.coins); }
Json GameViewJson::CoinsLabel(const GameView& view) { return JsonOrNull(view.coinsLabel); }

Json GameViewJson::Ads(const GameView& view) {
    Json ads;
    // The "showing" key is written in both branches, so it is there, as null, even when no advert
    // is up.
    if (view.ads.showing) ads["showing"] = {{"network", view.ads.showing->network}, {"format", view.ads.showing->format}};
    else ads["showing"] = nullptr;
    ads["banner"] = view.ads.banner;
    ads["rectBanner"] = view.ads.rectBanner;
    ads["isInterstialAdPresent"] = view.ads.isInterstialAdPresent;
    // Collected in a separate array that starts as [], so having no banners prints an empty list.
    Json rects = Json::array();
    for (const Rect& banner : view.ads.bannerRects) rects.push_back(JsonRect(banner));
    ads["bannerRects"] = rects;
    return ads;
}

Json GameViewJson::Player(const GameView& view) {
    // Null means that there is no player object. A player who exists but is switched off is still
    // written, with "active" false.
    if (!view.player) return nullptr;
    const PlayerView& player = *view.player;
    // The view also carries a pointer to the player's scene node. It is left out, since a pointer
    // means nothing in a dump.
    return {{"position", Point(player.position)},
            {"active", player.active},
            {"stopMovement", player.stopMovement},
            {"objectInHand", JsonOrNull(player.objectInHand)},
            {"blocked", player.blocked},
            {"look", JsonLook(player.look)},
            {"pose", JsonPose(player.pose)}};
}

Json GameViewJson::Task(const GameView& view) { return JsonOrNull(view.task); }

// Takes the optional part and not the whole view, so that PlayState and callers holding just this
// part get the same record.
Json GameViewJson::PlayStateRecord(const std::optional<PlayStateView>& state) {
    if (!state) return nullptr;
    return {{"start", state->start}, {"pause", state->pause}, {"over", state->over}, {"complete", state->complete}};
}
Json GameViewJson::PlayState(const GameView& view) { return PlayStateRecord(view.playState); }

Json GameViewJson::Fader(const GameView& view) { return JsonRounded(view.fader); }
Json GameViewJson::Paused(const GameView& view) { return Json(view.paused); }
Json GameViewJson::Dialogue(const GameView& view) { return JsonOrNull(view.dialogue); }
Json GameViewJson::Countdown(const GameView& view) { return JsonOrNull(view.countdown); }
Json GameViewJson::FailReason(const GameView& view) { return JsonOrNull(view.failReason); }

Json GameViewJson::LevelRecord(const std::optional<LevelView>& level) {
    // Null when no gameplay manager was there to read the level from.
    if (!level) return nullptr;
    return {{"mode", level->mode}, {"level", level->level}, {"resource", level->resource}};
}
Json GameViewJson::Level(const GameView& view) { return LevelRecord(view.level); }

Json GameViewJson::LevelComplete(const GameView& view) {
    if (!view.levelComplete) return nullptr;
    return {{"coins", view.levelComplete->coins}, {"stars", view.levelComplete->stars}};
}

// The type string decides which keys are written. It has to match, letter for letter, the string
// that the reader puts in MinigameView::type; a type not named here falls through to the end and
// gets just type, done and result.
Json GameViewJson::MinigameRecord(const std::optional<MinigameView>& found) {
    if (!found) return nullptr;
    const MinigameView& game = *found;
    if (game.type == "Quiz") {
        Json record = JsonClassroom(game);
        record["chancesLeft"] = game.chancesLeft;
        // The sum on the quiz board, in reading order: first operand, operator, second operand,
        // answer.
        record["board"] = {{"first", game.board.first}, {"op", game.board.op}, {"second", game.board.second}, {"answer", game.board.answer}};
        return record;
    }
    if (game.type == "Assignment") {
        Json record = JsonClassroom(game);
        Json marks = Json::array();
        // Each answer image keeps its place in the array: one with no mark is written as null and
        // not dropped, so the index still tells which image it was.
        for (const auto& mark : game.marks) marks.push_back(JsonOrNull(mark));
        record["marks"] = marks;
        return record;
    }
    if (game.type == "CheckAssignment") {
        Json record = JsonClassroom(game);
        record["notes"] = game.notes;
        record["written"] = game.written;
        record["mark"] = JsonOrNull(game.mark);
        return record;
    }
    if (game.type == "SportsMatch") {
        // Stays null when no aim arrow could be read. Otherwise the two numbers in braces become
        // the array [x, z], because the first of them is not a string.
        Json arrow = nullptr;
        if (game.arrow) arrow = {DumpValues::Rounded(game.arrow->first), DumpValues::Rounded(game.arrow->second)};
        return {{"type", game.type},
                {"done", game.done},
                {"result", JsonOrNull(game.result)},
                {"score", game.score},
                {"throwsLeft", game.throwsLeft},
                {"status", JsonOrNull(game.status)},
                {"winner", JsonOrNull(game.winner)},
                {"aim", DumpValues::Rounded(game.aim)},
                {"ball", JsonPoint(game.ball)},
                {"arrow", arrow}};
    }
    if (game.type == "DanceCompetition") {
        return {{"type", game.type},
                {"done", game.done},
                {"result", JsonOrNull(game.result)},
                {"fill", DumpValues::Rounded(game.fill)},
                {"grade", JsonOrNull(game.grade)},
                {"buttonReady", game.buttonReady},
                {"zone", JsonOrNull(game.zone)}};
    }
    // The two healths are optional because the fight object is looked up separately from the
    // match. They print as null when it was not found.
    if (game.type == "KarateMatch") {
        return {{"type", game.type},
                {"done", game.done},
                {"result", JsonOrNull(game.result)},
                {"announcement", game.announcement},
                {"playerHealth", JsonRounded(game.playerHealth)},
                {"opponentHealth", JsonRounded(game.opponentHealth)}};
    }
    // The remaining games share these three keys first and then add their own. PhotoCapturing and
    // SpyDetector are the types with extras here.
    Json record;
    record["type"] = game.type;
    record["done"] = game.done;
    record["result"] = JsonOrNull(game.result);
    if (game.type == "PhotoCapturing") {
        // Zoom and field of view are null when the slider or the camera is missing, which differs
        // from a real value of 0.
        record["zoom"] = JsonRounded(game.zoom);
        record["fieldOfView"] = JsonRounded(game.fieldOfView);
        record["captureReady"] = game.captureReady;
    } else if (game.type == "SpyDetector") {
        record["distance"] = JsonRounded(game.distance);
        record["alert"] = game.alert;
    }
    return record;
}
Json GameViewJson::Minigame(const GameView& view) { return MinigameRecord(view.minigame); }

Json GameViewJson::SpinRecord(const std::optional<SpinView>& spin) {
    if (!spin) return nullptr;
    Json slots = Json::array();
    for (const WheelSlotView& slot : spin->slots) slots.push_back(JsonSlot(slot));
    // The "collected" entry is a nested object with one key for each kind of reward, while "won"
    // reuses the slot shape of the "slots" array, so a winner can be matched to its slot by
    // "index".
    return Json{{"spinning", spin->spinning},
                {"slots", slots},
                {"won", spin->won ? JsonSlot(*spin->won) : Json(nullptr)},
                {"collect", spin->collect},
                {"claim", spin->claim},
                {"collected",
                 {{"coins", spin->collectedCoins}, {"clothes", spin->collectedClothes}, {"hairs", spin->collectedHairs}, {"glasses", spin->collectedGlasses}}},
                {"freeIn", JsonOrNull(spin->freeIn)},
                {"prize", JsonOrNull(spin->prize)}};
}
Json GameViewJson::Spin(const GameView& view) { return SpinRecord(view.spin); }

Json GameViewJson::Gift(const GameView& view) {
    if (!view.gift) return nullptr;
    return Json{{"step", view.gift->step}, {"ready", view.gift->ready}, {"label", view.gift->label}};
}

// Null while the store is closed, and an array of label texts, possibly empty, while it is open.
Json GameViewJson::CoinsStore(const GameView& view) { return view.coinsStore ? JsonStrings(*view.coinsStore) : Json(nullptr); }

Json GameViewJson::FoodStoreRecord(const std::optional<FoodStoreView>& store) {
    if (!store) return nullptr;
    // The goods on the shelf and the shopping list are separate arrays. Their entries are not
    // paired by index.
    Json slots = Json::array();
    for (const FoodSlotView& slot : store->slots) slots.push_back({{"name", slot.name}, {"price", slot.price}, {"bought", slot.bought}});
    Json list = Json::array();
    for (const ShoppingEntryView& entry : store->list) list.push_back({{"item", entry.item}, {"purchased", entry.purchased}});
    return Json{{"slots", slots}, {"list", list}};
}
Json GameViewJson::FoodStore(const GameView& view) { return FoodStoreRecord(view.foodStore); }

Json GameViewJson::WardrobeRecord(const std::optional<WardrobeView>& wardrobe) {
    // The look written below belongs to the figure in the wardrobe, which is read apart from the
    // player's own look.
    if (!wardrobe) return nullptr;
    return {{"category", wardrobe->category},
            {"item", wardrobe->item},
            {"price", wardrobe->price},
            {"buyButtons", wardrobe->buyButtons},
            {"locked", wardrobe->locked},
            {"selected", wardrobe->selected},
            {"look", JsonLook(wardrobe->look)}};
}
Json GameViewJson::Wardrobe(const GameView& view) { return WardrobeRecord(view.wardrobe); }

Json GameViewJson::TryPopUpRecord(const std::optional<TryPopUpView>& popUp) {
    if (!popUp) return nullptr;
    return {{"collection", popUp->collection}, {"item", popUp->item}, {"count", popUp->count}};
}
Json GameViewJson::TryPopUp(const GameView& view) { return TryPopUpRecord(view.tryPopUp); }

Json GameViewJson::CrossPromo(const GameView& view) {
    const CrossPromoView& promo = view.crossPromo;
    Json dump;
    dump["state"] = promo.state;
    Json entries = Json::array();
    for (const CrossPromoEntryView& entry : promo.entries) {
        entries.push_back({{"gameName", entry.gameName},
                           {"bundleID", entry.bundleID},
                           {"large", entry.large},
                           {"small", entry.small},
                           {"priority", entry.priority}});
    }
    dump["entries"] = entries;
    // Set to null first so that the key takes its place between "entries" and "tiles" whether or
    // not a panel is up. Assigning it again below changes the value and not its position.
    dump["interstitial"] = nullptr;
    if (promo.interstitial) dump["interstitial"] = {{"bundleID", promo.interstitial->bundleID}, {"online", promo.interstitial->online}};
    dump["tiles"] = JsonStrings(promo.tiles);
    return dump;
}

Json GameViewJson::Opened(const GameView& view) { return JsonStrings(view.opened); }
Json GameViewJson::Widgets(const GameView& view) { return JsonWidgets(view.widgets); }
Json GameViewJson::Pads(const GameView& view) { return JsonWidgets(view.pads); }

Json GameViewJson::Audio(const GameView& view) {
    return {{"music", JsonOrNull(view.audio.music)},
            {"musicPlaying", view.audio.musicPlaying},
            {"effect", JsonOrNull(view.audio.effect)},
            {"location", JsonOrNull(view.audio.location)}};
}

Json GameViewJson::Camera(const GameView& view) {
    // Without a live camera the whole record is null. With one, just "target" can be null, when
    // the camera has nothing it looks at.
    if (!view.camera) return nullptr;
    return {{"position", Point(view.camera->position)}, {"target", JsonPoint(view.camera->target)}, {"inside", view.camera->inside},
            {"forward", Point(view.camera->forward)}};
}

Json GameViewJson::Radar(const GameView& view) {
    Json targets = Json::array();
    // Writes the position alone. The path of the node, which the reader stores next to it, does
    // not go into the dump.
    for (const RadarTargetView& target : view.radar) targets.push_back(Point(target.position));
    return targets;
}

Json GameViewJson::Route(const GameView& view) {
    Json points = Json::array();
    // The points follow the order of the radar targets when the reader has filled both lists.
    for (const Vector3& point : view.route) points.push_back(Point(point));
    return points;
}

Json GameViewJson::People(const GameView& view) {
    // Null means that no gameplay is running; an empty array means that it runs with nobody but
    // the player.
    if (!view.people) return nullptr;
    Json people = Json::array();
    for (const PersonView& person : *view.people)
        people.push_back({{"name", person.name}, {"position", Point(person.position)}, {"pose", JsonPose(person.pose)}});
    return people;
}
