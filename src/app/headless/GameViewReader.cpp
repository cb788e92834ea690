/*
 * Takes a snapshot of the running game as a plain GameView. Read calls a reader for each part;
 * those look up singletons, search the scene tree or ask a component, and leave an optional empty
 * when the screen or object is not there. The public readers can also be called alone, though
 * Player then comes without its pose, which Read adds. Read must fill the radar before the route,
 * because the route is worked out from the radar targets. Rectangles are handled in the bottom-up
 * units of the UI and turned top-down just before they are stored.
 */
#include "app/headless/GameViewReader.h"

#include "app/headless/BotRoute.h"
#include "core/BGSound.h"
#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "crosspromo/CPHandler.h"
#include "crosspromo/CP_Interstitial.h"
#include "crosspromo/CP_Single.h"
#include "economy/BuyInGameListener.h"
#include "economy/CurrencyCounter.h"
#include "economy/GamePlayCoinsStore.h"
#include "economy/GamePlayStore.h"
#include "economy/GamePlayStoreInventory.h"
#include "economy/Gift.h"
#include "economy/SpinWheelManager.h"
#include "economy/WheelRewardCollector.h"
#include "economy/WheelSlot.h"
#include "level/GamePlayManager.h"
#include "minigames/Assignment.h"
#include "minigames/CheckAssignment.h"
#include "minigames/DanceCompetition.h"
#include "minigames/KarateMatch.h"
#include "minigames/PhotoCapturing.h"
#include "minigames/PurchasingTasks.h"
#include "minigames/Quiz.h"
#include "minigames/SportsMatch.h"
#include "minigames/SpyDetector.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/kit/CameraBrain.h"
#include "platform/kit/MeleeFight.h"
#include "platform/kit/RadarArrows.h"
#include "platform/kit/ThirdPersonCamera.h"
#include "platform/kit/VirtualCamera.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeCast.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/sim/AdSimulation.h"
#include "platform/sim/BannerGeometry.h"
#include "platform/timeline/CutscenePlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerDragTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInput.h"
#include "player/CharacterSelection.h"
#include "player/CollisionDetection.h"
#include "player/Controls.h"
#include "player/DialoguesPanel.h"
#include "player/ImageFader.h"
#include "player/OnClickEvents.h"
#include "player/PlayerController.h"
#include "player/PlayerCustomization.h"
#include "player/TypeDialouge.h"
#include "player/WardrobeSaves.h"
#include "services/AdCounter.h"
#include "services/AppOpenAdManager.h"
#include "ui/GameEndingCutScene.h"
#include "ui/GamePlayUIManager.h"
#include "ui/LevelSelectionScript.h"
#include "ui/MenusManager.h"
#include "ui/PopUpUI.h"
#include "ui/SharedUI.h"
#include "ui/Tutorial.h"

namespace {
// Takes a null node as not shown, so callers can pass the raw pointer of an unset reference.
bool Shown(const SceneNode* node) { return node && node->ActiveInHierarchy(); }

// For names where an empty string means that there is none, such as a state or a clip. The dump
// then prints null in place of "".
std::optional<std::string> TextOrNone(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Empty only when the label itself is missing. A label that is there but blank gives "", unlike
// TextOrNone.
std::optional<std::string> LabelText(const Ref<TextLabel>& label) {
    return label ? std::optional<std::string>(label->Text()) : std::nullopt;
}

// For fields that are plain strings: a missing label and a blank one both read as "".
std::string TextOf(const Ref<TextLabel>& label) { return label ? label->Text() : ""; }

// Goes through the type registry, so a type that is not registered gives null, just as a
// registered type without an active component does. Callers treat null as "this screen is not up".
template <class T>
T* ActiveOf(Engine& engine) {
    const TypeInfo* type = engine.GetRegistry().Of<T>();
    return type ? dynamic_cast<T*>(engine.Scenes().FindActiveComponent(type)) : nullptr;
}

// Tests the menu's own active flag and not its parents'. Names are appended in list order without
// looking for repeats, so a name that stands in two of the lists can turn up twice.
void AddActive(std::vector<std::string>& list, const std::vector<AllMenus>& entries) {
    for (const AllMenus& entry : entries) {
        if (entry.menu && entry.menu->ActiveSelf()) list.push_back(entry.name);
    }
}

// Finds the first enabled level selection script and reads its cards. An empty optional means no
// such screen; an empty vector means a screen without cards.
std::optional<std::vector<LevelCardView>> ReadLevelCards(Engine& engine) {
    const LevelSelectionScript* screen = nullptr;
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        const auto* script = node.GetComponent<LevelSelectionScript>();
        // The walk is not stopped by a find, so the !screen test is what keeps the first match
        // from being replaced by a later one.
        if (!screen && script && script->IsActiveAndEnabled()) screen = script;
    });
    if (!screen) return std::nullopt;
    std::vector<LevelCardView> cards;
    // The star list sets the number of cards, and index i ties a star count to the button root of
    // the same card.
    for (size_t i = 0; i < screen->ShownStars().size(); ++i) {
        SceneNode* root = screen->ButtonRoot(static_cast<int>(i));
        SceneNode* done = root ? root->Find("Done") : nullptr;
        // A card without a root, or without a child named "Done", counts as not done but still
        // gets its entry, so the later cards keep their index.
        cards.push_back({done && done->ActiveSelf(), screen->ShownStars()[i]});
    }
    return cards;
}

// Turns a rectangle measured from the bottom edge into one measured from the top. With a reference
// height of 1000, a rectangle at y 100 with height 50 has its upper edge at 150, so it gets y 850.
// Width, height and x stay as they are.
Rect TopDown(const Rect& rect) {
    return Rect(rect.x, RectTransform::ReferenceResolution.y - rect.YMax(), rect.width, rect.height);
}

