/*
 * Holds the windows that follow a war. The success and defeat windows differ in their texts but
 * share AreaWarEndView, which counts down, closes the window and takes the player out of the war
 * map. The result window shows the outcome and awards it is opened with, and leads on to the
 * rankings. The rank window reads both camps' lists from AreaWarModel, asks the server for new
 * ones on opening and draws again when they change.
 */
#include "zelgame/areaWar/view/AreaWarEndWindows.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Events.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/areaWar.h"
#include "texts/common.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/areaWar/topics/AreaWarOutside.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/common/RewardOrder.h"
#include "zelgame/firstpay/FirstPayEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"

namespace {

// The one result that counts as lost; other values are shown as won.
constexpr int RESULT_LOST = 0;
/// The war map is left this long after the count-down shows 0.
constexpr int SECONDS_AT_ZERO = 1;
// The states of the result window's description: a territory with its picture, or a plain text.
enum DescPage : int { TerritoryPage = 0, NoMasterPage = 1 };

AreaWarModel& endWar() {
    return AreaWarController::getModel();
}

// A territory without a row counts as not normal, so callers fall back to the texts that name no
// guild or territory.
bool isNormal(int territoryId) {
    const auto row = ConfigManager::getTerritoryConfig(territoryId);
    return row && row->type == static_cast<int>(AreaWarConst::AreaType::Normal);
}

/// The player's territory when it is a normal one.
std::optional<int> normalTerritory() {
    const auto area = endWar().getMainPlayerArea();
    if (!area || !isNormal(area->territory_id)) return std::nullopt;
    return area->territory_id;
}

}  // namespace

void AreaWarSuccessView::active(int countdown, const std::vector<RewardRecord>& rewards) {
    const auto& panel = _ui.panel;
    // A normal territory is won by a guild, which is named; otherwise the whole camp is said to
    // have won.
    panel.rlabGuild->setText(
        normalTerritory() ? lang(text::AreaWarGuildWon, zel::escapeMarkup(GuildController::getModel().getMyGuildName()))
                          : lang(text::AreaWarCampWon));
    // Shows the amount of the first reward alone, or 0 when there is none.
    panel.labMoney->setText(rewards.empty() ? 0 : rewards.front().num);
    countDownToLeaving(panel.labCountdown, countdown);
}

void AreaWarDefeatView::active(int countdown, const std::vector<RewardRecord>&) {
    const auto& panel = _ui.panel;
    if (const auto own = normalTerritory()) {
        // Rivals are neighbours, an odd territory with the even one after it: 5 faces 6, and 6
        // faces 5. This is the same pairing as in the cheer window.
        const int rival = *own % 2 == 1 ? *own + 1 : *own - 1;
        panel.rlabGuild->setText(lang(text::AreaWarDefeatBy, zel::escapeMarkup(endWar().getArea(rival).guild_name)));
    } else {
        panel.rlabGuild->setText(lang(text::AreaWarCampLost));
    }
    countDownToLeaving(panel.labCountdown, countdown);
}

template <class Layout>
void AreaWarEndView<Layout>::countDownToLeaving(Ptr<zel::TextWidget> label, int seconds) {
    // The item-use card stands aside while the war's end shows, whose banner it would peek out from under.
    fireGlobalEvent(Event::HIDE_GET_PROP_NOTIFI{});
    // The overrun keeps the window up for one more second at 0, so a count-down of 10 leaves after
    // about 11 seconds.
    _countdown.start(
        seconds, [label](std::int64_t left) { label->setText(lang(text::ClosesInSeconds, left)); },
        [this] { doPropClose(); }, {.overrun = SECONDS_AT_ZERO});
}

template <class Layout>
void AreaWarEndView<Layout>::deactive() {
    // Stopped here so that a window closed early does not reach doPropClose later through its
    // count-down.
    _countdown.stop();
    // Undoes the hiding done in countDownToLeaving; the two events have to stay paired or the card
    // would remain hidden.
    fireGlobalEvent(Event::SHOW_GET_PROP_NOTIFI{});
}

template <class Layout>
void AreaWarEndView<Layout>::doPropClose() {
    this->close();
    AreaWarController::get().exitScene();
}

// The template's bodies live in this source file, so each layout in use needs an instantiation
// here; a new end window without one would fail to link.
template class AreaWarEndView<layout::AreaWarfareSuccess>;
template class AreaWarEndView<layout::AreaWarfareDefeat>;

