/*
 * Draws a window of ranking activities, one tab per type, from records held in the shared model.
 * Choosing a tab only notes the type and requests its panel; the page is drawn when the panel
 * event arrives and onPanel finds it is for the type still selected. Apart from this, a timer
 * redraws the time left and switches the top area between waiting, running and over by the server
 * clock. selectType ties these paths together: active sets it before the tabs are built, and
 * deactive clears it and stops the timer and the carousel.
 */
#include "zelgame/mergeRankActivity/view/MergeRankActivityMainView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/mergeactivity.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/rich/Markup.h"
#include "schema/merge_rank_activity_cfg.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/mergeRankActivity.h"
#include "zelgame/common/ClaimButton.h"
#include "zelgame/common/PetNameColumn.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/common/RewardStrip.h"
#include "zelgame/common/WayLinks.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/mergeRankActivity/MergeRankActivityController.h"
#include "zelgame/mergeRankActivity/MergeRankActivityEvents.h"
#include "zelgame/mergeRankActivity/model/MergeRankActivityModel.h"
#include "zelgame/mergeRankActivity/model/constData/MergeRankActivityDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using PlaceRow = layout::ServerMergerRank::WtPlace;
using WayCell = layout::ServerMergerRank::WtWay;
using namespace MergeRankActivityDefine;
// State numbers for three kinds of widget, so values repeat: two for a place row, four for its
// button box, two shared by the top area and the own-place area.
constexpr int FIRST_PLACE_FACE = 0;
constexpr int OTHER_PLACE_FACE = 1;
constexpr int CLAIM_FACE = 0;
constexpr int CLAIMED_FACE = 1;
constexpr int MISSED_FACE = 2;
constexpr int EMPTY_FACE = 3;
constexpr int RUNNING_FACE = 0;
constexpr int WAITING_FACE = 1;
constexpr int RANK_CLAIM_EFFECT = 70084;
/// An empty box narrows its award strip to the cells it holds, this many at most.
constexpr int NARROW_CELLS = 6;
/// A strip's cell and the gap after it, as the layout draws them.
constexpr float CELL_STEP = 60;
constexpr float CELL_GAP = 4;
/// Beside the button box a strip shows this many cells whole; an empty box is hidden and gives its place to one more.
constexpr int CELLS_BESIDE_BOX = 3;
constexpr int CELLS_OVER_EMPTY_BOX = CELLS_BESIDE_BOX + 1;

/// The own-place area's wait for the start, in the count-down's own format.
std::string ownStartLine(std::int64_t left) {
    return "<text align='center'>" + Time::getRemainTime3(static_cast<double>(left)) + "开启冲榜</text>";
}

// The last cell has no gap after it: three cells take 3 * 60 - 4 = 176 and four take 236. Zero
// cells would give -4, so callers pass at least one.
float stripWidthOf(int cells) {
    return static_cast<float>(cells) * CELL_STEP - CELL_GAP;
}
constexpr double TICK = 1;
constexpr double TURN_EVERY = 4;

MergeRankActivityModel& rankModel() {
    return MergeRankActivityController::getModel();
}

// Red while the value is short of the need, green once it is reached: 3 of 10 gives a red (3/10),
// 10 of 10 a green (10/10).
std::string progressText(std::int64_t value, std::int64_t need, const char* align) {
    const char* colour = value < need ? "#fb1a1a" : "#00b011";
    return fmt::format("<font color= {} align = '{}' >({}/{})</font>", colour, align, value, need);
}

// Gives 0 for a pet without a row or a model instead of dropping it, so the carousel's models stay
// in step with _petIds and one index serves both.
int petModelOf(int petTid) {
    const auto pet = conf(table::pet_cfg).find(petTid);
    return pet && !pet->model.empty() ? pet->model.front() : 0;
}

}  // namespace