AdsView ReadAds(Engine& engine) {
    AdSimulation& simulation = AdSimulation::Of(engine);
    AdsView ads;
    // Copies network and format out of the simulation, so the view does not depend on the advert
    // still being up when it is read.
    if (auto showing = simulation.ShowingAd()) ads.showing = AdvertView{showing->network, showing->format};
    ads.banner = simulation.IsBannerVisible(BannerSize::Banner);
    ads.rectBanner = simulation.IsBannerVisible(BannerSize::MediumRectangle);
    ads.isInterstialAdPresent = AppOpenAdManager::isInterstialAdPresent.Get();
    for (const Rect& banner : BannerGeometry::Shown(simulation)) ads.bannerRects.push_back(TopDown(banner));
    return ads;
}

// Accepts null, so the result of a component lookup can be passed straight in.
bool ActiveComponent(const Component* component) { return component && component->IsActiveAndEnabled(); }

// An active button settles the answer alone: if it is not interactable the node is not pressable,
// even if it carries a usable slider. The slider is asked only when there is no active button.
bool Pressable(const SceneNode& node) {
    const Button* button = node.GetComponent<Button>();
    if (ActiveComponent(button)) return button->Interactable();
    const Slider* slider = node.GetComponent<Slider>();
    return ActiveComponent(slider) && slider->interactable;
}

// Looks for the drag interface by cast and not by type lookup, so a component of any class that
// implements it counts, as long as it is active.
bool Draggable(const SceneNode& node) {
    for (const auto& component : node.Components()) {
        if (ActiveComponent(component.get()) && dynamic_cast<const PointerDragTarget*>(component.get())) return true;
    }
    return false;
}

// The node whose handler takes a press landing on `hit`, as UiInput routes it: the first active
// button, slider or drag target on the hit node or its ancestors.
const SceneNode* HandlerNode(const SceneNode* hit) {
    // The walk stops before a node without a parent, so the root is never returned. A null hit
    // skips the loop and gives null.
    for (const SceneNode* node = hit; node && node->Parent(); node = node->Parent()) {
        // Whether the button can be pressed is not asked: a disabled button still ends the walk,
        // and its ancestors do not get the press.
        if (ActiveComponent(node->GetComponent<Button>()) || ActiveComponent(node->GetComponent<Slider>())) return node;
        if (Draggable(*node)) return node;
    }
    return nullptr;
}

// A press can land on it: its centre is on the screen.
bool OnScreen(const Rect& rect) {
    const Vector2 screen = RectTransform::ReferenceResolution;
    // The size test comes first because a rectangle with no area could still have its centre
    // inside the screen.
    return rect.width > 0 && rect.height > 0 && Rect(0, 0, screen.x, screen.y).Contains(rect.Center());
}

// Lists what a press can work on, and whether the press would reach it. Nodes that cannot be
// pressed or whose centre is off the screen are left out; nodes that something lies over stay in
// the list with covered set.
std::vector<WidgetView> ReadWidgets(Engine& engine) {
    UiInput& ui = UiInput::Of(engine);
    AdSimulation& ads = AdSimulation::Of(engine);
    // Fetched once before the loop, in the same bottom-up units as the widget rectangles, so the
    // two can be compared without a flip.
    const std::vector<Rect> banners = BannerGeometry::Shown(ads);
    std::vector<WidgetView> list;
    for (SceneNode* node : ui.Widgets()) {
        if (!Pressable(*node)) continue;
        const Rect rect = RectTransform::DrawnRectOf(*node);
        if (!OnScreen(rect)) continue;
        const Vector2 centre = rect.Center();
        // A showing advert covers every widget, whatever its place.
        bool covered = ads.IsShowing();
        for (const Rect& banner : banners) covered = covered || banner.Contains(centre);
        // The hit may land on a child such as the button's caption, so it is led up to its handler
        // before the comparison. If that handler is another node, or there is none, the press
        // would not reach this widget. Once covered is true the hit test is skipped.
        covered = covered || HandlerNode(ui.HitTest(ui.ReferenceToScreen(centre))) != node;
        // The flip comes last, since the tests above need the unflipped rectangle.
        list.push_back({node->Name(), TopDown(rect), covered});
    }
    return list;
}

// The counterpart of ReadWidgets for drag surfaces. A node that carries both a usable button and a
// drag target appears in both lists.
std::vector<WidgetView> ReadPads(Engine& engine) {
    UiInput& ui = UiInput::Of(engine);
    std::vector<WidgetView> list;
    for (SceneNode* node : ui.Widgets()) {
        const Rect rect = RectTransform::DrawnRectOf(*node);
        if (!Draggable(*node) || !OnScreen(rect)) continue;
        // Uses the same handler walk as ReadWidgets: the pad is free when a press on its centre
        // leads back to the pad itself.
        const bool covered =
            AdSimulation::Of(engine).IsShowing() || HandlerNode(ui.HitTest(ui.ReferenceToScreen(rect.Center()))) != node;
        list.push_back({node->Name(), TopDown(rect), covered});
    }
    return list;
}

std::optional<LookView> Look(const PlayerCustomization* look) {
    if (!look) return std::nullopt;
    // A negative index stands for no choice and becomes empty. Index 0 is a real choice and is
    // kept.
    auto number = [](int value) { return value >= 0 ? std::optional<int>(value) : std::nullopt; };
    return LookView{number(look->BodyIndex()), number(look->TextureIndex()), number(look->HairIndex()),
                    number(look->GlassesIndex())};
}

// Gives the world position of a named joint in the current pose, or nothing when the model, the
// joint or its matrix is missing.
std::optional<Vector3> Hand(const Animator& animator, const char* joint) {
    const CharacterModel* model = animator.Model();
    const PosedSkeleton& pose = animator.Pose();
    int index = model ? model->skeleton.IndexOf(joint) : -1;
    // The joint index comes from the skeleton but is used on the pose, which may hold fewer
    // matrices. Without the size test the access below could run past the end.
    if (index < 0 || static_cast<size_t>(index) >= pose.jointModel.size()) return std::nullopt;
    // The fourth column of the matrix is the joint's offset within the model. TransformPoint then
    // carries it through the animator's node into the world.
    const Matrix4x4& m = pose.jointModel[static_cast<size_t>(index)];
    return animator.Node().TransformPoint({m(0, 3), m(1, 3), m(2, 3)});
}

