#pragma once
// A read-only snapshot of the running game as the front-end sees it: what the runner's dump prints
// and what the autoplay bot looks at, typed. GameViewReader fills it (the one front-end file that
// knows game classes); GameViewJson writes the dump from it. Empty optionals are the dump's nulls.
// Node pointers stay valid until the next frame runs.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Rect.h"

class SceneNode;

struct LevelCardView {
    bool done = false;  // the done mark shows
    int stars = 0;
};

struct NavigatorButtonsView {
    bool exit = false;
    bool back = false;
    bool pause = false;
    bool settings = false;
};

struct AdvertView {
    std::string network;
    std::string format;
};

struct AdsView {
    std::optional<AdvertView> showing;  // the full-screen advert over everything
    bool banner = false;
    bool rectBanner = false;
    bool isInterstialAdPresent = false;
    std::vector<Rect> bannerRects;  // top-down reference rectangles
};

struct LookView {
    std::optional<int> body, texture, hair, glasses;
};

struct PoseView {
    std::optional<std::string> state;  // the animator's state
    std::optional<std::string> clip;   // the model's clip showing most
    int joints = 0;
    std::optional<Vector3> leftHand, rightHand;
};

struct PlayerView {
    const SceneNode* node = nullptr;
    Vector3 position;
    bool active = false;
    bool stopMovement = false;
    std::optional<std::string> objectInHand;
    bool blocked = false;
    std::optional<LookView> look;
    std::optional<PoseView> pose;
};

struct PlayStateView {
    bool start = false, pause = false, over = false, complete = false;
};

struct LevelView {
    int mode = 0;
    int level = 0;
    std::string resource;
};

struct LevelCompleteView {
    int coins = 0;
    int stars = 0;
};

struct WheelSlotView {
    std::string kind;
    int amount = 0;
    int index = 0;
};

struct SpinView {
    bool spinning = false;
    std::vector<WheelSlotView> slots;
    std::optional<WheelSlotView> won;
    bool collect = false;
    bool claim = false;
    int collectedCoins = 0, collectedClothes = 0, collectedHairs = 0, collectedGlasses = 0;
    std::optional<long long> freeIn;  // the menu wheel's seconds to its next free round
    std::optional<std::string> prize;
};

struct GiftView {
    int step = 0;
    bool ready = false;
    std::string label;
};

struct FoodSlotView {
    std::string name;
    int price = 0;
    bool bought = false;
};

struct ShoppingEntryView {
    std::string item;
    bool purchased = false;
};

struct FoodStoreView {
    std::vector<FoodSlotView> slots;
    std::vector<ShoppingEntryView> list;
};

struct WardrobeView {
    int category = 0;
    int item = 0;
    std::string price;
    bool buyButtons = false;
    std::vector<int> locked;
    int selected = 0;
    std::optional<LookView> look;
};

struct TryPopUpView {
    int collection = 0;
    int item = 0;
    std::string count;
};

// The running mini-game: the common record, then the lines of its own kind.
struct MinigameView {
    struct Board {
        std::string first, op, second, answer;
    };
    // The classroom games' question, right answers and answer buttons.
    struct Classroom {
        int question = 0;
        int right = 0;
        std::vector<std::string> answers;
    };

    std::string type;  // the component's class name
    bool done = false;
    std::optional<std::string> result;
    Classroom classroom;  // Quiz, Assignment and CheckAssignment
    // Quiz
    int chancesLeft = 0;
    Board board;
    // Assignment: each answer's mark, "tick", "cross" or none
    std::vector<std::optional<std::string>> marks;
    // CheckAssignment
    std::string notes, written;
    std::optional<std::string> mark;
    // SportsMatch
    int score = 0, throwsLeft = 0;
    std::optional<std::string> status;
    std::optional<bool> winner;
    float aim = 0;
    std::optional<Vector3> ball;
    std::optional<std::pair<float, float>> arrow;  // ground heading [x, z]
    // DanceCompetition
    float fill = 0;
    std::optional<std::string> grade;
    bool buttonReady = false;
    std::optional<std::string> zone;
    // KarateMatch
    int announcement = 0;
    std::optional<float> playerHealth, opponentHealth;
    // PhotoCapturing
    std::optional<float> zoom, fieldOfView;
    bool captureReady = false;
    // SpyDetector
    std::optional<float> distance;
    bool alert = false;
};

struct CrossPromoEntryView {
    std::string gameName;
    std::string bundleID;
    bool large = false;
    bool small = false;
    int priority = 0;
};

struct CrossPromoView {
    std::string state;  // idle, checking, offline, downloading, done or failed
    std::vector<CrossPromoEntryView> entries;
    struct Interstitial {
        std::string bundleID;
        bool online = false;
    };
    std::optional<Interstitial> interstitial;
    std::vector<std::string> tiles;
};

struct RadarTargetView {
    std::string path;
    Vector3 position;
};

struct WidgetView {
    std::string name;
    Rect rect;  // top-down reference rectangle
    bool covered = false;
};

struct CameraView {
    Vector3 position;
    std::optional<Vector3> target;
    bool inside = false;
    Vector3 forward;  // the way it faces
};

struct AudioView {
    std::optional<std::string> music;
    bool musicPlaying = false;
    std::optional<std::string> effect;
    std::optional<std::string> location;
};

struct PersonView {
    std::string name;
    Vector3 position;
    std::optional<PoseView> pose;
};

// What the bot watches beyond the dump: the tutorial's hints and the game's ending.
struct TutorialView {
    bool shown = false;
    bool joystick = false;  // the stick hint shows
    bool touchpad = false;  // the camera pad hint shows
};

struct EndingView {
    const SceneNode* node = nullptr;
    bool playing = false;  // its cut-scene has not reached its last moment
};

struct GameView {
    double t = 0;
    std::string scene;
    int sceneIndex = 0;
    std::vector<std::pair<std::string, PrefValue>> prefs;
    float timeScale = 1;
    bool paused = false;
    std::vector<std::string> menus, subMenus, specialMenus;
    std::optional<std::string> heading;
    std::optional<std::vector<LevelCardView>> levelCards;
    NavigatorButtonsView buttons;
    int coins = 0;
    std::optional<std::string> coinsLabel;
    AdsView ads;
    std::optional<PlayerView> player;
    std::optional<std::string> task;
    std::optional<PlayStateView> playState;
    std::optional<float> fader;
    std::optional<std::string> dialogue;
    std::optional<std::string> countdown;
    std::optional<std::string> failReason;
    std::optional<LevelView> level;
    std::optional<LevelCompleteView> levelComplete;
    std::optional<MinigameView> minigame;
    std::optional<SpinView> spin;
    std::optional<GiftView> gift;
    std::optional<std::vector<std::string>> coinsStore;
    std::optional<FoodStoreView> foodStore;
    std::optional<WardrobeView> wardrobe;
    std::optional<TryPopUpView> tryPopUp;
    CrossPromoView crossPromo;
    std::vector<std::string> opened;
    std::vector<WidgetView> widgets;
    std::vector<WidgetView> pads;
    AudioView audio;
    std::optional<CameraView> camera;
    std::vector<RadarTargetView> radar;
    std::vector<Vector3> route;
    std::optional<std::vector<PersonView>> people;
};
