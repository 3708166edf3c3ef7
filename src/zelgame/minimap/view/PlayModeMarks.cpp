/*
 * Adds the marks of special play modes to a scene map. The constructor checks which mode the
 * current map belongs to and connects only the matching sources, so a map change calls for a new
 * object. Goddess defence is polled through update, while the other modes follow events and
 * timers. Marks live in containers here, and removing an entry takes its widget off the map.
 */
#include "zelgame/minimap/view/PlayModeMarks.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "zelgame/defendGoddess/DefendGoddessDefine.h"
#include "zelgame/defendGoddess/DefendGoddessEvents.h"
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExtraterritorialBossVo.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

PlayModeMarks::PlayModeMarks(const PlayModeWidgets& ui, const MapCanvas& canvas) : _ui(ui), _canvas(canvas) {
    // Both areas are hidden before any mode starts, as the widgets belong to the layout and can
    // still be showing from an earlier map. Hiding them later would undo what the battle royale or
    // the war field has just shown.
    ui.poisonCircle->setVisible(false);
    ui.fireArea->setVisible(false);
    if (MapTypeUtil::isInPeakCompetitionMultiCombat()) _battleRoyale.emplace(ui, canvas);
    if (MapTypeUtil::isInExtraterritorialWar()) followExtraterritorialField();
    if (MapTypeUtil::isInExtraterritorialBoss()) followExtraterritorialBosses();
    addGlobalEventHandler<Event::DefendGoddessRemoveMonster>(&PlayModeMarks::update);
    addGlobalEventHandler<Event::DefendGoddessResul>([this] { _goddessDefence.clear(); });
}

void PlayModeMarks::update() {
    // Called every frame by the map window, so other modes leave at once.
    if (!MapTypeUtil::isInDefendGoddess()) return;
    const auto monsters = ModelManager::getModel<DefendGoddessModel>().getMonsterList();
    while (_goddessDefence.size() > monsters.size()) _goddessDefence.pop_back();
    while (_goddessDefence.size() < monsters.size()) _goddessDefence.push_back(_canvas.addMark(_ui.point));

    // Marks and monsters are equal in number here, so the iterator stays within the list. A mark
    // may stand for a different monster than last time, hence picture, scale and place are all set
    // again.
    auto mark = _goddessDefence.begin();
    for (const GoddessMapMonster& monster : monsters) {
        const bool isGoddess = monster.mon_tid == DefendGoddessDefine::GoddessItemId;
        mark->setPicture(isGoddess ? "img_godnessIcon.png" : "img_monster.png");
        (*mark)->setScale(_ui.point->getScaleX() * (isGoddess ? _ui.goddessScale : 1));
        _canvas.place(*mark++, monster.pos);
    }
}

void PlayModeMarks::followExtraterritorialField() {
    const auto showFireArea = [this](bool visible) { _ui.fireArea->setVisible(visible); };
    addGlobalEventHandler<Event::ShowExtraterritorialWarPoisonCircle>([showFireArea] { showFireArea(true); });
    addGlobalEventHandler<Event::RemoveExtraterritorialWarPoisonCircle>([showFireArea] { showFireArea(false); });
    addGlobalEventHandler<Event::UpdateExtraterritorialWarSpecialMonsterPosition>([this] {
        refreshSpecialMonsters();
        // Only a position update makes the marks flash; the first fill at the end of this function
        // stays quiet.
        for (const MapMark& mark : _specialMonsters) mark.ping();
    });
    // The events report changes only, so an area that has already appeared must be read from the
    // model.
    showFireArea(ModelManager::getModel<ExtraterritorialWarModel>().checkPoisonCircleWhetherAppear());
    refreshSpecialMonsters();
}

void PlayModeMarks::refreshSpecialMonsters() {
    _specialMonsters.clear();
    for (const auto point : ModelManager::getModel<ExtraterritorialWarModel>().getSpecialMonsterPositionDataList()) {
        _specialMonsters.push_back(addMonsterMark(point));
    }
}

void PlayModeMarks::followExtraterritorialBosses() {
    // One mark for each group: a new position for a known group replaces the old mark instead of
    // adding a second.
    addGlobalEventHandler<Event::AddExtraterritorialBossPosition>(
        [this](const auto& boss) { _bosses.insert_or_assign(boss.group, addMonsterMark(boss.pos)); });
    addGlobalEventHandler<Event::RemoveExtraterritorialBossPosition>(
        [this](const auto& boss) { _bosses.erase(boss.group); });
    const auto bosses =
        ModelManager::getModel<DupModel>().getDupVoAs<DupExtraterritorialBossVo>(DupDefine::ExtraterritorialBoss);
    // Bosses known before this object was built come from the dungeon data, if there is any. A
    // group shows at its first entry, and an empty group gets no mark.
    if (bosses) {
        for (const auto& [group, entries] : bosses->getBossPositionDataList()) {
            if (entries.empty()) continue;
            const DupMapPoint& first = entries.front().pos;
            _bosses.emplace(group, addMonsterMark({static_cast<float>(first.x), static_cast<float>(first.y)}));
        }
    }
    const auto flashAll = [this] {
        for (const auto& [group, mark] : _bosses) mark.ping();
    };
    // Reads _bosses anew at each run, so bosses added or removed since then are taken into
    // account.
    game().timer().setTimer(HudDefine::EXTRATERRITORIAL_POS_REFRESH_TIME, {this, flashAll});
}

MapMark PlayModeMarks::addMonsterMark(engine::Vec2 point) const {
    MapMark mark = _canvas.addMark(_ui.point, point);
    // The pattern is shared by several kinds of marks, so the monster picture is set on the copy.
    mark.setPicture("img_monster.png");
    return mark;
}