// An animator without a model still gives a pose, with 0 joints and no hands, so the state and
// clip names are not lost.
std::optional<PoseView> Pose(const Animator* animator) {
    if (!animator) return std::nullopt;
    const CharacterModel* model = animator->Model();
    return PoseView{TextOrNone(animator->CurrentStateName()), TextOrNone(animator->PlayingClip()),
                    model ? model->skeleton.JointCount() : 0, Hand(*animator, "LeftHand"), Hand(*animator, "RightHand")};
}

// A body template's own node is named after the template; its holder names the person.
std::string PersonName(const SceneNode& node) {
    // Climbs through nested templates: a "PersonShape" inside a "PersonShape" under "Guard" gives
    // "Guard". A template without a parent keeps its own name, so the walk ends there.
    const SceneNode* named = &node;
    while (named->Name() == "PersonShape" && named->Parent()) named = named->Parent();
    return named->Name();
}

// Null both without a player and for a player without an animator. Pose accepts that null.
const Animator* PlayerAnimator() {
    PlayerController* player = GamePlayManager::CurrentPlayer();
    return player ? player->animator.Get() : nullptr;
}

// Collects the animated figures in the scene other than the player. Without a gameplay manager it
// returns nothing at all, which is not the same as an empty crowd.
std::optional<std::vector<PersonView>> ReadPeople(Engine& engine) {
    if (!GamePlayManager::Instance) return std::nullopt;
    const Animator* playerAnimator = PlayerAnimator();
    std::vector<PersonView> people;
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        if (!node.ActiveInHierarchy()) return;
        for (Animator* animator : node.GetComponents<Animator>()) {
            // The player is described by its own part of the view, so its animator is skipped
            // here. Animators without a model have no figure to report.
            if (animator == playerAnimator || !animator->Model() || !animator->IsActiveAndEnabled()) continue;
            // The entry belongs to the animator and not to the node, so a node with two animators
            // that pass the test gives two entries.
            people.push_back({PersonName(node), node.Position(), Pose(animator)});
        }
    });
    return people;
}

// Reports the alpha whenever the fader exists, even at 0. FaderShowing is the one that decides
// whether it can be seen.
std::optional<float> ReadFader() {
    ImageFader* fader = ImageFader::Instance;
    return fader ? std::optional<float>(fader->Alpha()) : std::nullopt;
}

std::optional<std::string> ReadCountdown() {
    GamePlayUIManager* screens = GamePlayUIManager::Instance;
    SceneNode* node = screens ? screens->adCounter.Get() : nullptr;
    // The counter node must be active in the scene: a hidden one may still hold text, which must
    // not be read as a running countdown.
    AdCounter* counter = node && node->ActiveInHierarchy() ? node->GetComponent<AdCounter>() : nullptr;
    if (!counter || !counter->adCounter) return std::nullopt;
    return counter->adCounter->Text();
}

// Finds the text on the first failure pop-up that shows one.
std::optional<std::string> ReadFailReason(Engine& engine) {
    std::optional<std::string> reason;
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        // Once a reason is found, the remaining nodes are passed over, as the walk itself goes on
        // to the end.
        if (reason || node.IsDestroyed() || !node.ActiveInHierarchy()) return;
        PopUpUI* popup = node.GetComponent<PopUpUI>();
        if (!popup || popup->tag != "LevelFail") return;
        TextLabel* label = popup->reasonText.Get();
        // A matching pop-up whose label is hidden does not end the search, so a later pop-up can
        // still supply the text.
        if (label && label->Node().ActiveInHierarchy()) reason = label->Text();
    });
    return reason;
}

std::optional<LevelCompleteView> ReadLevelComplete() {
    GamePlayUIManager* screens = GamePlayUIManager::Instance;
    // The screen is looked up by its menu name. It may exist while hidden, so the next line tests
    // that it is shown before its coins and stars are read.
    SceneNode* screen = screens ? screens->GetMenu(GamePrefsHandler::LevelComplete) : nullptr;
    PopUpUI* popUp = Shown(screen) ? screen->GetComponent<PopUpUI>() : nullptr;
    if (!popUp) return std::nullopt;
    return LevelCompleteView{popUp->ShownCoins(), popUp->ShownStars()};
}

// The first classroom game of that type that runs or shows its end screen.
template <class T>
T* Running(Engine& engine) {
    SceneNode* root = engine.Scenes().SceneRoot();
    if (!root) return nullptr;
    for (T* game : root->GetComponentsInChildren<T>(true)) {
        // The end screen is tested apart from the game's own node, so a game still counts once its
        // node is switched off but its result is up.
        if (Shown(&game->Node()) || Shown(game->EndScreen())) return game;
    }
    return nullptr;
}

// A button without a label gives "", so it still takes its place in a list of answers.
std::string ButtonLabel(const Button* button) {
    const TextLabel* label = button ? button->Node().GetComponentInChildren<TextLabel>(true) : nullptr;
    return label ? label->Text() : "";
}

// Fills what the three classroom games have in common and leaves the answers empty for the caller.
// The result text is set even while the game runs, so "done" and not "result" tells whether it has
// ended.
MinigameView Classroom(const char* type, int question, int right, const SceneNode* endScreen, const std::string& result) {
    MinigameView view;
    view.type = type;
    view.classroom = MinigameView::Classroom{question, right, {}};
    view.done = Shown(endScreen);
    view.result = result;
    return view;
}

