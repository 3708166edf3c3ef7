/*
 * Draws the poison circle, players and buffs from the scene model, once on construction and again
 * on events. The other players' marks blink: a one second timer alternates a hidden and a shown
 * phase. An instance with leadsShowCycle writes the phase to the competition model, where every
 * instance reads it when it is built and when it refreshes players. The canvas is held by
 * reference and must outlive this object.
 */
#include "zelgame/minimap/view/BattleRoyaleMarks.h"

#include <algorithm>
#include <cmath>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/vo/ObjectVo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

PeakCompetitionModel& competition() {
    return ModelManager::getModel<PeakCompetitionModel>();
}

void setFrame(Ptr<zel::Widget> widget, engine::Vec2 position, float width, float height) {
    // Sizes are clamped at zero because a band's width or height turns negative once the ring
    // reaches past the picture's edge.
    widget->setSize({std::max(width, 0.0F), std::max(height, 0.0F)});
    widget->setPosition(position);
}

}  // namespace

BattleRoyaleMarks::BattleRoyaleMarks(const PlayModeWidgets& ui, const MapCanvas& canvas) : _ui(ui), _canvas(canvas) {
    addGlobalEventHandler<Event::PoisonCircleRefresh>(&BattleRoyaleMarks::refreshPoisonCircle);
    addGlobalEventHandler<Event::UpdateAllPlayerPos>(&BattleRoyaleMarks::refreshPlayers);
    addGlobalEventHandler<Event::UpdatePeakCompetitionPKMode>([this] {
        // Only the change to free-for-all is handled here: guild mates lose their own picture and
        // look like any other player.
        if (!competition().isInMultiCombatAllPKMode()) return;
        for (const PlayerMark& player : _players) player.mark.setPicture(HudDefine::SCENE_PLAYER_POSITION_ICON_URL);
    });
    addGlobalEventHandler<Event::InitSceneBuffPos>(&BattleRoyaleMarks::refreshBuffs);
    addGlobalEventHandler<Event::AddSceneBuffPos>([this](const auto& event) {
        for (const BuffMonsterPosition& buff : event.list) addBuff(buff);
    });
    addGlobalEventHandler<Event::DeleteSceneBuffPos>([this](const auto& event) {
        for (const std::string& id : event.ids) _buffs.erase(id);
    });

    // The flag is reset before refreshPlayers, which reads it, so a leading instance begins
    // hidden.
    if (_ui.leadsShowCycle) competition().setPlayerPositionVisible(false);
    refreshPoisonCircle();
    refreshPlayers();
    refreshBuffs();
    _isShownPhase = competition().getPlayerPositionVisible();
    // An instance built during a showing joins it. refreshPlayers leaves new marks of strangers
    // hidden, so they have to be shown here.
    if (_isShownPhase) showPlayers(true);
    game().timer().setTimer(1, {this, &BattleRoyaleMarks::onSecond});
}

void BattleRoyaleMarks::refreshPoisonCircle() {
    const auto& shade = _ui.poisonCircle;
    const auto circle = SceneModel::get().getPoisonCircleVo();
    shade->setVisible(static_cast<bool>(circle));
    if (!circle) return;

    // Both radii use the vertical scale alone, so the rings stay round even when the picture's two
    // scales differ.
    const float scale = _canvas.getScale().y;
    const float inner = std::floor(static_cast<float>(circle->getInnerRadius()) * scale);
    setFrame(shade.img_innerCircle, _canvas.toPixel(circle->getInnerCenterPos()), 2 * inner, 2 * inner);
    const float outer = static_cast<float>(circle->getOutterRadius()) * scale;
    const auto [x, y] = _canvas.toPixel(circle->getOutterCenterPos());
    setFrame(shade.img_outterCircle, {x, y}, 2 * outer, 2 * outer);

    // Four bands shade what lies outside the outer ring's square.
    const float radius = std::floor(outer);
    // With a picture of 1000 by 800, a centre at (400, 300) and a radius of 200, the left band is
    // 200 by 800, the upper one 400 by 300 from (200, 500), the lower one 400 by 100 and the right
    // one 400 by 800 from x 600. They meet without overlapping.
    const auto [width, height] = _canvas.getSize();
    setFrame(shade.img_rectLeft, {}, x - radius, height);
    setFrame(shade.img_rectUp, {x - radius, y + radius}, 2 * radius, height - (y + radius));
    setFrame(shade.img_rectDown, {x - radius, 0}, 2 * radius, y - radius);
    setFrame(shade.img_rectRight, {x + radius, 0}, width - (x + radius), height);
}

