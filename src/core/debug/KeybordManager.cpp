/*
 * Connects one handler to the key input, which looks a released key up in a table and runs the
 * action beside it. The actions hold no state of their own: they reach the UI, the hooks and the
 * profiler through game(). Some work in pairs, one key starting a measurement and the next one
 * ending and writing it.
 */
#include "core/debug/KeybordManager.h"

#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/Profiler.h"
#include "core/base/Stage.h"
#include "core/mvc/BaseView.h"
#include "core/sdk/Sdk.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/TextureStore.h"

namespace {

using engine::Key;

void simulateLostConnection() {
    // While the login view is open, the key does nothing.
    if (!game().ui().isOpened("LoginView")) game().hooks().simulateDisconnect();
}

void dumpTextureUse() {
    constexpr auto FILE_NAME = "textureAll.csv";
    if (!writeFileAtomically(FILE_NAME, game().director().textures().describeUse())) {
        log_error("can't open file:{}", FILE_NAME);
    }
}

void saveProfile() {
    // Ends what F9 began before its results are written.
    game().profiler().stop();
    game().profiler().save("profile.csv");
}

void reapplyTimeScale() {
    game().applyTimeScale();
    Stage::get().setDirty("mainCallback");
}

// Before the game scene (on the login screen, say) there is no HUD to report on.
void logHudState() {
    const auto view = game().ui().findView("HudView");
    if (!view) return;
    const auto hud = view->getRootWidget();
    log_error("[MainUI Miss Bug]==>>UI.getHideHudOpenUICount():{}", game().ui().getHideHudOpenUICount());
    log_error("[MainUI Miss Bug]==>>HudController._hideHudShow:{}", game().hooks().getHideHudShow());
    log_error("[MainUI Miss Bug]==>>HudController.HudView.isVisible:{}", hud->isVisible());
    log_error("[MainUI Miss Bug]==>>HudController.HudView.alpha:{}", hud->getAlpha());
}

// The action is a plain function pointer, so a lambda in the table must not capture anything.
struct DeveloperKey {
    Key key;
    void (*act)();
};

// F11 pressed again during a recording ends it and writes the file, just as F12 does, because
// StartRecordAlloc then turns into a stop.
constexpr DeveloperKey DEVELOPER_KEYS[] = {
    {Key::F2, [] { game().ui().open("GmView"); }},
    {Key::F5, simulateLostConnection},
    {Key::F8, dumpTextureUse},
    {Key::F9, [] { game().profiler().start(); }},
    {Key::F10, saveProfile},
    {Key::F11, [] { game().profiler().memdetect().StartRecordAlloc(); }},
    {Key::F12, [] { game().profiler().memdetect().StopRecordAllocAndDumpStat(); }},
    {Key{'t'}, reapplyTimeScale},
    {Key{'m'}, logHudState},
    {Key{'a'}, [] { game().hooks().playerTryAttack(1); }},
    {Key::Space, [] { game().hooks().playerDoJump(); }},
};

void onDeveloperKey(const engine::KeyEvent& event) {
    // The press is passed over, so holding a key down does not repeat its action.
    if (event.pressed) return;
    for (const auto& [key, act] : DEVELOPER_KEYS) {
        // The search goes on after a match: two rows with the same key would both run, in table
        // order.
        if (key == event.key) act();
    }
}

}  // namespace

void KeybordManager::openKeyboard(const Owner& owner) {
    // Both conditions are read once, at this call. Changing Debug afterwards neither adds the keys
    // nor takes them away.
    if (Sdk::get().isWin32 && game().config().Debug) game().director().input().onKey.connect({owner, onDeveloperKey});
}