std::optional<MinigameView> ReadQuizGame(Engine& engine) {
    Quiz* quiz = Running<Quiz>(engine);
    if (!quiz) return std::nullopt;
    MinigameView view = Classroom("Quiz", quiz->CurrentQuestionIndex(), quiz->RightAnswersCount(), quiz->EndScreen(),
                                  TextOf(quiz->rightAnswersText));
    // The buttons are read only while their panel is up, so no answers are offered between
    // questions when the panel is hidden.
    if (Shown(quiz->AnswerPanel())) {
        for (const Ref<Button>& button : {quiz->answerBtn1, quiz->answerBtn2}) {
            if (button && Shown(&button->Node())) view.classroom.answers.push_back(ButtonLabel(button.Get()));
        }
    }
    view.chancesLeft = quiz->ChancesLeftValue();
    // Joins the keys of the two digit places, first place first, so the keys 1 and 2 read as 12.
    auto number = [&](const Quiz::DigitPair& pair) {
        return Quiz::KeyShown(pair[0].Get(), quiz->numbers) + Quiz::KeyShown(pair[1].Get(), quiz->numbers);
    };
    // The order of the values must follow the fields of the board: first, op, second, answer.
    view.board = {number(quiz->firstValue), Quiz::KeyShown(quiz->operation.Get(), quiz->operations),
                  number(quiz->secondValue), number(quiz->answerValue)};
    return view;
}

std::optional<MinigameView> ReadAssignmentGame(Engine& engine) {
    Assignment* game = Running<Assignment>(engine);
    if (!game) return std::nullopt;
    MinigameView view = Classroom("Assignment", game->CurrentQuestionIndex(), game->RightAnswersCount(),
                                  game->EndScreen(), TextOf(game->rightAnswersText));
    if (Shown(game->AnswerPanel())) {
        for (const Ref<Button>& button : game->answerButtons) {
            if (button && Shown(&button->Node())) view.classroom.answers.push_back(ButtonLabel(button.Get()));
        }
    }
    // Adds exactly one mark for each image, so the index in the list matches the index of the
    // image. A hidden image, or one without a known sprite, adds an empty mark.
    for (const Ref<Image>& image : game->rightWrongImages) {
        const Sprite* sprite = image ? image->GetSprite() : nullptr;
        if (!image || !Shown(&image->Node()) || !sprite) view.marks.emplace_back();
        else if (sprite == game->checkSprite.Get()) view.marks.emplace_back("tick");
        else if (sprite == game->crossSprite.Get()) view.marks.emplace_back("cross");
        else view.marks.emplace_back();
    }
    return view;
}

// Follows the other classroom games, except that its single answer is the check button and there
// is one mark for the whole sheet.
std::optional<MinigameView> ReadCheckAssignmentGame(Engine& engine) {
    CheckAssignment* game = Running<CheckAssignment>(engine);
    if (!game) return std::nullopt;
    MinigameView view = Classroom("CheckAssignment", game->CurrentQuestionIndex(), game->RightAnswersCount(),
                                  game->EndScreen(), TextOf(game->rightAnswersCountText));
    // Offered only while the button is both shown and interactable, so the answer list is empty
    // when a press would do nothing.
    if (Button* button = game->checkButton.Get(); button && Shown(&button->Node()) && button->Interactable())
        view.classroom.answers.push_back(ButtonLabel(button));
    view.notes = TextOf(game->notesAnswerText);
    view.written = TextOf(game->assignmentAnswerText);
    Image* mark = game->rightWrongImage.Get();
    const Sprite* sprite = mark && Shown(&mark->Node()) ? mark->GetSprite() : nullptr;
    // Any visible sprite other than the check sprite counts as a cross. No visible sprite leaves
    // the mark empty.
    if (sprite) view.mark = sprite == game->checkSprite.Get() ? "tick" : "cross";
    return view;
}

// Where the drawn aim arrow points on the ground: from its foot toward the middle of its drawn
// parts, [x, z] of unit length; none without an arrow drawing.
std::optional<std::pair<float, float>> ArrowHeading(const SportsMatch* match) {
    SceneNode* pointer = match->aimPointer.Get();
    if (!pointer || pointer->ChildCount() == 0) return std::nullopt;
    Vector3 middle(0, 0, 0);
    // Sums the world positions of the parts. With the foot at the origin and two parts at z 1 and
    // z 3, the middle is at z 2 and the heading comes out as [0, 1].
    for (SceneNode* part : pointer->Children()) middle = middle + part->Position();
    Vector3 way = middle * (1.0f / static_cast<float>(pointer->ChildCount())) - pointer->Position();
    // Height is dropped before the length is taken. Doing it after normalizing would leave the
    // pair shorter than one unit for a tilted arrow.
    way.y = 0;
    // An arrow whose middle lies right over its foot has no direction on the ground, and
    // normalizing so short a vector would give a meaningless one.
    if (way.Magnitude() < 1e-4f) return std::nullopt;
    way = way.Normalized();
    return std::make_pair(way.x, way.z);
}

std::optional<MinigameView> ReadSportsMatchGame(Engine& engine) {
    auto* match = engine.Scenes().FindObjectOfType<SportsMatch>();
    if (!match) return std::nullopt;
    MinigameView view;
    view.type = "SportsMatch";
    view.done = Shown(match->completePopup.Get());
    // The result is taken only once the closing pop-up is shown; until then it stays empty, even
    // if the label already holds text.
    if (view.done) view.result = LabelText(match->winStatusText);
    view.score = match->Score();
    view.throwsLeft = match->RemainingThrows();
    view.status = LabelText(match->statusText);
    // The winner stays empty until the match has ended, so a reader can tell "not decided yet"
    // from a lost match.
    if (match->Ended()) view.winner = match->IsWinner();
    view.aim = match->Aim();
    // The ball is asked for on each read and may be missing, in which case no position is given.
    if (BallScript* ball = match->Ball()) view.ball = ball->Node().Position();
    view.arrow = ArrowHeading(match);
    return view;
}

std::optional<MinigameView> ReadDanceGame(Engine& engine) {
    auto* contest = engine.Scenes().FindObjectOfType<DanceCompetition>();
    if (!contest) return std::nullopt;
    MinigameView view;
    view.type = "DanceCompetition";
    view.done = contest->Completed();
    // This game has no result text to read here, so a fixed word stands for the finished state.
    if (view.done) view.result = "complete";
    view.fill = contest->Fill();
    view.grade = TextOrNone(contest->LastGrade());
    Button* button = contest->danceButton.Get();
    // Ready means that a press would count: the button exists, is interactable and is active in
    // the scene.
    view.buttonReady = button && button->Interactable() && button->Node().ActiveInHierarchy();
    // The timing zone the cursor was last seen over; none before it meets one.
    if (const CollisionDetection* cursor = contest->cursor.Get()) view.zone = TextOrNone(cursor->ColliderName());
    return view;
}