void AreaWarResultView::bindAllEvents() {
    bindEvent(_ui.panel.btnRank, [] { AreaWarController::get().openRankView(); });
    bindEvent(_ui.panel.btnQuit, [this] { close(); });
}

void AreaWarResultView::active(int result, int territoryId, std::vector<RewardRecord> rewards) {
    const auto& panel = _ui.panel;
    const bool won = result != RESULT_LOST;
    // Territories that are not normal, or have no row, get the plain text instead of a picture and
    // name no city.
    if (isNormal(territoryId)) {
        panel.desc->setState(TerritoryPage);
        // The id is padded to four digits: territory 3 uses img_city0003.png.
        panel.desc.imgCity->setPictureName(fmt::format("img_city{:04}.png", territoryId));
        panel.desc.labArea->setText(lang(won ? text::AreaWarOccupied : text::AreaWarNotOccupied));
    } else {
        panel.desc->setState(NoMasterPage);
        panel.desc.labNoMaster->setText(lang(won ? text::AreaWarNoMasterWon : text::AreaWarNoMasterLost));
    }
    AwardCells::show(panel.awards, rewardsBestFirst(std::move(rewards)));
}

void AreaWarRankView::bindAllEvents() {
    bindEvent(_ui.tabSelf, [this] { chooseFromTop(Tab::Self); });
    bindEvent(_ui.tabEnemy, [this] { chooseFromTop(Tab::Enemy); });
    bindEvent(_ui.gdRank, zel::ItemAdd, &AreaWarRankView::onRowAdd);
}

void AreaWarRankView::addAllGlobalEventHandler() {
    // Either list's event draws the shown tab again through choose, which does not jump to the
    // top.
    addGlobalEventHandler<Event::UpdateAreaWarSelfRankList, Event::UpdateAreaWarEnemyRankList>(
        [this] { choose(_tab); });
}

void AreaWarRankView::active() {
    // Shows what the model already holds, then asks for fresh lists; the update events bring them
    // onto the screen.
    chooseFromTop(Tab::Self);
    AreaWarOutside::get().sendTerritoryWarPlayerRank();
}

const std::map<int, TerritoryWarRankRecord>& AreaWarRankView::shownList() const {
    return _tab == Tab::Self ? endWar().getSelfRankList() : endWar().getEnemyRankList();
}

// A camp's list is read from its top; only a refresh of the shown camp keeps where the player scrolled to.
void AreaWarRankView::chooseFromTop(Tab tab) {
    choose(tab);
    _ui.gdRank->jumpToTop();
}

void AreaWarRankView::choose(Tab tab) {
    // Set first, because shownList picks the camp by _tab.
    _tab = tab;
    _ui.tabSelf->setSelected(tab == Tab::Self);
    _ui.tabEnemy->setSelected(tab == Tab::Enemy);
    _rows.clear();
    // Copies the records in the map's order, by ascending key, so that a grid index leads straight
    // to its record.
    for (const auto& [rank, record] : shownList()) _rows.push_back(record);
    // The rows must be filled before this, since onRowAdd looks records up in _rows by index.
    _ui.gdRank->reset(countOf(_rows));
    _ui.labEmpty->setVisible(_rows.empty());
    _ui.labEmpty->setText(lang(text::AreaWarNoRank));
    showMine();
}

// Fills a grid row or the player's own line alike; both layouts only need the same field names.
template <class Line>
void showRecord(const Line& line, const TerritoryWarRankRecord& record) {
    RankMark::show(line.mark, record.rank);
    // A rank of 0 or less means no place, so the place text is emptied after RankMark has run.
    if (record.rank <= 0) line.mark.place->setText("");
    line.labName->setText(record.player_name);
    line.labScore->setText(record.score);
    line.labKill->setText(record.kill);
    line.labTotem->setText(record.occupy_totem);
    line.labTower->setText(record.destroy_tower);
    line.labCar->setText(record.exchange_car);
}

void AreaWarRankView::onRowAdd(const zel::ItemEvent& event) {
    const Row row{event.item};
    // Indexes start at 0, so the second, fourth and sixth rows are striped.
    row.stripe->setVisible(event.index % 2 == 1);
    showRecord(row, _rows.at(event.index));
}

void AreaWarRankView::showMine() {
    // A player without a ranking still gets a line: their name, with the record's other fields at
    // their defaults.
    const auto mine = endWar().getMyRankInfo();
    showRecord(_ui.mine, mine ? *mine : TerritoryWarRankRecord{.player_name = MainPlayData::get().playerName});
}
