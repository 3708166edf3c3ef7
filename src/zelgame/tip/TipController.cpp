#include "zelgame/tip/TipController.h"

#include "core/CoreEvents.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/mvc/BaseView.h"

void TipController::init() {
    Controller::init();
    using Text = const std::string&;
    GameHooks& hooks = game().hooks();
    hooks.showMsgOnNode = {this, [this](Text text) { showMsgOnNode(text); }};
    hooks.showMessage = {this, [this](Text title, Text text) { showMessage(title, text); }};
    // What the framework asks (to quit, to recharge) is no question of the map, so a map change leaves it open.
    hooks.showConfirm = {this, [this](Text title, Text text, Callback<> sure) {
                             showConfirm(title, text, sure, {}, {.keepsOnMapChange = true});
                         }};
    hooks.showConfirmOrCancel = {this, [this](Text title, Text text, Callback<> sure, Callback<> cancel) {
                                     showConfirm(title, text, sure, cancel, {.keepsOnMapChange = true});
                                 }};
    hooks.showMessageWithButton = {this, [this](Text title, Text text, Text button, Callback<> onPress) {
                                       showMessage(title, text, onPress, {.sureText = button});
                                   }};
}

void TipController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UIClose>([this](const Event::UIClose& event) {
        if (!event.view || event.view->getName() != "TipDialogView") return;
        onDialogClosed();
        // The answer's own callback, which runs after the close, may ask the next question first.
        game().timerManager().delayToNextFrame({this, [this] { askWaiting(); }});
    });
}