std::optional<MinigameView> ReadKarateGame(Engine& engine) {
    auto* match = engine.Scenes().FindObjectOfType<KarateMatch>();
    if (!match) return std::nullopt;
    MinigameView view;
    view.type = "KarateMatch";
    view.done = Shown(match->fightCompletePopup.Get());
    if (view.done) {
        // The pop-up can be used without a null test because Shown has already ruled null out. If
        // it holds no label, the result stays empty although the match is done.
        if (auto* label = match->fightCompletePopup->GetComponentInChildren<TextLabel>()) view.result = label->Text();
    }
    view.announcement = match->AnnouncementIndex();
    // The fight is a separate object from the match. Without it the healths stay empty, which is
    // not the same as a health of 0.
    if (auto* fight = engine.Scenes().FindObjectOfType<MeleeFight>()) {
        view.playerHealth = fight->FighterHealth();
        view.opponentHealth = fight->OpponentHealth();
    }
    return view;
}

std::optional<MinigameView> ReadPhotoGame(Engine& engine) {
    // Unlike the sports, dance and karate readers, this one goes through ActiveOf, so an inactive
    // photo game does not hide the spy game that comes after it in Minigame.
    PhotoCapturing* photo = ActiveOf<PhotoCapturing>(engine);
    if (!photo) return std::nullopt;
    MinigameView view;
    view.type = "PhotoCapturing";
    // The photo panel being up is what marks the game as done. The fixed result word goes with it.
    view.done = Shown(photo->photoPanel.Get());
    if (view.done) view.result = "captured";
    if (photo->zoomSlider) view.zoom = photo->zoomSlider->Value();
    if (photo->photoCamera) view.fieldOfView = photo->photoCamera->fieldOfView;
    view.captureReady = photo->captureBtn && photo->captureBtn->ActiveSelf();
    return view;
}

std::optional<MinigameView> ReadSpyGame(Engine& engine) {
    SpyDetector* spy = ActiveOf<SpyDetector>(engine);
    if (!spy) return std::nullopt;
    MinigameView view;
    view.type = "SpyDetector";
    view.done = spy->Caught();
    if (view.done) view.result = "caught";
    // A negative distance means that there is none to report. A distance of 0 is kept.
    if (spy->Distance() >= 0) view.distance = spy->Distance();
    view.alert = spy->dangerAlert && spy->dangerAlert->ActiveSelf();
    return view;
}

// Used for both the slots on the wheel and the winning slot, so the two can be compared.
WheelSlotView SlotOf(const WheelSlot& slot) {
    return {SpinWheelRewardTypeName(slot.rewardType), slot.amount, slot.index};
}

std::optional<GiftView> ReadGift(Engine& engine) {
    auto* gift = ActiveOf<Gift>(engine);
    // The component may be active while its gift object is hidden. Both must be up for a gift to
    // be reported.
    if (!gift || !Shown(gift->gift.Get())) return std::nullopt;
    return GiftView{gift->timerCount, gift->IsReady(), gift->timerText.Get() ? gift->timerText->Text() : ""};
}

std::optional<std::vector<std::string>> ReadCoinsStore(Engine& engine) {
    auto* store = ActiveOf<GamePlayCoinsStore>(engine);
    if (!store) return std::nullopt;
    std::vector<std::string> labels;
    // A missing label becomes "" and is not skipped, so each text stays at the index of its
    // counter.
    for (const auto& label : store->videoCounterTexts) labels.push_back(label.Get() ? label->Text() : "");
    return labels;
}

// Covers both a missing source and a source without a clip, so callers need no tests of their own.
std::optional<std::string> ClipId(const AudioSource* source) {
    if (!source || !source->Clip()) return std::nullopt;
    return source->Clip()->Id();
}

// Reads the music and effect sources of the sound controller, then looks for the sound of the
// place the scene shows. The clip ids are reported whether or not they are playing; for the music
// a separate flag tells.
AudioView ReadAudio(Engine& engine) {
    SoundController* sound = SoundController::Instance;
    AudioSource* music = sound ? sound->bgAudioSource.Get() : nullptr;
    AudioSource* effects = sound ? sound->soundAudioSource.Get() : nullptr;
    AudioView view{ClipId(music), music && music->IsPlaying(), ClipId(effects), std::nullopt};
    bool found = false;
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        if (found || !node.ActiveInHierarchy()) return;
        auto* own = node.GetComponent<BGSound>();
        AudioSource* source = own && own->IsActiveAndEnabled() ? node.GetComponent<AudioSource>() : nullptr;
        if (source && source->IsPlaying()) {
            view.location = ClipId(source);
            // The search counts as ended only when a clip id was obtained. A playing source
            // without a clip lets a later node supply the location sound.
            found = view.location.has_value();
        }
    });
    return view;
}

// Reports the live camera, what it looks at and whether it sits inside something solid.
std::optional<CameraView> ReadCamera(Engine& engine) {
    Component* live = CameraBrain::LiveCamera(engine);
    if (!live) return std::nullopt;
    CameraView view{live->Node().Position(), std::nullopt, false, {}};
    // The two kinds of camera keep their target differently: the third-person one works out a look
    // point, the virtual one names a node. For another kind, or one without a target, the field
    // stays empty.
    if (auto* follow = dynamic_cast<ThirdPersonCamera*>(live); follow && follow->target) {
        view.target = follow->LookPoint();
    } else if (auto* rig = dynamic_cast<VirtualCamera*>(live); rig && rig->lookAt) {
        view.target = rig->lookAt->Position();
    }
    // A collider found at the camera's position means that the view is from within geometry.
    view.inside = ShapeCast::ColliderAt(PhysicsWorld::Of(engine), view.position) != nullptr;
    view.forward = live->Node().Forward();
    return view;
}

