/*
 * Draws the window of the rank activities: the tabs, the award rows, the player's values, the time
 * and the links of one shown type, beside a turning row of pets. Nearly every drawing method reads
 * `_lookType`, so it is set before anything is drawn. A tab click or a game event asks the
 * controller for panel data, and the redraw follows when RankActivityPanelInfoUpdate arrives. Two
 * timers run meanwhile, one ticking the time each second and one turning the pets, until
 * `deactive` stops both.
 */
#include "zelgame/openactivity/view/OpenActivityPromtRankContentView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/WidgetEffects.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/openactivity.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Events.h"
#include "platform/ui/rich/Markup.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/openactivity.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/PetNameColumn.h"
#include "zelgame/common/RewardStrip.h"
#include "zelgame/common/TenThousands.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/RankActivityLinks.h"
#include "zelgame/openactivity/view/RankActivityRows.h"
#include "zelgame/openactivity/view/RankActivityTimes.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareController.h"

namespace {

using namespace OpenActivityDefine;

// The constants from here to MARK_LATER are numbers for `setState`, each group belonging to a
// different widget, so equal values in two groups have nothing to do with each other.
constexpr int TAB_SELECTED = 0;
constexpr int TAB_PLAIN = 1;
constexpr int OWN_RANK_NONE = 0;
constexpr int OWN_RANK_SHOWN = 1;
constexpr int RIGHT_WITH_RANK = 0;
constexpr int RIGHT_NO_RANK = 1;
constexpr int VALUES_ONE = 0;
constexpr int VALUES_THREE = 1;
constexpr int VALUES_WAITING = 2;
constexpr int OPEN_RUNNING = 0;
constexpr int OPEN_WAITING = 1;
constexpr int BAND_TEXT = 0;
constexpr int BAND_FIRST = 1;
constexpr int MARK_CLAIM = 0;
constexpr int MARK_CLAIMED = 1;
constexpr int MARK_NOT_REACHED = 2;
constexpr int MARK_LATER = 3;
// The `reward_type` of a configured target that keeps its mark visible in the not-done state,
// whatever the award index above it.
constexpr int TARGET_ROW = 1;
// Adding and removing the glow must use the same effect id, or the old glow would stay on the
// claim button.
constexpr int CLAIM_GLOW = 70084;
constexpr double PET_TURN_SECONDS = 4;
/// The portrait is narrow: at this size the widest figures, spread wings and weapons, stand wholly inside it.
constexpr float PET_FIGURE_SCALE = 0.6F;
constexpr float AWARD_CELL = 56;
/// The detail picture of type 9 is that of type 6.
constexpr int NEW_FIGHT_DETAIL = 5;
/// The rank type without a name: gold spent.
constexpr int GOLD_SPENT_TYPE = 4;

// Types that show three values instead of one, and the fight picture instead of the beauty picture
// while a target-only type waits to start.
bool isFightType(int type) {
    return type == RankType::fight || type == RankType::newFight;
}

OpenActivityModel& openActivity() {
    return OpenActivityController::getModel();
}

}  // namespace

OpenActivityPromtRankContentView::OpenActivityPromtRankContentView(const ViewContext& context)
    : WelfareMasterNoTabView(context),
      _carousel(
          _ui.wtModel,
          {.outShare = 1, .outMove = 4, .outPause = 1, .outFade = 2.5, .inShare = 0.5F, .inMove = 4, .inFade = 1.5}) {}

void OpenActivityPromtRankContentView::bindAllEvents() {
    bindEvent(_ui.btnLise, zel::ItemAdd, &OpenActivityPromtRankContentView::onTabAdd);
    bindEvent(_ui.pgvListAward, zel::ItemAdd, &OpenActivityPromtRankContentView::onRowAdd);
    bindEvent(_ui.btn_xiangqing, [this] {
        // The list window draws its rows from the rank list and the player's own row from the
        // panel record, so both are requested before it opens.
        auto& controller = OpenActivityController::get();
        controller.sendRankActivityRank(_lookType);
        controller.sendRankActivityPanel(_lookType);
        game().ui().open("OpenActivityPromtRankListView", {}, {_lookType});
    });
    // The pets' page stands in front of this window, which comes back when it closes.
    const auto toBeauties = [this] {
        if (const auto welfare = WelfareController::get().openBeauties()) welfare->setFrontView(getName());
    };
    bindEvent(_ui.btn_duiihuan, toBeauties);
    bindEvent(_ui.wtModel, toBeauties);
    bindEvent(_ui.btnQuestion, [this] {
        // Rank types count from 1 and the text table from 0, so type 3 reads entry 2. The clamp
        // keeps `at` from throwing for a type outside the table: type 0 falls back to entry 0.
        const int type = std::clamp(_lookType, 1, static_cast<int>(RANK_ACTIVITY_TIPS_LANG.size()));
        TipController::get().showHelp(lang(RANK_ACTIVITY_TIPS_LANG.at(type - 1)), _ui.btnQuestion->getScreenCenter());
    });
}

