/*
 * Draws the rank window's tabs, the battle royale's rank page and the knockout's bracket page.
 * Both pages work alike: active() sends two requests and hides what depends on the answers, and
 * events then announce that the model has new data. onMyRank() sets up the area picker, while
 * onReport() draws the area that the model now holds. The drawing reads from the model, and a
 * touched player is passed to the shared player menu.
 */
#include "zelgame/peakCompetition/view/rank/PeakCompetitionRankViews.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/StatePicture.h"
#include "texts/common.h"
#include "texts/peakCompetition.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/peakCompetition/view/PeakTabs.h"
#include "zelgame/peakCompetition/view/rank/ArenaPlayerMenu.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

/// The medal pictures of the board count from the first place's, 0.
constexpr int MEDAL_STATE_BASE = 0;

namespace Define = PeakCompetitionDefine;
namespace Bracket = PeakCompetitionBracket;

constexpr auto OWN_COLOR = engine::Color::hex(0x006cff);
constexpr auto SURVIVOR_COLOR = engine::Color::hex(0xebebeb);
constexpr auto RANK_COLOR = engine::Color::hex(0x7e6426);
// The bracket's slots are dark rows like every other list's, so their names are drawn light.
constexpr auto SLOT_COLOR = engine::Color::hex(0xe8dcc0);
constexpr auto OWN_SLOT_COLOR = engine::Color::hex(0x6cc4ff);
/// The champion stands on a light card.
constexpr auto CHAMPION_COLOR = engine::Color::hex(0x6d4f44);
constexpr auto SCHEDULE_LIT = engine::Color::hex(0xeacfaf);
constexpr auto SCHEDULE_DIM = engine::Color::hex(0x908590);

PeakCompetitionModel& model() {
    return PeakCompetitionController::getModel();
}

// The mark for having survived to the end is tested first, as it is no length of time and must not
// be formatted as one.
std::string surviveTimeText(int seconds) {
    if (seconds == Define::SURVIVED_TO_THE_END) return lang(text::PeakSurvivedToTheEnd);
    return Time::getFormatTimes(seconds, true);
}

// Copies the fields, so the result stays valid when the model's record is replaced.
ArenaPlayer playerOf(const MeleePlayerInfo& info) {
    return {info.player_id, info.player_name, info.level, info.guild_name, info.avatar};
}

}  // namespace

// The rank window.

void PeakCompetitionRankView::active(int tab) {
    FrameSmallTabView::active(tab);
}

TabList PeakCompetitionRankView::getTabList() {
    return PeakTabs::of(Define::RANK_TAB_LIST);
}

std::string PeakCompetitionRankView::getViewTitle() {
    return lang(text::PeakRankTitle);
}

// The battle royale's ranks.

void PeakCompetitionMultiCombatRankView::onCreate() {
    _ui.conModel.rlblDesc->setText(lang(text::PeakSurvivorsHidden));
    _ui.conEmptyRank->setText(lang(text::PeakRankEmpty));
}

void PeakCompetitionMultiCombatRankView::bindAllEvents() {
    // A chosen area only sends a request; the page changes when the report event arrives.
    bindAreaPicker([](int area) { PeakCompetitionController::get().requestMultiCombatReportData(area); });
    bindEvent(_ui.pgvRankItemList, zel::ItemAdd, &PeakCompetitionMultiCombatRankView::drawRankRow);
    bindEvent(_ui.conSurvivor.pgvSurvivorItemList, zel::ItemAdd, &PeakCompetitionMultiCombatRankView::drawSurvivorRow);
}

void PeakCompetitionMultiCombatRankView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePeakCompetitionMultiCombatRankData>(
        &PeakCompetitionMultiCombatRankView::onMyRank);
    addGlobalEventHandler<Event::UpdatePeakCompetitionMultiCombatReportData>(
        &PeakCompetitionMultiCombatRankView::onReport);
}

