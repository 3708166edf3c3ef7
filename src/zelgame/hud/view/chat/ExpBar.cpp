/*
 * Moves the experience bar to the player's present experience, either at once or when points
 * flying from the middle of the screen reach it. update() measures the gain and picks the way;
 * both end in apply(), which reads the player's data afresh. After a change of level the bar first
 * runs full, and the AnimFinished handler then empties it and calls apply() again.
 */
#include "zelgame/hud/view/chat/ExpBar.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "params/hud.h"
#include "platform/base/Random.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/action/Easing.h"
#include "platform/ui/WidgetManager.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/hud/model/HudRules.h"

namespace {

constexpr double BAR_SECONDS = 1;
constexpr double BAR_HIGHLIGHT_SECONDS = 0.2;
constexpr int MOST_POINTS = 3;
constexpr int POINT_SCATTER_X = 50;
constexpr int POINT_SCATTER_Y = 100;
constexpr double POINT_FLIGHT_SECONDS = 1;
constexpr float POINT_LEAD = 20;

}  // namespace

ExpBar::ExpBar(const layout::Hudbottommiddle::ExpProgress& ui)
    : HudPart(ui), _ui(ui), _preLv(MainPlayData::get().level), _preExp(MainPlayData::get().exp) {
    bindEvent(ui, zel::ValueChanged, [this] {
        // The head stays half its width behind the filled end, but never left of half its width:
        // on a bar 1000 wide with a head 40 wide, half full puts it at 480 and empty at 20.
        const float half = _ui.imgProgressHead->getWidth() / 2;
        const float end = static_cast<float>(_ui->getPercent()) * _ui->getWidth();
        _ui.imgProgressHead->setPositionX(std::max(half, end - half));
    });
    bindEvent(ui, zel::AnimFinished, [this] {
        // The flag has to fall before apply(), which starts no run to the new value while it is
        // set. An ordinary run ends here.
        if (!std::exchange(_isLapping, false)) return;
        _ui->jumpToValue(0);
        apply();
    });
    addGlobalEventHandler<Event::MainPlayerExpChange>(&ExpBar::update);
}

void ExpBar::update() {
    const MainPlayData& player = MainPlayData::get();
    // The old value is replaced before the return below, so that a later call does not count this
    // gain again.
    const std::int64_t gain = player.exp - std::exchange(_preExp, player.exp);
    if (player.getFinalMaxExpValue() <= 0) return;
    const bool isLarge = gain >= ConfigManager::getSystemParam(param::ExpFlightGain) ||
                         HudRules::percentOf(gain, player.getFinalMaxExpValue()) >=
                             ConfigManager::getSystemParam(param::ExpFlightPercent);
    if (!isLarge) return apply();
    for (int count = game().random().between(1, MOST_POINTS); count > 0; --count) launchPoint();
}

void ExpBar::launchPoint() {
    using namespace engine::action;
    Random& random = game().random();
    const engine::Size screen = zel::WidgetManager::get().getScreenSize();
    const auto point = game().scene().uiEffectLayer->createChild<zel::Picturebox>("expPoint");
    point->setPictureName("ui/other/exp.png");
    point->setPosition(engine::Vec2{screen.width / 2, screen.height / 2} +
                       engine::Vec2{random.between(-POINT_SCATTER_X, POINT_SCATTER_X),
                                    random.between(-POINT_SCATTER_Y, POINT_SCATTER_Y)});
    // Aims at the bar's end as it stands before the gain shows: at half full on a screen 1280
    // wide, x is 660.
    const engine::Vec2 goal{screen.width * static_cast<float>(_ui->getPercent()) + POINT_LEAD, 0};
    const auto arrive = [this] {
        highlight(_ui, BAR_HIGHLIGHT_SECONDS);
        apply();
    };
    point->runAction(sequence(
        {moveTo(POINT_FLIGHT_SECONDS, goal).eased(engine::easing::sineOut), call({*this, arrive}), removeSelf()}));
}

void ExpBar::apply() {
    const MainPlayData& player = MainPlayData::get();
    // When several points land, only the first finds the level changed; the later ones leave the
    // running lap alone.
    if (std::exchange(_preLv, player.level) != player.level) {
        _isLapping = true;
        _ui->animateTo(100, BAR_SECONDS / 2);
    }
    if (!_isLapping)
        _ui->animateTo(HudRules::percentOf(player.getFinalExpValue(), player.getFinalMaxExpValue()), BAR_SECONDS);
}
