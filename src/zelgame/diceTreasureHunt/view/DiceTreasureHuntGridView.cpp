/*
 * Shows the board and plays out a throw whose result the model already holds. active creates or
 * revives the avatar and places it; a finished throw starts a short delay, then walk sends the
 * avatar from _curGridIndex to the model's grid. PlayerIo announces each point reached, which
 * claims and animates that grid's box, and the end of the path opens the windows that follow.
 * During the walk _curGridIndex stays at the starting grid and catches up only at the destination,
 * because the announced point numbers are counted from it.
 */
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntGridView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Math.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "schema/yaopool_treasure_config.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntEvents.h"
#include "zelgame/diceTreasureHunt/interfaceObjects/PlayerIo.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/diceTreasureHunt/model/constData/DiceTreasureHuntDefine.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntView.h"
#include "zelgame/props/view/PropItem.h"

namespace {

using DiceTreasureHuntDefine::GRID_MAX_INDEX;

constexpr auto BACKGROUND = "jpg/img_treasureHuntBg.jpg";
constexpr auto FOREGROUND = "png/img_treasureHuntFront.png";
constexpr engine::Vec2 GRID_POINT{72, 25};
constexpr Directions LAST_GRID_FACING = static_cast<Directions>(2);
constexpr double AWARD_STEP_SECONDS = 0.5;
constexpr engine::Vec2 ANIMATION_AT{50, 89};
constexpr int ANIMATION_ORDER = 100;
constexpr float ANIMATION_CELL = 64;
constexpr float ANIMATION_CELL_SCALE = 0.45F;
constexpr engine::Vec2 COUNT_AT{30, 0};
constexpr float RISE = 135;
constexpr double RISE_SECONDS = 0.8;
constexpr double FADE_SECONDS = 0.3;
constexpr int AWARD_KEY_STEP = 10;
constexpr auto GAIN_SOUND = "yaochixiao";
constexpr auto LAST_GAIN_SOUND = "ui_lq";
constexpr auto ENCOUNTER_SOUND = "yaochiqiyu";

DiceTreasureHuntModel& board() {
    return DiceTreasureHuntController::getModel();
}

}  // namespace

DiceTreasureHuntGridView::DiceTreasureHuntGridView(const ViewContext& context) : View(context) {}

DiceTreasureHuntGridView::~DiceTreasureHuntGridView() = default;

void DiceTreasureHuntGridView::onCreate() {
    _ui.imgBg1->setPictureName(BACKGROUND);
    _ui.imgBg2->setPictureName(FOREGROUND);
    for (int index = 0; index <= GRID_MAX_INDEX; ++index) {
        grid(index)->getChild("imgLight")->setVisible(false);
        // The box picture is optional on a grid, unlike the light, so it is checked wherever it is
        // used.
        if (const auto box = grid(index)->getChild("imgBox")) box->setVisible(false);
    }
    const auto& box = _ui.conGrids.conGrid25;
    AwardCells::fill({{.cell = box.conItem1}, {.cell = box.conItem2}}, board().getLastBoxAwardData());
}

void DiceTreasureHuntGridView::addAllGlobalEventHandler() {
    // Both events put the avatar straight onto the model's grid, without a walk.
    addGlobalEventHandler<Event::UpdateDiceTreasureHuntView, Event::UpdateDiceTreasureHuntReset>([this] {
        _curGridIndex = board().getCurGridIndex();
        placeAvatar();
    });
    addGlobalEventHandler<Event::ThrowDiceFinished>(&DiceTreasureHuntGridView::onThrowDiceFinished);
    addGlobalEventHandler(&DiceTreasureHuntGridView::onReachedOnePath);
    addGlobalEventHandler<Event::PlayerReachedDestination>(&DiceTreasureHuntGridView::onReachedDestination);
}

Ptr<zel::Widget> DiceTreasureHuntGridView::grid(int index) const {
    return _ui.conGrids->getChild("conGrid" + std::to_string(index));
}

engine::Vec2 DiceTreasureHuntGridView::gridPoint(int index) const {
    const auto light = grid(index)->getChild("imgLight");
    // The light's derived rectangle plus a fixed offset gives the standing point, which is then
    // converted to conPanel, the avatar's parent. A light at (300, 200) gives (372, 225) before
    // the conversion.
    const engine::Rect rect = light->getDerivedRect();
    return _ui.conPanel->derivedToLocal({rect.x + GRID_POINT.x, rect.y + GRID_POINT.y});
}

