/*
 * Builds the tree of layers that the game draws into and keeps it fitted to the window. The
 * constructor makes the scene the running one, stacks the layers from back to front and hangs the
 * widget root between them; `fitToStage` then runs at once and on every resize signal. `start` is
 * a separate step because it uses `game()`, whose services are not ready while the scene is being
 * constructed.
 */
#include "core/GameScene.h"

#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/base/Stage.h"
#include "core/debug/FpsCurveDrawNode.h"
#include "core/debug/KeybordManager.h"
#include "core/managers/TimerManager.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UIDefine.h"
#include "core/utils/Lang.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "texts/common.h"

// The stage and director come in as parameters, as `game()` cannot hand them out yet.
GameScene::GameScene(Stage& stage, engine::Director& director) : Scene(director.getWinSize()), _stage(stage) {
    stage.runWithScene(*this);
    addChild(sceneRootLayer);
    sceneRootLayer.addChild(sceneLayer);
    addChild(sceneTouchLayer);
    addChild(uiLayer);
    uiLayer.setPosition(-0.5F, -0.5F);

    const auto widgetRoot = zel::WidgetManager::get().getRootWidget();
    _ccnode->addChild(widgetRoot, 1);
    const auto effects = widgetRoot->createChild<zel::UI>("uiEffectLayer");
    effects->adapScreenSize();
    effects->setTouchEnabled(false);
    effects->setOrder(UIDefine::UI_ORDER_MAX);
    uiEffectLayer = effects;

    addChild(sceneTopMostRootLayer, UIDefine::UI_ORDER_MAX);
    sceneTopMostRootLayer.addChild(sceneTopMostLayer);
    // `sceneRootLayer` and `sceneTouchLayer` are left out, so they do not join the UI pass.
    for (const auto& aboveTheWorld :
         {uiLayer.getNode(), Ptr<engine::Node>(widgetRoot), sceneTopMostRootLayer.getNode()})
        aboveTheWorld->setGlobalZOrder(UIDefine::UI_PASS);
    // The signal reports only later changes, so the first fit is made by hand.
    fitToStage();
    director.onResize.connect({this, &GameScene::fitToStage});
}

void GameScene::fitToStage() {
    setContentSize({_stage.width, _stage.height});
    // Children take on this scale, so `sceneLayer` needs none of its own. `sceneTouchLayer` and
    // `uiLayer` stay unscaled.
    sceneRootLayer.setScale(_stage.getFitScale());
    sceneTopMostRootLayer.setScale(_stage.getFitScale());
}

void GameScene::start() {
    if (!game().config().Debug) {
        game().director().input().onKey.connect({this, &GameScene::onKey});
        return;
    }
    KeybordManager::openKeyboard(*_ccnode);
    const auto showMemUsage = [this] { game().hooks().showMemUsage(*_ccnode); };
    // Called once directly, so the reading is there before the timer first fires.
    showMemUsage();
    game().timerManager().addTimer({this, showMemUsage}, 1);
    openFpsCurve();
}

void GameScene::onKey(const engine::KeyEvent& event) {
    // Acts on the release of the key, so holding it down does not ask again and again.
    if (event.key == engine::Key::Escape && !event.pressed) askToQuit();
}

void GameScene::askToQuit() {
    // With `isCustomQuit` set, the SDK handles the quit and the game's own prompt is skipped.
    if (Sdk::get().Info.getUserSdkInfo().isCustomQuit) return Sdk::get().User.quit();
    game().hooks().showConfirm(lang(text::PromptTitle), "您是否需要离开游戏？",
                               {this, [] { game().director().requestQuit(); }});
}

void GameScene::openFpsCurve() {
    constexpr float LOWEST_RATE = 30;
    constexpr float HIGHEST_RATE = 90;
    // Position, then size: the curve reaches from (360, 5) to (840, 125).
    constexpr engine::Rect FRAME{360, 5, 480, 120};
    constexpr int OPACITY = 100;
    constexpr int Z_ORDER = 9999;
    // Keeps a second call from adding another curve. The reference is weak, so after
    // `closeFpsCurve` has destroyed the node a new one can be opened.
    if (_fpsCurve) return;
    _fpsCurve = _ccnode->add<FpsCurveDrawNode>(LOWEST_RATE, HIGHEST_RATE);
    _fpsCurve->setPosition(FRAME.origin());
    _fpsCurve->setContentSize(FRAME.size());
    _fpsCurve->setOpacity(OPACITY);
    _fpsCurve->setLocalZOrder(Z_ORDER);
}

void GameScene::closeFpsCurve() {
    if (_fpsCurve) _fpsCurve->destroy();
}
