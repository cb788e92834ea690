/*
 * Draws a Dear ImGui window over the game with frame timing, the scene tree, active menus, saved
 * values and recent log lines. Init must succeed before anything shows, and until the overlay is
 * visible HandleEvent takes no events and Draw only updates its timing. While it is open,
 * HandleEvent passes each SDL event to ImGui and tells the caller which ones to keep from the
 * game. Draw reads the engine's current state afresh in each frame and keeps only the smoothed
 * frame time.
 */
#include "app/desktop/DevOverlay.h"

#include <string>
#include <variant>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "platform/engine/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefsStore.h"
#include "ui/GamePlayUIManager.h"
#include "ui/MenusManager.h"
#include "ui/SharedUI.h"

DevOverlay::~DevOverlay() {
    if (!_ready) return;
    // The backends shut down before the context they live in is destroyed.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DevOverlay::Init(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini in the working folder
    ImGui::StyleColorsDark();
    _ready = ImGui_ImplSDL2_InitForOpenGL(window, glContext) && ImGui_ImplOpenGL3_Init("#version 330 core");
    return _ready;
}

bool DevOverlay::HandleEvent(const SDL_Event& event) {
    if (!_ready || !_visible) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                   event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
    bool keyboard = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
    return (pointer && io.WantCaptureMouse) || (keyboard && io.WantCaptureKeyboard);
}

void DevOverlay::Draw(Engine& engine, double frameSeconds) {
    // Runs while hidden too, so the figure is current when the overlay opens. Zero means no frame
    // yet and takes the first time whole; after that a 36 ms frame on an average of 16 ms moves it
    // to 17 ms.
    _smoothedFrame = _smoothedFrame == 0 ? frameSeconds : _smoothedFrame * 0.95 + frameSeconds * 0.05;
    if (!_ready || !_visible) return;
    // Both backends start their frame before ImGui::NewFrame, and the window calls must fall
    // between that and Render.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(460, 600), ImGuiCond_FirstUseEver);
    ImGui::Begin("Developer (F1)");
    ImGui::Text("frame %.2f ms (%.0f fps)   scene %s", _smoothedFrame * 1000.0,
                _smoothedFrame > 0 ? 1.0 / _smoothedFrame : 0.0, engine.Scenes().ActiveSceneName().c_str());
    ImGui::Text("time %.2f  scale %.2f  frame %ld", engine.GetClock().Time(), engine.GetClock().TimeScale(),
                engine.GetClock().FrameCount());
    if (ImGui::CollapsingHeader("Scene", ImGuiTreeNodeFlags_DefaultOpen)) {
        for (SceneNode* root : {engine.Scenes().SceneRoot(), engine.Scenes().PersistentRoot()}) {
            if (!root) continue;
            ImGui::TextDisabled(root == engine.Scenes().SceneRoot() ? "scene" : "kept across scenes");
            for (size_t i = 0; i < root->ChildCount(); ++i) SceneTree(*root->Child(i));
        }
    }
    if (ImGui::CollapsingHeader("Menus", ImGuiTreeNodeFlags_DefaultOpen)) Menus();
    if (ImGui::CollapsingHeader("Saved store")) {
        for (const auto& [key, value] : engine.Prefs().All()) {
            std::string text = std::visit(
                [](const auto& v) {
                    // Strings are quoted, so the text "1" looks different from the number 1. The
                    // branch is chosen at compile time because std::to_string does not take a
                    // string.
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return "\"" + v + "\"";
                    else return std::to_string(v);
                },
                value);
            ImGui::Text("%s = %s", key.c_str(), text.c_str());
        }
    }
    if (ImGui::CollapsingHeader("Log", ImGuiTreeNodeFlags_DefaultOpen)) {
        std::vector<LogEntry> recent = engine.GetLog().Recent();
        // Shows the last 40 entries: with 100 the loop starts at 60, and with 40 or fewer at 0,
        // which also avoids an unsigned underflow.
        size_t first = recent.size() > 40 ? recent.size() - 40 : 0;
        for (size_t i = first; i < recent.size(); ++i) {
            const LogEntry& entry = recent[i];
            ImVec4 colour = entry.level == LogLevel::Error     ? ImVec4(1, 0.4f, 0.4f, 1)
                            : entry.level == LogLevel::Warning ? ImVec4(1, 0.85f, 0.3f, 1)
                                                               : ImVec4(0.85f, 0.85f, 0.85f, 1);
            ImGui::TextColored(colour, "%s", entry.text.c_str());
        }
    }
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DevOverlay::SceneTree(const SceneNode& node) {
    // The address as ID keeps siblings with the same name apart, so each opens and closes by
    // itself.
    ImGui::PushID(&node);
    // Grey means the node or a parent is off, while the suffix marks only a node switched off
    // itself. The colour is popped before the children, which pick their own.
    if (!node.ActiveInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.55f, 1));
    std::string label = node.Name() + (node.ActiveSelf() ? "" : "  (inactive)");
    bool open = ImGui::TreeNodeEx(label.c_str(), node.ChildCount() == 0 && node.Components().empty()
                                                     ? ImGuiTreeNodeFlags_Leaf
                                                     : ImGuiTreeNodeFlags_None);
    if (!node.ActiveInHierarchy()) ImGui::PopStyleColor();
    if (open) {
        for (const auto& component : node.Components()) {
            ImGui::TextDisabled("[%s]%s", component->TypeName().c_str(), component->Enabled() ? "" : " off");
        }
        for (size_t i = 0; i < node.ChildCount(); ++i) SceneTree(*node.Child(i));
        ImGui::TreePop();
    }
    ImGui::PopID();
}

namespace {
// Entries whose menu is null or inactive are left out; two active ones print as "A, B", and none
// as a dash.
void ActiveEntries(const char* registry, const std::vector<AllMenus>& entries) {
    std::string shown;
    for (const AllMenus& entry : entries) {
        if (SceneNode* menu = entry.menu.Get(); menu && menu->ActiveInHierarchy())
            shown += (shown.empty() ? "" : ", ") + entry.name;
    }
    ImGui::Text("%s: %s", registry, shown.empty() ? "-" : shown.c_str());
}
}  // namespace

void DevOverlay::Menus() {
    SharedUI* shared = SharedUI::Instance;
    if (!shared) {
        ImGui::TextDisabled("no menu navigator");
        return;
    }
    // Either manager can be missing on its own, so each is tested and the shared lists still
    // print.
    if (MenusManager* menus = shared->menuUIManager.Get()) ActiveEntries("menu scene", menus->allMenus);
    else ImGui::TextDisabled("menu scene: none");
    if (GamePlayUIManager* gameplay = shared->gamePlayUIManager.Get()) {
        ActiveEntries("gameplay", gameplay->allMenus);
        ActiveEntries("gameplay sub", gameplay->subMenus);
    } else {
        ImGui::TextDisabled("gameplay: none");
    }
    ActiveEntries("shared", shared->allMenus);
    ActiveEntries("shared sub", shared->subMenus);
    ActiveEntries("shared special", shared->specialMenus);
}