// The pets of the carousel follow the merge count the window was made in.
void MergeRankActivityMainView::onCreate() {
    _defaultStripWidth = stripWidthOf(CELLS_BESIDE_BOX);
    const auto lists = ConfigManager::getSystemParam(param::MergeRankGodPets);
    if (const auto pets = findNth(lists, rankModel().getCurMergeCount())) _petIds = *pets;
    _ui.wtCarousel.btnExchange->setText(lang(text::GoAndSee));
}

void MergeRankActivityMainView::bindAllEvents() {
    bindEvent(_ui.btnHelp, [this] {
        if (const auto help = MergeRankActivityHelp(selectType);
            help && MergeRankActivityModel::getTypeConfig(selectType)) {
            TipController::get().showHelp(lang(*help), _ui.btnHelp->getScreenCenter());
        }
    });
    bindEvent(_ui.btnDetails,
              [this] { MergeRankActivityController::get().openMergeRankActivityRankListView(selectType); });
    bindEvent(_ui.wtTarget.btnLook,
              [this] { game().ui().open("MergeRankActivityNoRankAwardView", nullptr, {selectType}); });
    bindEvent(_ui.wtCarousel, [this] {
        if (const auto pet = findNth(_petIds, _carousel.getIndex())) TipController::get().showGodPetWithPetTid(*pet);
    });
    bindEvent(_ui.wtCarousel.btnExchange, [this] {
        if (const auto pet = findNth(_petIds, _carousel.getIndex())) GodPetController::get().openDevByItemId(*pet);
    });
}

void MergeRankActivityMainView::addAllGlobalEventHandler() {
    UnFullScreenViewMaster::addAllGlobalEventHandler();
    addGlobalEventHandler(&MergeRankActivityMainView::onPanel);
    addGlobalEventHandler<Event::MergeRankActivityStateChange, Event::MergeRankActivityTabTypeChange>([this] {
        buildTabs();
        restartCountdown();
    });
}

void MergeRankActivityMainView::active(std::optional<int> type) {
    _ui.lvPlaces->jumpToTop();
    std::vector<int> models;
    for (const int pet : _petIds) models.push_back(petModelOf(pet));
    // Distances scale with the width of the model area: at 400 wide, enterX is 400, enterBy -200
    // and leaveBy -400.
    _carousel.start(_ui.wtCarousel.wtModels, models,
                    {.enterX = _ui.wtCarousel.wtModels->getWidth(),
                     .enterBy = -_ui.wtCarousel.wtModels->getWidth() / 2,
                     .leaveBy = -_ui.wtCarousel.wtModels->getWidth(),
                     .every = TURN_EVERY},
                    [this](int index) { showPet(index); });
    _ui.wtCarousel.btnExchange->setVisible(!_petIds.empty());
    // Must come before buildTabs, which looks this type up among the tabs to choose one.
    selectType = type.value_or(rankModel().getOpeningRankActivityType());
    buildTabs();
    restartCountdown();
}

void MergeRankActivityMainView::deactive() {
    // The id is zeroed as the timer is killed, so a later restartCountdown does not kill by a
    // stale id.
    killTimer(std::exchange(_countdown, 0));
    _carousel.clear();
    selectType = 0;
    selectIndex = 0;
}

// Draws first so the time shows without waiting for a tick, then replaces the old timer. Without
// the kill, each state or tab event would leave one more timer running.
void MergeRankActivityMainView::restartCountdown() {
    drawCountdown();
    killTimer(_countdown);
    _countdown = setTimer(TICK, [this] { drawCountdown(); });
}