void PeakCompetitionMultiCombatRankView::active(int) {
    // Read once at opening, and then decides for this opening whether the survivors or the text
    // that they are hidden is shown, and whether areas can be picked.
    _isInRoyale = MapTypeUtil::isInPeakCompetitionMultiCombat();
    auto& controller = PeakCompetitionController::get();
    controller.requestMultiCombatMyRankData();
    // 0 is none of the picker's areas, which start at 1. Which area came back is read from the
    // model in onReport().
    controller.requestMultiCombatReportData(0);
    _areas.setOpen(false);
    // The button and the own row stay hidden until the answers tell whether there is something to
    // show in them.
    _ui.btnArea->setVisible(false);
    _ui.conMyRank->setVisible(false);
    _ui.conSurvivor->setVisible(!_isInRoyale);
    _ui.conModel->setVisible(_isInRoyale);
}

void PeakCompetitionMultiCombatRankView::onMyRank() {
    const int areas = model().getMultiCombatMaxAreaIdx();
    _areas.setAreas(areas, model().getMultiCombatMyAreaIdx());
    // Areas cannot be changed from inside the battle royale, nor while the model knows of none.
    _ui.btnArea->setVisible(!_isInRoyale && areas != 0);
    const MultiCombatMyRank& mine = model().getMultiCombatMyRankData();
    // A rank of 0 means no rank. The row keeps its old texts, which do no harm because onReport()
    // hides it in that case.
    if (mine.rankIdx == 0) return;
    const auto& row = _ui.conMyRank;
    RankMark::show(row.imgRankIcon, row.lblRank, mine.rankIdx, MEDAL_STATE_BASE);
    row.lblName->setText(MainPlayData::get().getPlayerName());
    row.lblKillCount->setText(std::to_string(mine.killCount));
    row.lblSurviveTime->setText(surviveTimeText(mine.surviveTime));
}

void PeakCompetitionMultiCombatRankView::onReport() {
    const int area = model().getMultiCombatRankAreaIdx();
    _areas.showArea(area);
    // The own row belongs to the player's own area only, so it goes when another area is looked
    // at, and when there is no rank.
    _ui.conMyRank->setVisible(model().getMultiCombatMyRankData().rankIdx != 0 &&
                              area == model().getMultiCombatMyAreaIdx());
    // Setting the counts makes the lists ask for their cells, which drawSurvivorRow and
    // drawRankRow fill from the same model data.
    _ui.conSurvivor.pgvSurvivorItemList->setItemCount(countOf(model().getMultiCombatSurviveData()));
    _ui.pgvRankItemList->setItemCount(countOf(model().getMultiCombatRankData()));
    _ui.conEmptyRank->setVisible(model().getMultiCombatRankData().empty());
}

void PeakCompetitionMultiCombatRankView::drawRankRow(const zel::ItemEvent& event) {
    // Cells count from 0 and places from 1, so the cell with index 0 takes the first record.
    const auto record = findNth(model().getMultiCombatRankData(), event.index + 1);
    if (!record) return;
    const layout::PeakCompetitionRankList::ConRankItem row{event.item};
    const bool isMine = ArenaPlayerMenu::isMainPlayer(record->player_id);
    RankMark::show(row.imgRankIcon, row.lblRank, record->rank, MEDAL_STATE_BASE);
    // Odd ranks get the background, which stripes the list: 1, 3 and 5 with it, 2 and 4 without.
    // It goes by the record's rank, not by the cell's index.
    row.imgBg->setVisible(record->rank % 2 == 1);
    row.lblName->setText(record->player_name);
    row.lblKillCount->setText(std::to_string(record->kill_num));
    row.lblSurviveTime->setText(surviveTimeText(record->exist_time));
    for (const Ptr<zel::Label> label : {row.lblRank, row.lblName, row.lblKillCount, row.lblSurviveTime}) {
        label->setTextColor(isMine ? OWN_COLOR : RANK_COLOR);
    }
    // The player is captured by value, since a later report may replace the record before the row
    // is touched.
    bindEvent(event.item,
              [player = ArenaPlayer{record->player_id, record->player_name, record->level, record->guild_name,
                                    record->avatar}] { ArenaPlayerMenu::show(player); });
}

void PeakCompetitionMultiCombatRankView::drawSurvivorRow(const zel::ItemEvent& event) {
    const auto survivor = findNth(model().getMultiCombatSurviveData(), event.index + 1);
    if (!survivor) return;
    const layout::PeakCompetitionRankList::ConSurvivor::ConSurvivorItem row{event.item};
    row.lblPlayerName->setText(survivor->player_name);
    // The main player stands out in his own colour here as in the rank list.
    row.lblPlayerName->setTextColor(ArenaPlayerMenu::isMainPlayer(survivor->player_id) ? OWN_COLOR : SURVIVOR_COLOR);
    bindEvent(event.item, [player = playerOf(*survivor)] { ArenaPlayerMenu::show(player); });
}