void CollectTagged(SceneNode& node, const std::string& tag, std::vector<SceneNode*>& out) {
    // An inactive or destroyed node ends the descent, so nothing below it is collected even if it
    // carries the tag.
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
    if (node.CompareTag(tag)) out.push_back(&node);
    // A tagged node does not stop the walk: tagged children of a tagged node are listed too, after
    // their parent.
    for (SceneNode* child : node.Children()) CollectTagged(*child, tag, out);
}

std::vector<SceneNode*> RadarNodes(Engine& engine) {
    std::vector<SceneNode*> targets;
    GamePlayUIManager* screens = GamePlayUIManager::Instance;
    RadarArrows* radar = screens ? screens->radarArrows.Get() : nullptr;
    // Without a visible radar, or with no tag set on it, there are no targets. The tag test also
    // keeps CollectTagged from comparing nodes with an empty tag.
    if (!radar || !radar->Node().ActiveInHierarchy() || radar->targetTag.empty()) return targets;
    SceneManager& scenes = engine.Scenes();
    // Both trees are searched, the scene's first and then the one that persists. The roots
    // themselves are not tested, only what hangs below them.
    for (SceneNode* root : {scenes.SceneRoot(), scenes.PersistentRoot()}) {
        if (!root) continue;
        for (SceneNode* top : root->Children()) CollectTagged(*top, radar->targetTag, targets);
    }
    return targets;
}

std::vector<Vector3> ReadRoute(Engine& engine, const std::vector<RadarTargetView>& radar) {
    std::vector<Vector3> points;
    PlayerController* player = GamePlayManager::CurrentPlayer();
    if (!player || !player->Node().ActiveInHierarchy()) return points;
    // Gives one point for each target in the same order, so route entry i leads toward radar entry
    // i. Without an active player there is nowhere to start from, and the list stays empty.
    for (const RadarTargetView& target : radar) points.push_back(BotRoute::NextPoint(engine, player->Node(), target.position));
    return points;
}
}  // namespace

// Merges three lists into one: main menu, gameplay, then the shared ones. Everything is reached
// through SharedUI, so without it the list is empty even if other managers exist.
std::vector<std::string> GameViewReader::Menus(Engine&) {
    std::vector<std::string> list;
    SharedUI* navigator = SharedUI::Instance;
    if (!navigator) return list;
    if (MenusManager* menus = navigator->menuUIManager.Get()) AddActive(list, menus->allMenus);
    if (GamePlayUIManager* gameplay = navigator->gamePlayUIManager.Get()) AddActive(list, gameplay->allMenus);
    AddActive(list, navigator->allMenus);
    return list;
}

// Works like Menus but takes no entries from the main menu manager, only from the gameplay manager
// and the shared interface.
std::vector<std::string> GameViewReader::SubMenus(Engine&) {
    std::vector<std::string> list;
    SharedUI* navigator = SharedUI::Instance;
    if (!navigator) return list;
    if (GamePlayUIManager* gameplay = navigator->gamePlayUIManager.Get()) AddActive(list, gameplay->subMenus);
    AddActive(list, navigator->subMenus);
    return list;
}

std::vector<std::string> GameViewReader::SpecialMenus(Engine&) {
    std::vector<std::string> list;
    if (SharedUI* navigator = SharedUI::Instance) AddActive(list, navigator->specialMenus);
    return list;
}

// Fills everything but the pose, which Read adds afterwards. A caller using this function alone
// should not expect one.
std::optional<PlayerView> GameViewReader::Player(Engine&) {
    PlayerController* player = GamePlayManager::CurrentPlayer();
    if (!player) return std::nullopt;
    SceneNode* held = player->GetObjectInHand();
    const CharacterController* walker = player->Node().GetComponent<CharacterController>();
    PlayerView view;
    // This is a plain pointer to the live node and not a copy. It must not be used after the node
    // has been destroyed.
    view.node = &player->Node();
    view.position = player->Node().Position();
    view.active = player->Node().ActiveInHierarchy();
    view.stopMovement = player->IsMovementStopped();
    if (held) view.objectInHand = held->Name();
    // A player without a character controller is reported as not blocked.
    view.blocked = walker && walker->Blocked();
    view.look = Look(player->GetComponent<PlayerCustomization>());
    return view;
}

std::optional<std::string> GameViewReader::Task(Engine&) {
    GamePlayUIManager* screens = GamePlayUIManager::Instance;
    Controls* controls = screens ? screens->controls.Get() : nullptr;
    // No controls means no task at all. Otherwise the text is passed on as it is, even when empty.
    if (!controls) return std::nullopt;
    return controls->TaskText();
}

std::optional<std::string> GameViewReader::Dialogue(Engine&) {
    GamePlayUIManager* screens = GamePlayUIManager::Instance;
    DialoguesPanel* panel = screens ? screens->dialoguesPanel.Get() : nullptr;
    TypeDialouge* typer = panel ? panel->typeDialogue.Get() : nullptr;
    if (!typer) return std::nullopt;
    // A typer without a text label gives "", so an empty optional means that there is no dialogue
    // typer to ask.
    return typer->txt ? typer->txt->Text() : std::string();
}

std::optional<PlayStateView> GameViewReader::PlayState(Engine&) {
    GamePlayManager* manager = GamePlayManager::Instance;
    if (!manager) return std::nullopt;
    return PlayStateView{manager->gameStartFlag, manager->gamePauseFlag, manager->gameOverFlag, manager->gameCompleteFlag};
}

std::optional<LevelView> GameViewReader::Level(Engine&) {
    GamePlayManager* manager = GamePlayManager::Instance;
    if (!manager) return std::nullopt;
    // Mode and level come from the saved preferences, which SavedMode and SavedLevel give as well.
    // The manager supplies the resource path, and its presence shows that a level is running.
    return LevelView{GamePrefsHandler::CurrentMode(), GamePrefsHandler::CurrentLevel(), manager->LevelResourcePath()};
}