void MergeRankActivityMainView::buildTabs() {
    const auto& types = rankModel().getMergeRankActivityTabList();
    _ui.lvTabs->setItemCount(countOf(types));
    // Positions count from 1, so 0 means no tab chosen. Resetting it gets selectTab past its check
    // for an unchanged position, so a rebuild requests the panel even when the same tab is chosen
    // again.
    selectIndex = 0;
    for (int position = 1; position <= countOf(types); ++position) {
        const int type = nth(types, position);
        const auto tab = _ui.lvTabs->getItem(position - 1).as<zel::Checkbox>();
        const auto config = MergeRankActivityModel::getTypeConfig(type);
        tab->setText(config ? config->name : std::to_string(type));
        tab->setSelected(false);
        tab->getChild("imgEnded")->setVisible(rankModel().getMergeRankActivityOpenState(type) == StateEnded);
        tab->getChild("redPot")->setVisible(rankModel().getMergeRankAwardIsShowRed(type));
        bindEvent(tab, [this, position] { selectTab(position); });
    }
    // The selected type may have moved to another position, so it is looked up by value. If it is
    // gone from the list, no tab is marked and no panel requested.
    const auto at = std::ranges::find(types, selectType);
    if (at != types.end()) selectTab(static_cast<int>(at - types.begin()) + 1);
}

// Marks are set on all tabs before the check for an unchanged position, so tapping the chosen tab
// leaves it marked but sends no request. The page keeps its old content until the answer reaches
// onPanel.
void MergeRankActivityMainView::selectTab(int position) {
    const auto& types = rankModel().getMergeRankActivityTabList();
    for (int each = 1; each <= countOf(types); ++each) {
        _ui.lvTabs->getItem(each - 1).as<zel::Checkbox>()->setSelected(each == position);
    }
    if (position == selectIndex) return;
    selectIndex = position;
    selectType = nth(types, position);
    MergeRankActivityController::get().reqMergeRankActivityPanel(selectType);
}

// An answer for a type the player has since left must not be drawn over the current page, so
// content needs a matching type; the red dot is updated for any type that has a tab.
void MergeRankActivityMainView::onPanel(const Event::UpdateMergeRankActivityPanel& event) {
    if (event.type == selectType) drawContent();
    const auto& types = rankModel().getMergeRankActivityTabList();
    const auto at = std::ranges::find(types, event.type);
    if (at == types.end()) return;
    _ui.lvTabs->getItem(static_cast<int>(at - types.begin()))
        ->getChild("redPot")
        ->setVisible(rankModel().getMergeRankAwardIsShowRed(event.type));
}

void MergeRankActivityMainView::drawContent() {
    const auto config = MergeRankActivityModel::getTypeConfig(selectType);
    if (!config) return;
    const auto& panel = rankModel().getMergeRankActivityPanelVo(selectType);
    _ui.lvPlaces->setItemCount(countOf(panel.rank_awards));
    for (int at = 0; at < countOf(panel.rank_awards); ++at) {
        drawPlace(PlaceRow{_ui.lvPlaces->getItem(at)}, panel.rank_awards.at(static_cast<std::size_t>(at)), at + 1,
                  panel, *config);
    }
    _ui.lvPlaces->jumpToTop();
    drawTarget(panel, *config);
    drawWays(*config);
    drawOwnPlace(panel, *config);
    drawCountdown();
}