void DiceTreasureHuntGridView::active() {
    _curGridIndex = board().getCurGridIndex();
    if (!game().ui().isOpened<DiceTreasureHuntView>()) game().ui().openChild<DiceTreasureHuntView>(this);
    if (!_playerIo) {
        _playerIo = std::make_unique<PlayerIo>();
        // The parent comes before the scale, since setParent creates the node that setScale
        // resizes.
        _playerIo->setParent(_ui.conPanel);
        _playerIo->setScale(AvatarScale);
    } else {
        // The avatar outlives deactive, which stopped its timer, so a reopened board has to start
        // it again. A new avatar starts its own timer in its constructor.
        _playerIo->startTimer();
        _playerIo->replayAnimation();
    }
    placeAvatar();
}

void DiceTreasureHuntGridView::deactive() {
    if (_playerIo) _playerIo->removeTimer();
    cancelDelays();
}

void DiceTreasureHuntGridView::placeAvatar() {
    // The update events can call this before active has created the avatar.
    if (!_playerIo) return;
    _playerIo->doForceIdle();
    _playerIo->setPosition(gridPoint(_curGridIndex));
    for (int index = 0; index <= GRID_MAX_INDEX; ++index) {
        // On grid 7 only light 7 is on, the boxes of 8 to 25 are closed on the board, and those up
        // to 7 are gone.
        grid(index)->getChild("imgLight")->setVisible(index == _curGridIndex);
        if (const auto box = grid(index)->getChild("imgBox")) box->setVisible(index > _curGridIndex);
    }
    markReached(_curGridIndex);
    faceNextGrid();
}

void DiceTreasureHuntGridView::faceNextGrid() {
    // The last grid has no next one to look at, so a fixed direction is used.
    if (_curGridIndex >= GRID_MAX_INDEX) return _playerIo->setDirState(LAST_GRID_FACING);
    _playerIo->setDirState(Math::getDirectionByPoint(gridPoint(_curGridIndex), gridPoint(_curGridIndex + 1)));
}

void DiceTreasureHuntGridView::markReached(int index) {
    // The old light goes out before the new one goes on, so marking the same grid twice leaves it
    // lit. The initial -1 means that no grid has been marked yet.
    if (_lastGridIndex >= 0 && _lastGridIndex <= GRID_MAX_INDEX)
        grid(_lastGridIndex)->getChild("imgLight")->setVisible(false);
    grid(index)->getChild("imgLight")->setVisible(true);
    if (const auto box = grid(index)->getChild("imgBox")) box->setVisible(false);
    _lastGridIndex = index;
}

void DiceTreasureHuntGridView::onThrowDiceFinished() {
    // A throw that finishes during the delay replaces the pending walk, so one walk starts instead
    // of two.
    game().timer().killTimer(_diceDelayTimer);
    _diceDelayTimer = game().timer().delayCallback(WalkDelay, {whileOpen(), [this](double) {
                                                                   _diceDelayTimer = 0;
                                                                   walk();
                                                               }});
}

void DiceTreasureHuntGridView::walk() {
    std::vector<PlayerIo::PathPoint> path;
    // The starting grid is left out: from 4 to 7 the path is 5, 6, 7. If the model's grid is not
    // ahead, the path is empty and the destination event follows at once. A grid without a row is
    // walked to.
    for (int index = _curGridIndex + 1; index <= board().getCurGridIndex(); ++index) {
        const auto row = ConfigManager::getDiceTreasureHuntConfig(index);
        path.push_back(
            {.point = gridPoint(index), .moveType = row ? row->move_action : DiceTreasureHuntDefine::MoveAction::Walk});
    }
    _playerIo->doMovePath(std::move(path), {whileOpen(), [] { fireGlobalEvent(Event::PlayerReachedDestination{}); }});
}