void OpenActivityPromtRankContentView::addAllGlobalEventHandler() {
    // The tabs are refreshed along with the panel because their red dots depend on claimable
    // awards, which new panel data can change.
    addGlobalEventHandler<Event::RankActivityPanelInfoUpdate>([this] {
        _ui.btnLise->updateVisitItems();
        drawPanel();
    });
    addGlobalEventHandler<Event::MapChange>(&OpenActivityPromtRankContentView::onMapChange);
    addGlobalEventHandler<Event::PetLevelChange>([this] { askWhenShown(RankType::level); });
    addGlobalEventHandler<Event::PetSkillDepotUpdate>([this] { askWhenShown(RankType::xf); });
    addGlobalEventHandler<Event::PetSkillChange>([this] { askWhenShown(RankType::skill); });
    addGlobalEventHandler<Event::UpdateGold, Event::UpdateBindGold>([this] { askWhenShown(GOLD_SPENT_TYPE); });
    addGlobalEventHandler<Event::UpdatePetDungeonTopStage>([this] { askWhenShown(RankType::cg); });
    // One fight update concerns two rank types, but at most one of these calls sends a request,
    // since `_lookType` can equal only one of them.
    addGlobalEventHandler<Event::UpdateFight>([this] {
        askWhenShown(RankType::fight);
        askWhenShown(RankType::newFight);
    });
    addGlobalEventHandler<Event::PetStarUnLock, Event::PetStarLvUp>([this] { askWhenShown(RankType::star); });
}

// Asks for fresh panel data when the changed measure belongs to the shown type. Nothing is drawn
// here; the handler of RankActivityPanelInfoUpdate does that.
void OpenActivityPromtRankContentView::askWhenShown(int rankType) {
    if (_lookType == rankType) OpenActivityController::get().sendRankActivityPanel(rankType);
}

// Closes the window when the player moves to a map of one of these three types; other map changes
// leave it open.
void OpenActivityPromtRankContentView::onMapChange(const Event::MapChange& event) {
    using namespace MapConsts;
    if (event.mapType == MAP_TYPE_DUPLICATE || event.mapType == MAP_TYPE_CROSS_MUL_DUPLICATE ||
        event.mapType == MAP_TYPE_BOSS_FAMILY) {
        close();
    }
}

// The order matters. `_lookType` comes first because the later steps read it, and the tabs are
// built before `reset` because `onTabAdd` indexes `_rankTableList`. `drawTime` is called here as
// well as in `drawPanel`, since `drawPanel` returns early while there is no panel data and the
// clock would otherwise not start.
void OpenActivityPromtRankContentView::active(int rankType) {
    _lookType = rankType;
    buildTabs();
    _ui.btnLise->reset(countOf(_rankTableList));
    drawTime(true);
    drawPanel();
    showPets();
}

// Joins the listed tab types with their config rows. A type without a row gets no tab, so
// `onTabAdd` can use the row's name without a check.
void OpenActivityPromtRankContentView::buildTabs() {
    _rankTableList.clear();
    const auto& table = ConfigManager::getConfig<RankActivityCfgRow>(table::rank_activity_cfg);
    for (const RankActivityTab& tab : openActivity().rankActivities().getRankActivityTabTypeList()) {
        const auto row = table.find(tab.rankType);
        if (row) _rankTableList.push_back({.rankType = tab.rankType, .sort = tab.sort, .row = *row});
    }
    // The stable sort keeps tabs with an equal `sort` in the order in which the records list them.
    std::ranges::stable_sort(_rankTableList, std::ranges::less{}, &Tab::sort);
}