void MergeRankActivityMainView::drawPlace(const PlaceRow& row, const MergeRankAwardRecord& award, int number,
                                          const MergeRankPanelRecord& panel, const MergeRankActivityCfgRow& config) {
    // Texts are found by the award's sort and may be missing; the place range and condition are
    // then blank while the state and awards still show.
    const auto texts = findNth(config.targets, award.sort);
    const bool isFirst = number == 1;
    row.spFace->setState(isFirst ? FIRST_PLACE_FACE : OTHER_PLACE_FACE);
    // rank_up is the better, smaller end of the range and rank_low the larger. The first row
    // leaves this blank and shows the leader's name instead, when there is one.
    row.rlPlace->setText(texts && !isFirst ? strArgSub(texts->rank_desc, award.rank_up, award.rank_low) : "");
    const bool showsTop = isFirst && !panel.no1_name.empty();
    row.rlTop->setVisible(showsTop);
    // Unescaped, a player name with tags in it would be read as markup by the rich text.
    if (showsTop) row.rlTop->setText(lang(text::TopPlayer, zel::escapeMarkup(panel.no1_name)));
    bindEvent(row.rlTop, [id = panel.no1_id] { GlobalController::get().sendUpdateHelperInfo(id); });
    row.rlCond->setText(texts && award.target_value_min > 0 ? strArgSub(texts->target_desc, award.target_value_min)
                                                            : "");
    // A self_rank of 0 counts as no place and matches no row. For places 4 to 10, ranks 4, 7 and
    // 10 mark the row as the player's own and 11 does not.
    const bool isMine = panel.self_rank > 0 && award.rank_up <= panel.self_rank && panel.self_rank <= award.rank_low;
    row.rlMine->setVisible(isMine);
    if (isMine) row.rlMine->setText(lang(text::OwnRank, panel.self_rank));

    const bool isWaiting = rankModel().getMergeRankActivityOpenState(selectType) == StateNotStarted;
    // Stays empty before the start, whatever the award's state, and for a state that is none of
    // the three below; the box is then hidden.
    int face = EMPTY_FACE;
    if (!isWaiting && award.state == AwardClaimed) face = CLAIMED_FACE;
    if (!isWaiting && award.state == AwardNotAchieved) face = MISSED_FACE;
    if (!isWaiting && award.state == AwardClaimable) face = CLAIM_FACE;
    row.scBtn->setState(face);
    row.scBtn->setVisible(face != EMPTY_FACE);
    // A row may still carry the glow of an earlier draw, so it is taken off first and put back
    // only if the award can be claimed now.
    WidgetEffects::removeEffect(row.scBtn.btnGet, RANK_CLAIM_EFFECT);
    if (face == CLAIM_FACE) {
        WidgetEffects::addEffect(row.scBtn.btnGet, RANK_CLAIM_EFFECT, {.scale = ClaimButton::SMALL_GLOW_SCALE});
    }
    // Type and sort are copied at drawing time: a switch of tab changes selectType at once while
    // the old rows stay until the new panel comes, and a tap on them must still claim for the type
    // they show.
    bindEvent(row.scBtn.btnGet, [type = selectType, sort = award.sort] {
        MergeRankActivityController::get().reqMergeRankActivityAward(type, sort);
    });
    RewardStrip::show(row.lvAwards, award.awards, {.showsExpiry = false});
    // With an empty box, two awards give 116, nine stop at four cells and 236, and none still
    // counts as one cell, 56. Beside a button the width is the fixed 176.
    const int shown = std::min({countOf(award.awards), NARROW_CELLS, CELLS_OVER_EMPTY_BOX});
    row.lvAwards->setWidth(face == EMPTY_FACE ? stripWidthOf(std::max(shown, 1)) : _defaultStripWidth);
}

void MergeRankActivityMainView::drawTarget(const MergeRankPanelRecord& panel, const MergeRankActivityCfgRow& config) {
    if (panel.no_rank_awards.empty()) return;
    const auto& target = panel.no_rank_awards.front();
    const auto texts = findNth(config.targets, target.sort);
    if (!texts) return;
    _ui.wtTarget.rlTitle->setText(texts->rank_desc);
    _ui.wtTarget.rlCond->setText(strArgSub(texts->target_desc, target.target_value_min));
    _ui.wtTarget.rlProgress->setText(progressText(panel.first_value, target.target_value_min, "left"));
    RewardStrip::show(_ui.wtTarget.lvTargetAwards, target.awards, {.showsExpiry = false});
    _ui.wtTarget.btnLook.redPot->setVisible(target.state == AwardClaimable);
}

