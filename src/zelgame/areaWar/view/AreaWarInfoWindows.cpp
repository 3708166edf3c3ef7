#include "zelgame/areaWar/view/AreaWarInfoWindows.h"

#include <array>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/award.h"
#include "texts/areaWar.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/areaWar/topics/AreaWarOutside.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int SERVER_NUMBERS = 10000;
constexpr auto FIRST_GROUP_COLOUR = engine::Color::rgb(255, 219, 219);
constexpr auto OTHER_GROUP_COLOUR = engine::Color::rgb(211, 249, 255);
constexpr auto OWN_GUILD_COLOUR = engine::Color::rgb(255, 126, 0);
constexpr AwardCellOptions SMALL_CELLS{.size = 60, .most = 6};

struct Strategy {
    int nameTextId = 0;
    std::array<const char*, 4> pictures{};
};

Strategy strategyOf(int type) {
    if (type == AreaWarController::STRATEGY_AREA_WAR)
        return {text::AreaWarStrategyName,
                {"jpg/areaHelp01.jpg", "jpg/areaHelp02.jpg", "jpg/areaHelp03.jpg", "jpg/areaHelp04.jpg"}};
    if (type == AreaWarController::STRATEGY_PEAK_COMPETITION)
        return {text::PeakStrategyName,
                {"jpg/img_peakHelp1.jpg", "jpg/img_peakHelp2.jpg", "jpg/img_peakHelp3.jpg", "jpg/img_peakHelp4.jpg"}};
    return {};
}

}  // namespace

void AreaWarAwardView::bindAllEvents() {
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::AreaWarAwardHelp), _ui.btnHelp->getScreenCenter()); });
}

void AreaWarAwardView::onCreate() {
    const int count = AreaWarModel::getAreaMax();
    const int inPlay = 2 * AreaWarController::getModel().getWarNum();
    for (int territory = 1, row = 1; territory <= count; ++territory) {
        if (territory <= inPlay || territory >= count) addRow(territory, row++);
    }
}

void AreaWarAwardView::addRow(int territoryId, int row) {
    const auto line = _ui.lvArea->addItem<layout::AreaWarfareAwardList::Area>();
    line.stripe->setVisible(row % 2 == 0);
    line.imgCity->setPictureName(fmt::format("img_city{:04}.png", territoryId));
    const auto territory = ConfigManager::getTerritoryConfig(territoryId);
    if (!territory) return;
    AwardCells::show(line.occupy, territory->over_award, SMALL_CELLS);
    const auto welfare = findNth(AreaWarConst::OCCUPY_AWARD_SHOW, territoryId);
    const auto welfareRow = welfare ? ConfigManager::getAwardInfo(*welfare) : nullptr;
    AwardCells::show(line.welfare, welfareRow ? welfareRow->index : std::vector<RewardRecord>{}, SMALL_CELLS);
    std::vector<RewardRecord> score;
    const int level = MainPlayData::get().level;
    for (const TerritoryScoreAward& band : territory->score_award) {
        if (band.min_lv <= level && level <= band.max_lv)
            score.insert(score.end(), band.award_list.begin(), band.award_list.end());
    }
    AwardCells::show(line.score, score, SMALL_CELLS);
}

void AreaWarCrossServerFightView::bindAllEvents() {
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::AreaWarCrossHelp), _ui.btnHelp->getScreenCenter()); });
}

void AreaWarCrossServerFightView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateAreaWarCrossServerGuilds>(&AreaWarCrossServerFightView::drawGroups);
}

void AreaWarCrossServerFightView::active() {
    AreaWarOutside::get().sendRequestGameGuilds();
    drawGroups();
}

void AreaWarCrossServerFightView::drawGroups() {
    const auto& groups = AreaWarController::getModel().getCrossServerGuilds();
    const int ownServer = MainPlayData::get().masterServerId % SERVER_NUMBERS;
    const std::string& ownGuild = GuildController::getModel().getMyGuildName();
    while (_groups.size() < groups.size()) _groups.push_back(_ui.lvGroup->addItem<Group>());
    for (std::size_t index = 0; index < _groups.size(); ++index) {
        const Group& panel = _groups.at(index);
        const bool shown = index < groups.size();
        panel->setVisible(shown);
        if (!shown) continue;
        panel.imgBanner->setPictureName(fmt::format("png/img_areawarbanner{}.png", index + 1));
        panel.lvName->clearItems();
        const auto& guilds = groups.at(index);
        for (const CrossServerGuildEntry& guild : guilds) {
            const auto name = panel.lvName->addItem<layout::AreaServerMergeInfoNew::Group::Name>();
            name->setText(fmt::format("s{}.{}", guild.server_num, guild.guild_name));
            const bool own = guild.server_num == ownServer && guild.guild_name == ownGuild;
            name->setTextColor(own ? OWN_GUILD_COLOUR : index == 0 ? FIRST_GROUP_COLOUR : OTHER_GROUP_COLOUR);
        }
        panel.lvName->setScrollEnabled(guilds.size() > NAMES_WITHOUT_SCROLL);
    }
}

void AreaWarStrategyView::active(int strategyType) {
    const Strategy strategy = strategyOf(strategyType);
    _ui.labName->setText(strategy.nameTextId ? lang(strategy.nameTextId) : std::string());
    for (std::size_t index = 0; index < _ui.imgStrategy.size(); ++index) {
        const char* picture = strategy.pictures.at(index);
        _ui.imgStrategy.at(index)->setVisible(picture != nullptr);
        if (picture) _ui.imgStrategy.at(index)->setPictureName(picture);
    }
}