std::optional<MinigameView> GameViewReader::Minigame(Engine& engine) {
    // The first that runs, in this order.
    for (auto read : {ReadQuizGame, ReadAssignmentGame, ReadCheckAssignmentGame, ReadSportsMatchGame, ReadDanceGame, ReadKarateGame,
                      ReadPhotoGame, ReadSpyGame}) {
        // A later reader is not called once one has answered, so the view holds at most one
        // minigame. The order therefore matters when two game objects exist at once.
        if (std::optional<MinigameView> view = read(engine)) return view;
    }
    return std::nullopt;
}

// Reads the active wheel: its slots, the winner, what has been collected and which buttons are up.
// Most parts of the wheel may be missing and then leave their fields as SpinView starts them.
std::optional<SpinView> GameViewReader::Spin(Engine& engine) {
    auto* wheel = ActiveOf<SpinWheelManager>(engine);
    if (!wheel) return std::nullopt;
    PrizeWheel* controller = wheel->wheelController.Get();
    SpinView view;
    for (const auto& slot : wheel->wheelSlots)
        if (slot.Get()) view.slots.push_back(SlotOf(*slot));
    // The winner is read only when the wheel is at rest, so a result does not leak out during a
    // spin. The cast drops a winner that is not a WheelSlot.
    if (controller && !controller->IsSpinning())
        if (auto* winner = dynamic_cast<WheelSlot*>(controller->Winner())) view.won = SlotOf(*winner);
    if (WheelRewardCollector* c = wheel->rewardCollector.Get()) {
        view.collectedCoins = c->CoinsReward;
        view.collectedClothes = c->ClothesReward;
        view.collectedHairs = c->HairsReward;
        view.collectedGlasses = c->GlassesReward;
    }
    view.spinning = controller && controller->IsSpinning();
    view.collect = Shown(wheel->CollectBtn.Get());
    view.claim = Shown(wheel->ClaimBtn.Get());
    // Only the wheel in the menu has a wait for the next free spin; for others the field stays
    // empty.
    if (wheel->IsMenuWheel()) view.freeIn = wheel->FreeSpinIn();
    view.prize = TextOrNone(wheel->ShownPrize());
    return view;
}

std::optional<FoodStoreView> GameViewReader::FoodStore(Engine& engine) {
    auto* store = ActiveOf<GamePlayStore>(engine);
    if (!store) return std::nullopt;
    FoodStoreView view;
    GamePlayStoreInventory* inventory = store->Inventory();
    for (size_t i = 0; i < store->items.size(); ++i) {
        SceneNode* slot = store->items[i].Get();
        // Shelf slot i shows food i of the inventory. A slot without a node or without a matching
        // food is skipped, so an index in the view can be lower than the index on the shelf.
        if (!slot || !inventory || i >= inventory->foodsList.size()) continue;
        Button* button = slot->GetComponent<Button>();
        // A slot counts as bought when its button is there but can no longer be pressed. A slot
        // without a button counts as not bought.
        view.slots.push_back({inventory->foodsList[i].name, inventory->foodsList[i].price, button && !button->Interactable()});
    }
    // The shopping list is read apart from the shelf and is left empty when the store has none.
    if (PurchasingTasks* tasks = store->List())
        for (const auto& entry : tasks->tasks) view.list.push_back({entry.itemName, entry.isPurchased});
    return view;
}

std::optional<WardrobeView> GameViewReader::Wardrobe(Engine& engine) {
    CharacterSelection* menu = ActiveOf<CharacterSelection>(engine);
    if (!menu) return std::nullopt;
    // The current shop may be null. The selection is then asked for with ShopType::None, so the
    // pointer is not followed.
    const Shop* shop = menu->CurrentShop();
    return WardrobeView{menu->CurrentShopTypeIndex(),
                        menu->CurrentItemIndex(),
                        menu->productPriceText ? menu->productPriceText->Text() : "",
                        menu->BuyButtonsShown(),
                        menu->LockedItems(),
                        WardrobeSaves::Selection(shop ? shop->shopType : ShopType::None),
                        Look(menu->player.Get())};
}

std::optional<TryPopUpView> GameViewReader::TryPopUp(Engine& engine) {
    auto* popUp = ActiveOf<BuyInGameListener>(engine);
    if (!popUp) return std::nullopt;
    // The collection is stored as the number of its enum value, so reordering that enum changes
    // the dump.
    return TryPopUpView{static_cast<int>(popUp->_currentCollection), popUp->itemIndex,
                        popUp->_counterText ? popUp->_counterText->Text() : ""};
}

CrossPromoView GameViewReader::CrossPromo(Engine& engine) {
    CrossPromoView view;
    CPHandler* handler = CPHandler::Instance;
    // Without a handler the state reads as Idle, so the field has a name either way.
    view.state = CPHandler::StateName(handler ? handler->GetState() : CPHandler::State::Idle);
    if (handler) {
        for (const CPDownloadData& entry : handler->cpDownloadedData) {
            // For the large and small pictures only their presence is stored, as true or false,
            // not the pictures themselves.
            view.entries.push_back({entry.gameName, entry.bundleID, static_cast<bool>(entry.largeCP),
                                    static_cast<bool>(entry.smallCP), entry.priority});
        }
    }
    // Collects every active tile, but keeps one interstitial: if several panels were active, the
    // last one visited would win.
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        if (!node.ActiveInHierarchy()) return;
        if (auto* panel = node.GetComponent<CP_Interstitial>(); panel && panel->IsActiveAndEnabled())
            view.interstitial = CrossPromoView::Interstitial{panel->bundleID, panel->_cpDownloadData.has_value()};
        if (auto* tile = node.GetComponent<CP_Single>(); tile && tile->IsActiveAndEnabled()) view.tiles.push_back(tile->_bundleID);
    });
    return view;
}

std::vector<RadarTargetView> GameViewReader::Radar(Engine& engine) {
    std::vector<RadarTargetView> targets;
    // Path and position are copied out, so the list stays usable after the nodes have moved or
    // gone.
    for (SceneNode* node : RadarNodes(engine)) targets.push_back({node->Path(), node->Position()});
    return targets;
}