void OpenActivityPromtRankContentView::onTabAdd(const zel::ItemEvent& event) {
    if (event.index < 0 || event.index >= countOf(_rankTableList)) return;
    const Tab& tab = _rankTableList.at(event.index);
    const layout::OpenServiceAtList::TabItem item{event.item};
    const auto state = openActivity().rankActivities().getRankActivityStateByType(tab.rankType);
    // A type without a state record counts as not ended, so its tab shows no end tag.
    const bool ended = state && state->end_time < GameData::get().getServerTime();
    const bool red = openActivity().isHaveAwardCanGet(tab.rankType);
    // Both looks of the tab are filled, selected and plain, because `setState` below decides which
    // one is seen.
    for (const auto& look : {item.btn_Choice.labName, item.btn_Nochoice.labName}) look->setText(tab.row.name);
    item.btn_Choice.endTag->setVisible(ended);
    item.btn_Nochoice.endTag->setVisible(ended);
    WidgetMarks::setRedDocVisible(item.btn_Choice, red);
    WidgetMarks::setRedDocVisible(item.btn_Nochoice, red);
    item->setState(tab.rankType == _lookType ? TAB_SELECTED : TAB_PLAIN);
    // The type is captured by value: `tab` refers into `_rankTableList`, which `buildTabs` clears
    // and refills.
    bindEvent(item, [this, type = tab.rankType] { onTabClicked(type); });
}

// A click on the tab already shown sends nothing. Otherwise `_lookType` changes before the tabs
// are refreshed, because `onTabAdd` compares against it to choose the highlight; the award rows
// are reset later, when the panel data arrives.
void OpenActivityPromtRankContentView::onTabClicked(int rankType) {
    if (rankType == _lookType) return;
    _lookType = rankType;
    _ui.btnLise->updateVisitItems();
    OpenActivityController::get().sendRankActivityPanel(rankType);
}

// Puts the configured pets into their holders and starts the turning. `_model` remembers the
// figure of each slot, so the old effects are taken off by id before new ones are added, and a
// repeated call does not stack figures.
void OpenActivityPromtRankContentView::showPets() {
    for (std::size_t slot = 0; slot < _model.size() && slot < _ui.wtModel.wtPetModel.size(); ++slot) {
        WidgetEffects::removeEffect(_ui.wtModel.wtPetModel.at(slot), _model.at(slot));
    }
    _model.clear();
    _petIds = ConfigManager::getSystemParam(param::PromtRankPets);
    std::vector<Ptr<zel::Widget>> holders;
    for (std::size_t slot = 0; slot < _ui.wtModel.wtPetModel.size(); ++slot) {
        const auto holder = _ui.wtModel.wtPetModel.at(slot);
        holders.push_back(holder);
        // A slot beyond the configured ids, a pet without config and a pet without a model all end
        // as figure 0, which adds no effect.
        const auto pet = slot < _petIds.size() ? ConfigManager::getPetCfg(_petIds.at(slot)) : nullptr;
        const int figure = pet && !pet->model.empty() ? pet->model.front() : 0;
        if (figure != 0) WidgetEffects::addEffect(holder, figure, {.scale = PET_FIGURE_SCALE});
        // Figure 0 is stored too, so that an index in `_model` stays the index of its holder. With
        // pets in slots 0 and 2 alone, `_model` still has an entry for slot 1.
        _model.push_back(figure);
    }
    // Handing back the current position keeps the same slot in front when the pets are shown
    // again.
    _carousel.reset(holders, _carousel.position());
    showPetName();
    // The earlier timer is stopped first; otherwise a second `active` would leave two timers
    // running and the pets would turn twice as often.
    killTimer(_beautyMoveTimer);
    _beautyMoveTimer = setTimer(PET_TURN_SECONDS, &OpenActivityPromtRankContentView::turnPets);
}

// The name is drawn after the turn because it is looked up by the carousel's new position.
void OpenActivityPromtRankContentView::turnPets() {
    _carousel.turn();
    showPetName();
}

void OpenActivityPromtRankContentView::showPetName() {
    const int slot = _carousel.position();
    // Positions count from 1, so position 2 reads `_petIds` at 1. With three ids, position 4 has
    // no pet and the name is blanked.
    const auto pet = slot <= countOf(_petIds) ? ConfigManager::getPetCfg(_petIds.at(slot - 1)) : nullptr;
    if (!pet) return _ui.labNameValue->setText({});
    PetNameColumn::show(_ui.labNameValue, _ui.spbLeftQuality, *pet);
}

// Gives null when the config has no row for the shown type, so callers test the result before
// using it.
Ptr<const RankActivityCfgRow> OpenActivityPromtRankContentView::shownRow() const {
    return ConfigManager::getConfig<RankActivityCfgRow>(table::rank_activity_cfg).find(_lookType);
}