// The knockout's standings.

void PeakCompetitionSingleCombatRankView::onCreate() {
    const auto& schedule = _ui.conSchedule;
    schedule.lblFinalEightTime->setText(lang(text::PeakQuarterFinalTime));
    schedule.lblSemifinalsTime->setText(lang(text::PeakSemiFinalTime));
    schedule.lblFinalTime->setText(lang(text::PeakFinalTime));
    _ui.conAwardItem->setVisible(false);
    // Widget names carry the position, as in conPlayer3 with imgFinalEightWin3 and
    // imgSemifinalsWin3, so the layout must have all three for each position from 1 to POSITIONS.
    // The slots stay hidden until a report draws them.
    for (int position = 1; position <= Bracket::POSITIONS; ++position) {
        const auto slot = getChildByPath("conPlayer" + std::to_string(position));
        slot->setVisible(false);
        slot->getChildByPath("imgFinalEightWin" + std::to_string(position))->setVisible(false);
        slot->getChildByPath("imgSemifinalsWin" + std::to_string(position))->setVisible(false);
    }
}

void PeakCompetitionSingleCombatRankView::bindAllEvents() {
    bindAreaPicker([](int area) { PeakCompetitionController::get().requestSingleCombatReportData(area); });
}

void PeakCompetitionSingleCombatRankView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePeakCompetitionSingleCombatRankData>(
        &PeakCompetitionSingleCombatRankView::onMyRank);
    addGlobalEventHandler<Event::UpdatePeakCompetitionSingleCombatReportData>(
        &PeakCompetitionSingleCombatRankView::onReport);
}

void PeakCompetitionSingleCombatRankView::active(int) {
    auto& controller = PeakCompetitionController::get();
    controller.requestSingleCombatMyRankData();
    controller.requestSingleCombatReportData(0);
    _areas.setOpen(false);
    _ui.btnArea->setVisible(false);
    _ui.conMyRank->setVisible(false);
    // The schedule needs no answer to the requests, as it follows the activity stage that the
    // model holds already.
    drawSchedule();
}

// Only prepares the picker. The text of the player's own place is written in onReport().
void PeakCompetitionSingleCombatRankView::onMyRank() {
    const int areas = model().getSingleCombatMaxAreaIdx();
    _areas.setAreas(areas, model().getSingleCombatMyAreaIdx());
    _ui.btnArea->setVisible(!MapTypeUtil::isInPeakCompetitionMultiCombat() && areas != 0);
}

void PeakCompetitionSingleCombatRankView::onReport() {
    const int area = model().getSingleCombatRankAreaIdx();
    _areas.showArea(area);
    drawMyPlace();
    const int ownArea = model().getSingleCombatMyAreaIdx();
    // The test for 0 keeps the row hidden for a player without an area, even if the report's area
    // were 0 as well.
    _ui.conMyRank->setVisible(ownArea != 0 && ownArea == area);
    drawBracket();
    drawChampion();
}

// The checks go from the general to the particular: first whether the knockout has started, then
// whether the player's place is still open, and only then the place itself.
void PeakCompetitionSingleCombatRankView::drawMyPlace() {
    const auto& label = _ui.conMyRank.lblMyRank;
    if (model().getSingleCombatCurrentRankIdx() == 0) return label->setText(lang(text::PeakKnockoutNotStarted));
    if (model().getSingleCombatMyRankState() == 1) return label->setText(lang(text::PeakPlaceUndecided));
    // A place that has no text of its own leaves what the label showed.
    if (const int textId = Define::singleCombatRankTextId(model().getSingleCombatMyRankIdx()))
        label->setText(lang(textId));
}

void PeakCompetitionSingleCombatRankView::drawBracket() {
    for (int position = 1; position <= Bracket::POSITIONS; ++position) drawSlot(position);
}

