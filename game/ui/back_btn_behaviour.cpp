#include "game/ui/back_btn_behaviour.h"

#include <any>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_space.h"
#include "game/popups/save_me_cancel_button.h"
#include "game/progression/player_info.h"
#include "game/run/game.h"
#include "game/run/save_me_manager.h"
#include "game/startup/strings.h"
#include "game/ui/message_center.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(BackBtnBehaviour, screenChangeType, ScreenNameToOpen, target, functionName);
ENGINE_FIELDS(BackBtnCelebrationScreen);

namespace {

struct BackKeyState {
    BackBtnBehaviour::QuitHandler quitHandler;
    // The element in front when the first back component of a frame asked: a press that closes a popup
    // must not also reach the screen that comes to the front in the same frame.
    const engine::World* frontWorld = nullptr;
    std::int64_t frontFrame = -1;
    std::string frontName;
};

BackKeyState& State() {
    static BackKeyState state;
    static const int resetHook = engine::Singletons::Register([] { state = {}; });
    (void)resetHook;
    return state;
}

const std::string& FrontElementThisFrame(const engine::World& world, const UIScreenController& controller) {
    BackKeyState& state = State();
    const std::int64_t frame = world.time().frameCount;
    if (state.frontWorld != &world || state.frontFrame != frame) {
        state.frontWorld = &world;
        state.frontFrame = frame;
        state.frontName =
            controller.IsPopupQueueEmpty() ? controller.GetTopScreenName() : controller.GetCurrentPopupName();
    }
    return state.frontName;
}

void PrepareQuitHandler() {
    BackBtnBehaviour::QuitHandler& handler = State().quitHandler;
    if (handler) return;
    handler = [](const std::string& buttonLabel) {
        PlayerInfo::Instance().SaveIfDirty();
        if (buttonLabel != Strings::Get(LanguageKey::QUIT_NATIVE_POPUP_BTN_QUIT)) return;
        // As a closed window does: every component hears the quit, then the frame loop ends.
        if (engine::World* world = engine::World::Current()) world->Quit();
    };
}

std::string FunctionNameOf(BackBtnChangeType type, const std::string& unchanged) {
    switch (type) {
        case BackBtnChangeType::SaveMePopup:
            return "CloseSaveMe";
        case BackBtnChangeType::NotEnoughCurrency:
            return "CloseNotEnoughCurrency";
        default: {
            const std::string_view name = engine::EnumName(type);
            return name.empty() ? unchanged : std::string(name);
        }
    }
}

}  // namespace

const BackBtnBehaviour::QuitHandler& BackBtnBehaviour::quitHandler() {
    return State().quitHandler;
}

void BackBtnBehaviour::Update() {
    if (engine::ui::BackKeyDown()) Send();
}

bool BackBtnBehaviour::InFrontmostElement(const UIScreenController& controller) const {
    const std::string& front = FrontElementThisFrame(gameObject()->world(), controller);
    const std::string element = controller.CachedScreenNameOf(*gameObject());
    // Outside every cached screen and popup nothing decides what is in front: it always reacts.
    return element.empty() || element == front;
}

void BackBtnBehaviour::Send() {
    UIScreenController* controller = UIScreenController::InstanceIfLoaded();
    if (controller && controller->GetCurrentPopupName() == "CelebrationPopup") return;
    // Asked before anything reacts, so every back component of this press sees the same front.
    const bool frontmost = !controller || InFrontmostElement(*controller);
    functionName = FunctionNameOf(screenChangeType, functionName);
    if (!enabled() || !gameObject()->activeInHierarchy() || !frontmost) return;
    const bool needsName = screenChangeType == ScreenChangeType::PushScreen ||
                           screenChangeType == ScreenChangeType::SwitchScreen ||
                           screenChangeType == ScreenChangeType::QueuePopup;
    if (needsName && ScreenNameToOpen.empty())
        engine::Log::Error(gameObject()->name() + " tried to send an empty Change Screen message", this);

    if (functionName == "ExitGame") {
        if (controller && !controller->IsPopupQueueEmpty()) return;
        PrepareQuitHandler();
        if (controller) controller->PushPopup("QuitPopup");
        return;
    }
    if (functionName == "CloseSaveMe") {
        SaveMeCancelButton::CloseSaveMe();
        return;
    }
    if (functionName == "CloseNotEnoughCurrency") {
        if (controller) controller->ClosePopup(nullptr);
        const Game* game = Game::Instance();
        if (game && game->IsInGame.Value()) {
            if (SaveMeManager::ResolveOffer(SaveMeManager::Continue::GiveUp, functionName))
                SaveMeManager::ResetSaveMeForNewRun();
        }
        return;
    }
    if (engine::GameObject* to = MessageCenter::TargetOrCentre(target))
        to->BroadcastMessage(functionName, std::any(gameObject()),
                             engine::SendMessageOptions::DontRequireReceiver);
}

void BackBtnCelebrationScreen::Update() {
    // Read and let go: the celebration's own buttons close it, the back key never does.
    (void)engine::ui::BackKeyDown();
}