Ptr<const RankActivityStateRecord> OpenActivityPromtRankContentView::shownState() const {
    return openActivity().rankActivities().getRankActivityStateByType(_lookType);
}

// A missing state counts as not started, while the exact second of `start_time` already counts as
// started.
bool OpenActivityPromtRankContentView::hasStarted() const {
    const auto state = shownState();
    return state && state->start_time <= GameData::get().getServerTime();
}

// Picks the sub-panel by the same `special` test that `drawPanel` uses for the state of
// `wtRightState`. The two must agree, or the values would be written into the panel that is
// hidden. Without a config row it falls back to the panel with a rank.
const layout::RankRightPanel& OpenActivityPromtRankContentView::rightPanel() const {
    const auto row = shownRow();
    const bool targetOnly = row && row->special == RankActivitySpecailTag::NotHaveRankList;
    return targetOnly ? _ui.wtRightState.wtRightPanelNoRank : _ui.wtRightState.wtRightPanelWithRank;
}

void OpenActivityPromtRankContentView::drawPanel() {
    const auto& panel = openActivity().rankActivities().getRankActivityPanelInfoByType(_lookType);
    const auto row = shownRow();
    // Without data for the type, whatever was drawn before stays until an update arrives.
    if (panel.isEmpty() || !row) return;
    _rowCount = static_cast<int>(panel.rank_awards.size());
    const int claimable = RankActivityRows::lastClaimable(panel.rank_awards);
    _hasAwardCanGet = claimable > 0;
    _ui.pgvListAward->reset(_rowCount);
    if (_hasAwardCanGet) {
        // `lastClaimable` gives a row number counted from 1, with 0 for none, while the list
        // counts from 0: claimable row 3 is child 2. The jump follows `reset`, since it needs the
        // new rows.
        _ui.pgvListAward->jumpToChildByIndex(claimable - 1);
    } else {
        _ui.pgvListAward->jumpToTop();
    }
    // A `self_rank` of 0 means the player has no rank, so the label is emptied instead of showing
    // 0.
    _ui.paiming->setState(panel.self_rank == 0 ? OWN_RANK_NONE : OWN_RANK_SHOWN);
    _ui.myRank->setText(panel.self_rank == 0 ? std::string{} : std::to_string(panel.self_rank));
    const bool targetOnly = row->special == RankActivitySpecailTag::NotHaveRankList;
    _ui.wtRightState->setState(targetOnly ? RIGHT_NO_RANK : RIGHT_WITH_RANK);
    // A target-only type tells its wait in its values' waiting look, not a second time below them.
    _ui.wtRightState.wtRightPanelNoRank.wtOpenState->setVisible(false);
    drawRightPanel(panel, hasStarted(), targetOnly);
    drawLinks(*row);
    // Comes last because it writes the countdown into the right panel just drawn, and it restarts
    // the clock for a type newly chosen by a tab.
    drawTime(true);
}

void OpenActivityPromtRankContentView::drawRightPanel(const RankActivityPanelRecord& panel, bool started,
                                                      bool targetOnly) {
    const auto& right = rightPanel();
    auto& values = right.scValues;
    // Only a target-only type has a waiting look. A type with a rank list shows its values even
    // before the start, with the wait told by `wtOpenState`.
    const bool waiting = targetOnly && !started;
    if (waiting) {
        values->setState(VALUES_WAITING);
        values.zhuangtai33.imgFight->setVisible(isFightType(_lookType));
        values.zhuangtai33.imgBeauty->setVisible(!isFightType(_lookType));
        return;
    }
    if (isFightType(_lookType)) {
        values->setState(VALUES_THREE);
        values.zhuangtai00.firstNum->setText(panel.first_value);
        values.zhuangtai00.secondNum->setText(panel.second_value);
        values.zhuangtai00.thridNum->setText(panel.third_value);
        return;
    }
    values->setState(VALUES_ONE);
    // The cg type shows its value as a numbered stage, so 12 reads 第12关; other types show the bare
    // number.
    values.zhuangtai11.firstNum->setText(_lookType == RankType::cg ? fmt::format("第{}关", panel.first_value)
                                                                   : std::to_string(panel.first_value));
    // Picture states count from 0 and types from 1, so type 3 takes state 2. The clamp holds the
    // state between 0 and `wx` - 1.
    const int detail = _lookType == RankType::newFight ? NEW_FIGHT_DETAIL : _lookType - 1;
    values.zhuangtai11.wtRankDetail->setState(std::clamp(detail, 0, static_cast<int>(RankType::wx) - 1));
}