void PeakCompetitionSingleCombatRankView::drawSlot(int position) {
    const std::string number = std::to_string(position);
    const auto slot = getChildByPath("conPlayer" + number);
    const auto name = slot->getChildByPath("lblName").as<zel::Label>();
    const auto background = slot->getChildByPath("imgBg");
    slot->setVisible(true);
    // The same slots serve every area, so the marks and the touch of the area shown before are
    // cleared first. Without the unbinding, a slot now empty would still open the menu of its
    // former player.
    slot->getChildByPath("imgFinalEightWin" + number)->setVisible(false);
    slot->getChildByPath("imgSemifinalsWin" + number)->setVisible(false);
    unbindEvent(slot);
    const auto& records = model().getSingleCombatRankData();
    // Records are looked up by bracket position, and a position may have none.
    const auto record = records.find(position);
    if (record == records.end()) {
        // An empty slot reads as vacant before the knockout starts. Once it has started, the slot
        // reads as undecided and is greyed.
        const bool hasStarted = model().getSingleCombatCurrentRankIdx() != 0;
        name->setText(lang(hasStarted ? text::PeakSlotUndecided : text::PlaceVacant));
        name->setTextColor(SLOT_COLOR);
        background->setGrayEnabled(hasStarted);
        return;
    }
    const MeleeBracketRecord& entry = record->second;
    const bool isMine = ArenaPlayerMenu::isMainPlayer(entry.player_info.player_id);
    name->setText(entry.player_info.player_name);
    name->setTextColor(isMine ? OWN_SLOT_COLOR : SLOT_COLOR);
    // Positions count from 1 and the states from 0, so position 1 reads state 0 of the list. A
    // state value of 0 greys the slot.
    background->setGrayEnabled(model().getSingleCombatRankState().at(position - 1) == 0);
    // At most one of the two marks shows: the quarter-final winner's gives way to the semi-final's
    // once the round is that of a finalist or the champion.
    slot->getChildByPath("imgFinalEightWin" + number)->setVisible(entry.round == Bracket::QUARTER_FINAL_WINNER);
    slot->getChildByPath("imgSemifinalsWin" + number)
        ->setVisible(entry.round == Bracket::FINALIST || entry.round == Bracket::CHAMPION);
    bindEvent(slot, [player = playerOf(entry.player_info)] { ArenaPlayerMenu::show(player); });
}

void PeakCompetitionSingleCombatRankView::drawChampion() {
    const auto& panel = _ui.conChampion;
    // The panel is bound again only when there is a champion, so an area without one does not keep
    // the former champion's menu.
    unbindEvent(panel);
    const auto& champion = model().getSingleCombatChampionData();
    panel.lblChampion->setVisible(champion.has_value());
    panel.imgChampionNone->setVisible(!champion);
    if (champion) {
        panel.lblChampion->setText(champion->player_name);
        panel.lblChampion->setTextColor(ArenaPlayerMenu::isMainPlayer(champion->player_id) ? OWN_COLOR
                                                                                           : CHAMPION_COLOR);
        bindEvent(panel, [player = playerOf(*champion)] { ArenaPlayerMenu::show(player); });
    }
    // The first place's award is shown with or without a champion. If there is no award data, an
    // empty list is passed on.
    const auto first = PeakCompetitionModel::getSingleCombatRankAwardData(1);
    AwardCells::show(_ui.lvAwardItemList, first ? first->award : std::vector<RewardRecord>{});
}

void PeakCompetitionSingleCombatRankView::drawSchedule() {
    const int stage = model().getActivityStage();
    // An entry is lit during its own stage and the one after: an entry of stage 4 matches at 4 and
    // at 5. If two entries match, the earlier one in the list wins.
    const auto lit = std::ranges::find_if(Define::SCHEDULE_DESC, [stage](const Define::ScheduleLabels& labels) {
        return labels.stage == stage || labels.stage == stage - 1;
    });
    const Define::ScheduleLabels* highlighted = lit == Define::SCHEDULE_DESC.end() ? nullptr : &*lit;
    for (const Define::ScheduleLabels& labels : Define::SCHEDULE_DESC) {
        // Compares addresses, not contents, so at most one entry is lit; with no match the pointer
        // is null and all are dim.
        const engine::Color colour = &labels == highlighted ? SCHEDULE_LIT : SCHEDULE_DIM;
        for (const std::string_view name : {labels.timeLabel, labels.nameLabel}) {
            // Each entry names its two labels, which must exist under conSchedule with these
            // names.
            _ui.conSchedule->getChildByPath(name).as<zel::Label>()->setTextColor(colour);
        }
    }
}