TutorialView GameViewReader::Tutorial(Engine& engine) {
    ::Tutorial* tutorial = engine.Scenes().FindObjectOfType<::Tutorial>();
    // A missing or hidden tutorial gives the default TutorialView. The two hints are looked at
    // only when the tutorial itself is shown.
    if (!tutorial || !Shown(&tutorial->Node())) return {};
    return {true, Shown(tutorial->joystickTutorial.Get()), Shown(tutorial->touchpadTutorial.Get())};
}

std::optional<EndingView> GameViewReader::Ending(Engine& engine) {
    auto* ending = engine.Scenes().FindObjectOfType<GameEndingCutScene>();
    if (!ending || !Shown(&ending->Node())) return std::nullopt;
    auto* scene = ending->Node().GetComponent<CutscenePlayer>();
    // The time test makes playing false as soon as the end is reached, even if the player still
    // reports that it is playing. As in PlayerView, the node is a live pointer.
    return EndingView{&ending->Node(), scene && scene->IsPlaying() && scene->Time() < scene->Duration()};
}

std::string GameViewReader::Objective(Engine&) {
    GamePlayUIManager* screens = GamePlayUIManager::Instance;
    TextLabel* label = screens ? screens->objectiveText.Get() : nullptr;
    // A missing label and an empty one both give "", so a caller cannot tell them apart here.
    return label ? label->Text() : std::string();
}

bool GameViewReader::FaderShowing(Engine&) {
    ImageFader* fader = ImageFader::Instance;
    Image* image = fader ? fader->img.Get() : nullptr;
    // The limit of 0.01 leaves out a fader that is active but practically transparent. At an alpha
    // of 0.005 it counts as not showing, at 0.5 it does.
    return image && fader->Node().ActiveInHierarchy() && image->GetColor().a > 0.01f;
}

int GameViewReader::SavedMode() { return GamePrefsHandler::CurrentMode(); }
int GameViewReader::SavedLevel() { return GamePrefsHandler::CurrentLevel(); }
std::string GameViewReader::ModeName(int mode) { return GameManager::ModeName(mode); }
int GameViewReader::Chapters() { return GamePrefsHandler::TotalModes; }

// Empty when the node has no click handler. A handler whose name was never set gives whatever
// string it holds, possibly "".
std::optional<std::string> GameViewReader::ButtonName(const SceneNode& node) {
    const OnClickEvents* events = node.GetComponent<OnClickEvents>();
    return events ? std::optional<std::string>(events->buttonName) : std::nullopt;
}

// Builds the full view in one pass on the caller's thread. Apart from the pose and the route,
// which need the player and the radar read before them, each part is read on its own.
GameView GameViewReader::Read(Engine& engine) {
    GameView view;
    view.t = engine.GetClock().Time();
    view.scene = engine.Scenes().ActiveSceneName();
    view.sceneIndex = engine.Scenes().ActiveSceneIndex();
    view.prefs = engine.Prefs().All();
    view.timeScale = engine.GetClock().TimeScale();
    GamePlayManager* manager = GamePlayManager::Instance;
    // Both signs are needed: the flag without stopped time, or stopped time without the flag, does
    // not count as paused.
    view.paused = manager && manager->gamePauseFlag && engine.GetClock().TimeScale() == 0.0f;
    view.menus = Menus(engine);
    view.subMenus = SubMenus(engine);
    view.specialMenus = SpecialMenus(engine);
    SharedUI* navigator = SharedUI::Instance;
    SceneNode* heading = navigator ? navigator->screenHeading.Get() : nullptr;
    // The label is read only while the heading is visible, so an old heading on a hidden node is
    // not reported.
    if (heading && heading->ActiveInHierarchy())
        if (TextLabel* label = heading->GetComponent<TextLabel>()) view.heading = label->Text();
    view.levelCards = ReadLevelCards(engine);
    if (navigator) {
        auto shown = [](const Ref<SceneNode>& node) { return node && node->ActiveInHierarchy(); };
        // The order must follow the fields of the buttons part: exit, back, pause, settings.
        // Without a SharedUI the fields keep their starting values.
        view.buttons = {shown(navigator->exitButton), shown(navigator->backButton), shown(navigator->pauseButton),
                        shown(navigator->settingButton)};
    }
    view.coins = GamePrefsHandler::Coins();
    CurrencyCounter* wallet = CurrencyCounter::Instance;
    // The label is what the screen shows, while coins above is the stored amount. Keeping both
    // lets a reader notice when the screen lags behind.
    if (TextLabel* label = wallet ? wallet->coinsText.Get() : nullptr) view.coinsLabel = label->Text();
    view.ads = ReadAds(engine);
    view.player = Player(engine);
    // Guarded because without a player there is no view to attach the pose to. A player without an
    // animator gets an empty pose.
    if (view.player) view.player->pose = Pose(PlayerAnimator());
    view.task = Task(engine);
    view.playState = PlayState(engine);
    view.fader = ReadFader();
    view.dialogue = Dialogue(engine);
    view.countdown = ReadCountdown();
    view.failReason = ReadFailReason(engine);
    view.level = Level(engine);
    view.levelComplete = ReadLevelComplete();
    view.minigame = Minigame(engine);
    view.spin = Spin(engine);
    view.gift = ReadGift(engine);
    view.coinsStore = ReadCoinsStore(engine);
    view.foodStore = FoodStore(engine);
    view.wardrobe = Wardrobe(engine);
    view.tryPopUp = TryPopUp(engine);
    view.crossPromo = CrossPromo(engine);
    for (const std::string& url : engine.App().OpenedUrls()) view.opened.push_back(url);
    view.widgets = ReadWidgets(engine);
    view.pads = ReadPads(engine);
    view.audio = ReadAudio(engine);
    view.camera = ReadCamera(engine);
    view.radar = Radar(engine);
    // Passes the targets just read, so the route and the radar of one view describe the same
    // moment and have matching entries.
    view.route = ReadRoute(engine, view.radar);
    view.people = ReadPeople(engine);
    return view;
}