void DiceTreasureHuntGridView::onReachedOnePath(const Event::PlayerReachedOnePath& event) {
    // Point numbers start at 1, so the second point of a walk from grid 4 is grid 6.
    const int entered = _curGridIndex + event.point;
    // A point beyond the model's grid is dropped, so no box is claimed that the reported position
    // does not cover.
    if (entered > board().getCurGridIndex()) return;
    // Sent for each grid entered, not just for the one where the throw ends.
    DiceTreasureHuntController::get().requestGridBoxAward(entered);
    markReached(entered);
    playGainAnimation(entered);
}

void DiceTreasureHuntGridView::onReachedDestination() {
    // Moved forward only now; doing it during the walk would shift the grid worked out for every
    // later point.
    _curGridIndex = board().getCurGridIndex();
    faceNextGrid();
    auto& controller = DiceTreasureHuntController::get();
    // An event type of 0 means that the box holds no encounter. One with no extra reward still
    // opens its window, with a default record.
    if (const auto box = board().getGridBoxData(_curGridIndex); box && box->event_type != 0) {
        game().audio().playEffect(ENCOUNTER_SOUND);
        controller.openDiceTreasureHuntAwardView(
            {.awardType = box->event_type,
             .awardData = box->extra_raward.empty() ? RewardRecord{} : box->extra_raward.front()});
    }
    if (_curGridIndex == GRID_MAX_INDEX) controller.openDiceTreasureHuntResultView();
}

void DiceTreasureHuntGridView::playGainAnimation(int index) {
    using namespace engine::action;
    const auto box = board().getGridBoxData(index);
    if (!box) return;
    game().audio().playEffect(index == GRID_MAX_INDEX ? LAST_GAIN_SOUND : GAIN_SOUND);
    for (std::size_t at = 0; at < box->treasure_reward.size(); ++at) {
        const RewardRecord reward = box->treasure_reward.at(at);
        // An unknown item is skipped, but its position still counts, so the rewards after it keep
        // their delay.
        if (!ConfigManager::getItemData(reward.tid)) continue;
        // Keys stay distinct for up to ten rewards a grid: the second reward of grid 7 gets 72,
        // its tenth gets 80, and grid 8 starts at 81.
        const int key = index * AWARD_KEY_STEP + static_cast<int>(at) + 1;
        // Rewards rise one after another, the first at 0 seconds, the second at 0.5 and the third
        // at 1.
        _awardItemDealyTimer[key] = game().timer().delayCallback(
            static_cast<double>(at) * AWARD_STEP_SECONDS,
            {whileOpen(), [this, index, key, reward](double) {
                 const auto holder = grid(index)->createChild<zel::Widget>("conAnimation");
                 holder->setPosition(ANIMATION_AT);
                 holder->setLocalZOrder(ANIMATION_ORDER);
                 const auto cell = holder->createChild<zel::Widget>("conItem");
                 cell->setSize({ANIMATION_CELL, ANIMATION_CELL});
                 // The cell gets a count of 1 and hides it, because the label beside it shows the
                 // real number, such as x50.
                 PropItem::createRewardItem(
                     cell, RewardRecord{.tid = reward.tid, .num = 1, .bind = reward.bind, .deadline = reward.deadline},
                     {.notTips = true, .scale = ANIMATION_CELL_SCALE, .notShowCnt = true});
                 const auto count = holder->createChild<zel::Label>("lblCount", "small good");
                 count->setPosition(COUNT_AT);
                 count->setText(fmt::format("x{}", reward.num));
                 std::vector<engine::Action> steps;
                 steps.push_back(engine::action::moveBy(RISE_SECONDS, engine::Vec2{0, RISE}));
                 steps.push_back(engine::action::fadeOut(FADE_SECONDS));
                 // The entry is dropped after 1.1 seconds, when the rise and the fade are over.
                 // The holder is removed last because the sequence runs on it.
                 steps.push_back(engine::action::call({whileOpen(), [this, key] { _awardItemDealyTimer.erase(key); }}));
                 steps.push_back(engine::action::removeSelf());
                 holder->runAction(engine::action::sequence(std::move(steps)));
             }});
    }
}

void DiceTreasureHuntGridView::cancelDelays() {
    game().timer().killTimer(_diceDelayTimer);
    _diceDelayTimer = 0;
    // Kills the rewards that have yet to appear, so none pops up on a board that has been left.
    for (const auto& [key, timer] : _awardItemDealyTimer) game().timer().killTimer(timer);
    _awardItemDealyTimer.clear();
}
