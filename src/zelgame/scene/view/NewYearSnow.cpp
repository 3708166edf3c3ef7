/*
 * Lets sprites fall over the screen around the player and uses them again. An update adds a piece
 * when the interval is up, moves those in the air and takes out the ones below their lower limit.
 * Sprites pass between `_snowPieceList` and `_snowPiecePool`, and a new one is made when the pool
 * is empty. The festival flag governs new pieces alone: those in the air go on falling after it is
 * switched off.
 */
#include "zelgame/scene/view/NewYearSnow.h"

#include "core/GameMode.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/scene/components/render_objects/base/SpriteRo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr auto SNOW_PICTURE = "particle/snow.png";
constexpr double SNOW_INTERVAL = 0.1;
constexpr double SNOW_FALL_SPEED = 80;
constexpr int SNOW_DRIFT_SPEED = 20;
/// A piece starts and ends this far beyond the screen.
constexpr float SNOW_MARGIN = 50;
constexpr int SNOW_LEAD_WHILE_MOVING = 60;

}  // namespace

void NewYearSnow::followFestival() {
    using namespace OperateActivityDefine;
    setSnowing(OperateActivityController::getModel().getActivityOpen(THEMME_TYPE_NEWYEAR, TypeMonsterName));
}

void NewYearSnow::update(double dt) {
    _sinceLastPiece += dt;
    // One call adds one piece at most and drops the surplus time: a `dt` of 0.25 gives one piece,
    // not two.
    if (_sinceLastPiece >= SNOW_INTERVAL) {
        _sinceLastPiece = 0;
        addOneSnowPiece();
    }
    std::erase_if(_snowPieceList, [&](const Piece& piece) {
        // The sideways speed is drawn anew for each piece at every update, which makes it flutter,
        // while the fall is steady: 4 units for a `dt` of 0.05.
        const engine::Vec2 speed(game().random().between(-SNOW_DRIFT_SPEED, SNOW_DRIFT_SPEED), -SNOW_FALL_SPEED);
        piece.sprite->setPosition(piece.sprite->getPosition() + speed * static_cast<float>(dt));
        const bool hasFallen = piece.sprite->getPosition().y < piece.targetY;
        // This must leave `_snowPieceList` alone, as erase_if is walking through it and drops the
        // entry itself.
        if (hasFallen) removeOneSnowPiece(piece);
        return hasFallen;
    });
}

void NewYearSnow::addOneSnowPiece() {
    const auto player = _view.mainPlayerSo;
    if (!_isNewYearSnow || !player || !MapTypeUtil::isInMainCity()) return;

    if (_snowPiecePool.empty()) _snowPiecePool.push_back(SpriteRo::new_TextureName(SNOW_PICTURE, {.isSync = true}));
    const Shared<SpriteRo> sprite = _snowPiecePool.back();
    _snowPiecePool.pop_back();

    Random& random = game().random();
    const engine::Size screen = SceneView::visibleSize();
    // On a screen 960 wide the strip reaches 480 to either side, or 540 while the player moves, so
    // that pieces also fall where he is heading.
    const int spread = toInt(screen.width / 2) + (player->isMoveState() ? SNOW_LEAD_WHILE_MOVING : 0);
    const auto start =
        player->getPosition() + engine::Vec2(random.between(-spread, spread), screen.height / 2 + SNOW_MARGIN);
    sprite->setParent(_view.frontEffectLayer);
    sprite->setPosition(start);
    sprite->setScale(static_cast<float>(random.between(80, 120)) / 100);
    sprite->setOpacity(random.between(200, 255));
    // On a screen 640 high a piece starts 370 above the player and ends 370 below where he stood
    // then: 740 units, or a little over 9 seconds.
    _snowPieceList.push_back({sprite, start.y - screen.height - 2 * SNOW_MARGIN});
}

void NewYearSnow::removeOneSnowPiece(const Piece& piece) {
    piece.sprite->setParent(nullptr);
    _snowPiecePool.push_back(piece.sprite);
}

// The flag and the timer keep their values, so later updates may bring new snow.
void NewYearSnow::clear() {
    _snowPieceList.clear();
    _snowPiecePool.clear();
}
