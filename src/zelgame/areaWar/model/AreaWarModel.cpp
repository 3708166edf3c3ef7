#include "zelgame/areaWar/model/AreaWarModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"

void AreaWarModel::setTankType(int tankType) {
    _tankType = tankType;
    fireGlobalEvent(Event::UpdateAreaWarTankType{});
}

void AreaWarModel::setTankLv(int level) {
    _tankLv = level;
    fireGlobalEvent(Event::UpdateAreaWarTankLv{});
}

void AreaWarModel::setTotemBelong(int camp) {
    _totemBelong = camp;
    fireGlobalEvent(Event::UpdateAreaWarTotemBelong{});
}

void AreaWarModel::setScreen(bool screen) {
    _screen = screen;
    fireGlobalEvent(Event::UpdateAreaWarScreen{});
}

Ptr<const TerritoryTankRow> AreaWarModel::getTankCfg(int type, int level) {
    return ConfigManager::getTerritoryWarTankConfig(type * AreaWarConst::TANK_KEY_LEVELS + level);
}

int AreaWarModel::getTankModel(int tankType) {
    const auto& rows = ConfigManager::getTerritoryWarTankConfig();
    const auto found = std::ranges::find(rows, tankType, &TerritoryTankRow::type);
    return found == rows.end() ? 0 : found->scene_model;
}

Ptr<const TerritoryBuildRow> AreaWarModel::getMyFlagConfig() const {
    for (const auto& row : ConfigManager::getTerritoryWarBuildConfig()) {
        if (row.camp == _camp && row.type == AreaWarConst::Flag) return Ptr<const TerritoryBuildRow>(&row);
    }
    return {};
}

Ptr<const TerritoryBuildRow> AreaWarModel::getTotemConfig() {
    for (const auto& row : ConfigManager::getTerritoryWarBuildConfig()) {
        if (row.type == AreaWarConst::Totem) return Ptr<const TerritoryBuildRow>(&row);
    }
    return {};
}

const std::vector<int>& AreaWarModel::buildConfigs() const {
    if (!_buildConfigs) {
        _buildConfigs.emplace();
        for (const auto& row : ConfigManager::getTerritoryWarBuildConfig()) _buildConfigs->push_back(row.id);
        std::ranges::sort(*_buildConfigs);
    }
    return *_buildConfigs;
}

std::optional<AreaWarTarget> AreaWarModel::getCanAttackBuild() const {
    std::optional<AreaWarTarget> flag;
    for (const int id : buildConfigs()) {
        const auto row = ConfigManager::getTerritoryWarBuildConfig(id);
        if (!row || row->camp == _camp) continue;
        if (row->type == AreaWarConst::Flag) flag = AreaWarTarget{row, id};
        if (row->type != AreaWarConst::Tower) continue;
        const bool standing = std::ranges::any_of(
            _buildList, [id](const AreaWarBuilding& building) { return building.id == id && building.hp > 0; });
        if (standing) return AreaWarTarget{row, id};
    }
    return flag;
}

int AreaWarModel::getAreaMax() {
    return ConfigManager::getTerritoryConfig().size();
}

int AreaWarModel::getNoMasterAreaID() const {
    if (!_noMasterAreaID) {
        const auto& rows = ConfigManager::getTerritoryConfig();
        const auto found =
            std::ranges::find(rows, static_cast<int>(AreaWarConst::AreaType::NoMaster), &TerritoryRow::type);
        _noMasterAreaID = found == rows.end() ? 0 : found->id;
    }
    return *_noMasterAreaID;
}

Ptr<const TerritoryGiftAwardRow> AreaWarModel::getWelfareAwardList(int territoryId, int giftIndex) {
    const auto gift = ConfigManager::getTerritoryWarGiftConfig(giftIndex);
    if (!gift) return {};
    return ConfigManager::getTerritoryWarGiftAwardConfig(territoryId * AreaWarConst::GIFT_KEY_AWARDS +
                                                         gift->gift_award_id);
}

int AreaWarModel::getNpcID(int camp) {
    if (camp == AreaWarConst::One) return AreaWarConst::NpcID::One;
    if (camp == AreaWarConst::Other) return AreaWarConst::NpcID::Other;
    return 0;
}

engine::Vec2 AreaWarModel::getOnHookPos(int camp) {
    if (camp == AreaWarConst::One) return AreaWarConst::ON_HOOK_POS_ONE;
    if (camp == AreaWarConst::Other) return AreaWarConst::ON_HOOK_POS_OTHER;
    return {};
}
