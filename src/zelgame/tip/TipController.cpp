#include "zelgame/tip/TipController.h"

#include "core/GameHooks.h"
#include "core/GameMode.h"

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