// A way shows only where its link, its name and its icon all have a piece.
void MergeRankActivityMainView::drawWays(const MergeRankActivityCfgRow& config) {
    const auto ways = WayLinks::withIcons(WayLinks::pieces(config.get_des), WayLinks::pieces(config.get_connect),
                                          WayLinks::pieces(config.get_image));
    _ui.lvWays->setItemCount(countOf(ways));
    for (std::size_t at = 0; at < ways.size(); ++at) {
        const WayCell cell{_ui.lvWays->getItem(static_cast<int>(at))};
        cell.btnWay.imgIcon->setPictureName(RewardStrip::serviceIconOf(ways[at].icon));
        cell.labName->setText(ways[at].name);
        bindEvent(cell.btnWay, [link = ways[at].linkId] { PropsController::get().onGetWayClick({.id = link}); });
    }
}

void MergeRankActivityMainView::drawOwnPlace(const MergeRankPanelRecord& panel, const MergeRankActivityCfgRow& config) {
    const auto state = rankModel().getMergeRankActivityStateVo(selectType);
    const bool isWaiting = rankModel().getMergeRankActivityOpenState(selectType) == StateNotStarted;
    _ui.scOwn->setState(isWaiting ? WAITING_FACE : RUNNING_FACE);
    if (isWaiting && state) {
        // Drawn here on a new panel; between panels drawCountdown rewrites the same line on each
        // tick.
        _ui.scOwn.rlOwnStart->setText(ownStartLine(state->start_time - GameData::get().getServerTime()));
        return;
    }
    const std::string place = RankMark::placeText(panel.self_rank);
    _ui.scOwn.rlOwnPlace->setText(lang(text::MergeRankOwnPlace, place));
    _ui.scOwn.labMyDesc->setText(config.my_desc);
    _ui.scOwn.labValue->setText(std::to_string(panel.first_value));
}

// At the end of a type its final panel and list are fetched, once a login.
void MergeRankActivityMainView::drawCountdown() {
    const auto state = rankModel().getMergeRankActivityStateVo(selectType);
    const auto config = MergeRankActivityModel::getTypeConfig(selectType);
    if (!state || !config) return;
    const std::int64_t now = GameData::get().getServerTime();
    // The start second counts as running and the end second as over: with start 1000 and end 4600,
    // 999 shows one second to wait, 1000 shows 3600 left, and 4600 shows the end.
    if (now < state->start_time) {
        _ui.scTop->setState(WAITING_FACE);
        _ui.scTop.rlStartIn->setText(
            fmt::format("<font color='#00b011'>{}</font>  ", lang(text::OpensOnDay, config->start_day)) +
            "<font align='center'>" + Time::getRemainTime3(static_cast<double>(state->start_time - now)) +
            "后开启</font>");
        // The own-place area waits for the same start: its time goes on with the one above, never left standing.
        _ui.scOwn.rlOwnStart->setText(ownStartLine(state->start_time - now));
        return;
    }
    _ui.scTop->setState(RUNNING_FACE);
    const std::int64_t left = state->end_time - now;
    if (left > 0) {
        _ui.scTop.rlLeft->setText(lang(text::ActivityTimeLeft, Time::getRemainTime3(static_cast<double>(left))));
        return;
    }
    _ui.scTop.rlLeft->setText("<font color = '#ff0000'>" + lang(text::ActivityOver) + "</font>");
    if (rankModel().isOverRequested(selectType)) return;
    // Set before the requests, because ticks keep coming here and so does the panel's answer,
    // through onPanel and drawContent; without the flag each of them would ask again. The model
    // holds it per type, so reopening the window does not repeat the requests.
    rankModel().setOverRequested(selectType);
    MergeRankActivityController::get().reqMergeRankActivityPanel(selectType);
    MergeRankActivityController::get().reqMergeRankActivityRank(selectType);
}

// The carousel passes its own index, which picks the id in _petIds; a pet without a row changes
// nothing.
void MergeRankActivityMainView::showPet(int index) {
    const auto petTid = findNth(_petIds, index);
    const auto pet = petTid ? conf(table::pet_cfg).find(*petTid) : nullptr;
    if (!pet) return;
    PetNameColumn::show(_ui.wtCarousel.labPetName, _ui.wtCarousel.sbStars, *pet);
}