void BattleRoyaleMarks::refreshPlayers() {
    const MainPlayData& self = MainPlayData::get();
    const auto& records = SceneModel::get().getScenePlayerPositionData();
    while (_players.size() > records.size()) _players.pop_back();
    // Marks and records are paired by index, so the counts must match before the loop below. A
    // mark may stand for another player after a refresh, which is why flags, picture and place are
    // all set again.
    while (_players.size() < records.size()) {
        _players.push_back({_canvas.addMark(_ui.point)});
        _players.back().mark->setVisible(false);
    }

    for (std::size_t index = 0; index < records.size(); ++index) {
        const PlayerPosition& record = records[index];
        PlayerMark& player = _players[index];
        player.isMainPlayer = record.player_id == self.playerId;
        // The check for no guild comes first, or two players without a guild could match on equal
        // empty ids.
        player.isGuildMate = !isNoId(record.guild_id) && record.guild_id == self.guildId;
        const bool isAlly = player.isGuildMate && MapTypeUtil::isInPeakCompetitionForcePKMode();
        player.mark.setPicture(isAlly ? HudDefine::SCENE_GUILD_MEMBER_POSITION_ICON_URL
                                      : HudDefine::SCENE_PLAYER_POSITION_ICON_URL);
        _canvas.place(player.mark, {record.pos_x, record.pos_y});

        // Guild mates show at once outside free-for-all, and the player's own mark never does.
        // Strangers are hidden while the shared flag is off; while it is on, their marks keep the
        // visibility they have.
        if (!player.isMainPlayer && player.isGuildMate && !competition().isInMultiCombatAllPKMode()) {
            player.mark->setVisible(true);
        } else if (player.isMainPlayer || !competition().getPlayerPositionVisible()) {
            player.mark->setVisible(false);
        }
    }
}

void BattleRoyaleMarks::showPlayers(bool visible) {
    const bool isFreeForAll = competition().isInMultiCombatAllPKMode();
    for (const PlayerMark& player : _players) {
        // Outside free-for-all guild mates are skipped, so the end of a showing does not hide
        // them.
        if (!player.isMainPlayer && (isFreeForAll || !player.isGuildMate)) player.mark->setVisible(visible);
    }
}

void BattleRoyaleMarks::onSecond() {
    const auto endPhaseAfter = [this](int seconds) {
        if (++_phaseSeconds < seconds) return;
        _phaseSeconds = 0;
        _isShownPhase = !_isShownPhase;
        showPlayers(_isShownPhase);
        if (!_ui.leadsShowCycle) return;
        competition().setPlayerPositionVisible(_isShownPhase);
        if (_isShownPhase) fireGlobalEvent(Event::PlayerPositionShow{});
    };
    // The second in which the marks appear is already the first of their showing.
    if (!_isShownPhase) endPhaseAfter(HudDefine::PLAYER_POS_REFRESH_TIME);
    // Not an else: the tick that starts a showing is counted by this second test too. With a
    // hidden time of 5 and a show time of 3, tick 5 shows the marks and counts as 1, and tick 7
    // hides them. The next hidden phase counts from tick 8.
    if (_isShownPhase) endPhaseAfter(HudDefine::PLAYER_POS_SHOW_TIME);
}

void BattleRoyaleMarks::refreshBuffs() {
    _buffs.clear();
    for (const auto& [id, buff] : SceneModel::get().getSceneBuffPositionData()) addBuff(buff);
}

void BattleRoyaleMarks::addBuff(const BuffMonsterPosition& buff) {
    MapMark mark = _canvas.addMark(_ui.point, {buff.pos_x, buff.pos_y});
    mark.setPicture(HudDefine::SCENE_BUFF_POSITION_ICON_URL);
    // A repeated monster id replaces its mark. The assignment swaps the two widgets, so the old
    // one is destroyed with the local mark when this function ends.
    _buffs.insert_or_assign(buff.mon_id, std::move(mark));
}