// Draws the time before, during and after the activity. `active` and `drawPanel` pass true, which
// also rearms the one-second timer; the timer's own ticks pass false. If the state or the config
// row is missing, the text is cleared and the timer is left as it was.
void OpenActivityPromtRankContentView::drawTime(bool firstDrawing) {
    const auto state = shownState();
    const auto row = shownRow();
    if (!state || !row) {
        _ui.rtRemainTime->setText({});
        return;
    }
    const std::int64_t now = GameData::get().getServerTime();
    const bool targetOnly = row->special == RankActivitySpecailTag::NotHaveRankList;
    const auto& right = rightPanel();
    if (state->start_time > now) {
        const int day = RankActivityTimes::openingDay(GameData::get().getOpenTime(), state->start_time);
        _ui.rtRemainTime->setText(lang(text::RankActivityOpeningDay, day));
        const std::string countdown = RankActivityTimes::untilStart(state->start_time - now, !firstDrawing) + "后开启";
        if (!targetOnly || !firstDrawing) {
            right.wtOpenState->setState(OPEN_WAITING);
            right.wtOpenState.openStateText->setText(countdown);
        }
        // For a target-only type the countdown goes into the waiting look of its values, where the
        // player sees it.
        if (targetOnly) right.scValues.zhuangtai33.rightTime->setText(countdown);
    } else {
        right.wtOpenState->setState(OPEN_RUNNING);
        const std::int64_t left = state->end_time - now;
        right.wtOpenState.openedText->setVisible(left > 0);
        // Once no seconds are left the text turns into a red notice that the activity is over, and
        // `openedText` is hidden with it.
        _ui.rtRemainTime->setText(left <= 0 ? fmt::format("<font color='#ff0000'>{}</font>", lang(text::ActivityOver))
                                            : lang(text::ActivityTimeLeft, RankActivityTimes::remaining(left)));
        // When the start passes while the window is open, a tick has to swap the waiting look for
        // the values. The first drawing skips this because `drawPanel` draws the right panel
        // itself.
        if (!firstDrawing && targetOnly) {
            drawRightPanel(openActivity().rankActivities().getRankActivityPanelInfoByType(_lookType), true, true);
        }
    }
    if (firstDrawing) {
        // Stopping the old timer first keeps a single clock, although `active` and every panel
        // update come through here.
        killTimer(_remainTimer);
        _remainTimer = setTimer(1, [this] { drawTime(false); });
    }
}

void OpenActivityPromtRankContentView::drawLinks(const RankActivityCfgRow& row) {
    const auto& list = rightPanel().pgvtujing_icon;
    list->clearItems();
    // The links come from the first target alone. The list is already cleared, so a type without
    // targets shows none, and `front` is not called on an empty list.
    if (row.target.empty()) return;
    for (const IconWay& link : RankActivityLinks::of(row.target.front())) {
        const auto item = list->addItem<layout::RankRightPanel::WtIconItem>();
        item.labText->setText(link.name);
        item.imgIcon->setPictureName(RewardStrip::serviceIconOf(link.icon));
        bindEvent(item, [this, id = link.linkId] { onLinkClicked(id); });
    }
}

void OpenActivityPromtRankContentView::onLinkClicked(int linkId) {
    RankActivityLinks::follow(linkId, _lookType, *this);
}

// Fills one award row. The list's index counts from 0, while the award records and the configured
// targets are numbered from 1, so list item 0 shows award 1. A row without a record is left
// unfilled.
void OpenActivityPromtRankContentView::onRowAdd(const zel::ItemEvent& event) {
    const int i = event.index + 1;
    const auto& panel = openActivity().rankActivities().getRankActivityPanelInfoByType(_lookType);
    const auto row = shownRow();
    const auto found = panel.rank_awards.find(i);
    if (!row || found == panel.rank_awards.end()) return;
    const RankAwardRow& award = found->second;
    // Looks up a target by its number from 1 and gives nothing past the end: with five targets,
    // number 5 reads element 4 and number 6 is empty.
    const auto cfgOf = [&row](int index) {
        return index <= countOf(row->target) ? std::optional{row->target.at(index - 1)} : std::nullopt;
    };
    const RankActivityTarget cfg = cfgOf(i).value_or(RankActivityTarget{});
    // The next row is handed to `describe` together with this one. The last row has no next, so it
    // passes an empty optional.
    const auto below = panel.rank_awards.find(i + 1);
    const layout::OpenServiceAtList::ListAward cell{event.item};
    const bool targetOnly = row->special == RankActivitySpecailTag::NotHaveRankList;
    const bool started = hasStarted();
    const std::int64_t own = panel.first_value;
    const auto rowText = RankActivityRows::describe(
        {.index = i,
         .rankType = _lookType,
         .targetOnly = targetOnly,
         .started = started,
         .own = own,
         .selfRank = panel.self_rank,
         .award = award,
         .cfg = cfg,
         .below = below == panel.rank_awards.end() ? std::nullopt : std::optional{below->second},
         .belowCfg = cfgOf(i + 1)});
    cell.neirong->setText(rowText.description);
    cell.tiaojian->setText(rowText.condition);
    // The leader's name appears on the first row alone, and only if that award is not marked
    // empty, the activity has started and the type keeps a rank list.
    const bool showFirst = i == 1 && award.is_empty != 1 && started && !targetOnly;
    // The name is chosen by a player and goes into a marked-up text, so it is escaped to keep its
    // characters from being read as tags.
    cell.labFirstName->setText(showFirst ? lang(text::RankActivityFirstPlace, zel::escapeMarkup(panel.no1_name))
                                         : std::string{});
    bindEvent(cell.labFirstName, [id = panel.no1_id] { GlobalController::get().sendUpdateHelperInfo(id); });
    // The first row of a ranked type has its own look in place of the band text, so the text is
    // blanked there.
    const bool firstBand = i == 1 && !targetOnly;
    cell.wtRankState->setState(firstBand ? BAND_FIRST : BAND_TEXT);
    cell.wtRankState.rankStateDetail->setText(firstBand ? std::string{} : rowText.band);

    showClaimMark(cell, award.state,
                  {.index = i,
                   .awardIndex = RankActivityRows::awardIndexAbove(panel.rank_awards, i),
                   .targetRow = cfg.reward_type == TARGET_ROW,
                   .started = started});
    const auto cells = AwardCells::show(cell.awardList, award.awards, {.size = AWARD_CELL});
    for (const auto& item : cells) item.setAwardGetState(award.state == RankActivityRankAwardState::HasGet);
}

void OpenActivityPromtRankContentView::showClaimMark(const layout::OpenServiceAtList::ListAward& cell, int state,
                                                     const MarkPlace& place) {
    auto& mark = cell.lingqu_zhuangtai;
    // The glow comes off before the state is looked at, and only the claimable case puts it back,
    // so a row just claimed does not keep glowing.
    WidgetEffects::removeEffect(mark.btn_lingqu, CLAIM_GLOW);
    switch (state) {
        case RankActivityRankAwardState::HasGet:
            mark->setVisible(true);
            mark->setState(MARK_CLAIMED);
            break;
        case RankActivityRankAwardState::NotDone:
            // Hidden when the award index above lies before this row and the row is no target row.
            // For row 4 with award index 2 the mark is hidden; with award index 4, or as a target
            // row, it says not reached.
            mark->setVisible(!(place.awardIndex < place.index && !place.targetRow));
            mark->setState(MARK_NOT_REACHED);
            break;
        case RankActivityRankAwardState::CanGet:
            mark->setVisible(true);
            mark->setState(MARK_CLAIM);
            WidgetEffects::addEffect(mark.btn_lingqu, CLAIM_GLOW);
            break;
        case RankActivityRankAwardState::DelayGet:
            // An award to be claimed later shows its mark only once the activity has started.
            mark->setVisible(place.started);
            mark->setState(MARK_LATER);
            break;
        default: mark->setVisible(false); break;
    }
    // The row number is copied when the row is drawn, while the rank type is read from `_lookType`
    // at the click.
    bindEvent(mark.btn_lingqu,
              [this, i = place.index] { OpenActivityController::get().reqRankActivityAward(_lookType, i); });
}

// Takes the figures off by the ids kept in `_model` and stops both timers, so no tick draws into a
// closed window. Clearing `_model` and zeroing the timer ids makes a second call harmless, and
// `active` builds everything again.
void OpenActivityPromtRankContentView::deactive() {
    for (std::size_t slot = 0; slot < _model.size() && slot < _ui.wtModel.wtPetModel.size(); ++slot) {
        WidgetEffects::removeEffect(_ui.wtModel.wtPetModel.at(slot), _model.at(slot));
    }
    _model.clear();
    killTimer(_remainTimer);
    killTimer(_beautyMoveTimer);
    _remainTimer = 0;
    _beautyMoveTimer = 0;
}
