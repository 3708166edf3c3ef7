/*
 * Shows the running race and sends the player's claims. Opening only asks for the panel; drawing
 * waits for the refresh event, which reads everything anew from the shared model. A change of
 * award state redraws just the rows with claim buttons. The last row of the award list is the
 * player's own target and the rows before it are the brackets, a split that drawing, claiming and
 * the award tip all rely on. The own rank is held in the window, because in one race another
 * activity's event can replace it.
 */
#include "zelgame/openServerRank/view/OpenServerRankView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Events.h"
#include "texts/common.h"
#include "texts/openServerRank.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/common/RewardStrip.h"
#include "zelgame/common/WayLinks.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openServerRank/OpenServerRankEvents.h"
#include "zelgame/openServerRank/model/OpenServerRankModel.h"
#include "zelgame/openServerRank/model/constData/OpenServerRankDefine.h"
#include "zelgame/openServerRank/view/OpenServerRankAwardTipsView.h"
#include "zelgame/openServerRank/view/SpeedRankRows.h"
#include "zelgame/openactivity/view/RankActivityLinks.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityEvents.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareController.h"

namespace {

using namespace OpenServerRankDefine;

// These three are the states of scOwn; drawOwnPanel picks one by rank type and fills only the
// widgets of that face.
constexpr int RANK_FACE = 0;
constexpr int FIGHT_FACE = 1;
constexpr int RISE_FACE = 2;
constexpr int SHOP_GLOW = 70046;
/// The shops' glow rings their round button, clear of the name under it and of the strip's end.
constexpr float SHOP_GLOW_SCALE = 0.5F;

OpenServerRankModel& model() {
    return OpenServerRankController::getModel();
}

/// The four-day celebration's link of a loop shows only while that celebration runs in that loop.
bool isLinkShown(int linkId) {
    namespace Source = BagDefine::Source;
    int loop = 0;
    switch (linkId) {
        case Source::LoopFourCelebration: loop = 1; break;
        case Source::LoopFourCelebration2: loop = 2; break;
        case Source::LoopFourCelebration3: loop = 3; break;
        // Other links leave here unchecked, so the comparison below is reached only with loop 1, 2
        // or 3.
        default: return true;
    }
    return FourDaysCelebrationController::getModel().checkActivityOpen() &&
           LoopActivityController::get().getLoopNum() == loop;
}

std::string rankText(int rank) {
    return RankMark::placeText(rank);
}

}  // namespace

OpenServerRankView::OpenServerRankView(const ViewContext& context)
    : UnFullScreenViewMaster(context), _showcase(*this, _ui) {
    // The strip's width as the row template has it.
    _ui.lvBrackets->setItemCount(1);
    // The width can be read only from an existing item, hence the single row made before this
    // line. It is handed to both row drawers later.
    _lvItemListWidth = layout::FourDayRank::WtRankItem{_ui.lvBrackets->getItem(0)}.lvItems->getWidth();
    // Takes the measuring row away again, so that no blank bracket stands there before the first
    // panel.
    _ui.lvBrackets->setItemCount(0);
}

void OpenServerRankView::bindAllEvents() {
    bindEvent(_ui.btnHelp, [this] {
        // The race is looked up at the click, so the help follows the panel then in the model; an
        // unknown type shows no help.
        if (const auto look = raceLook(model().getRankType())) {
            TipController::get().showHelp(lang(look->activityHelp), _ui.btnHelp->getScreenCenter());
        }
    });
    const auto& fightFace = _ui.scOwn.wtFightFace;
    bindEvent(fightFace.btnFightHelp, [this] {
        TipController::get().showHelp(lang(text::SpeedRankFightPanelHelp),
                                      _ui.scOwn.wtFightFace.btnFightHelp->getScreenCenter());
    });
    bindEvent(_ui.btnDetails, &OpenServerRankView::openDetails);
    bindEvent(fightFace.btnDetails, &OpenServerRankView::openDetails);
    bindEvent(_ui.wtLeft, [this] { onShowcaseClicked(false); });
    bindEvent(_ui.btnExchange, [this] { onShowcaseClicked(true); });
    // Without a title item in the showcase the click does nothing.
    bindEvent(_ui.wtLeftNew, [this] {
        if (const auto item = _showcase.titleItem()) TipController::get().showTipsWithEffectByItemid(*item);
    });
    // Bound once, while the list may be replaced by later panels, so the own target is read at the
    // click. The empty check must come first, as back() on an empty vector is undefined.
    bindEvent(_ui.wtSelfRow.scClaim.btnGet, [] {
        const auto& rows = model().getRankAwardList();
        if (rows.empty()) return;
        OpenServerRankController::get().reqCSSpeedRankAward(model().getRankType(), rows.back().sort);
    });
}

void OpenServerRankView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::RefreshOpenServerRankView>(&OpenServerRankView::refresh);
    // Claim buttons stand in the brackets and the own row alone, so the showcase, the countdown
    // and the links are left as they are.
    addGlobalEventHandler<Event::RefreshOpenServerRankAwardStateChange>([this] {
        drawBrackets();
        drawSelfRow();
    });
    addGlobalEventHandler<Event::UpdatePetDungeonActivityMyRank>([this] {
        // The pet boss's rank is the own rank only in the pet boss race.
        if (model().getRankType() != RANK_TYPE::girl) return;
        // Overrides the rank that refresh took from the panel until the next refresh; no known
        // rank counts as 0. Only the own panel shows this number, so nothing else is redrawn.
        _selfRank = PetDungeonActivityController::get().getMyRank().value_or(0);
        drawOwnPanel();
    });
    addGlobalEventHandler<Event::MapChange>([this] { close(); });
}

// Nothing is drawn from the model here: what the window shows comes with the refresh event.
void OpenServerRankView::active() {
    _ui.lvBrackets->jumpToTop();
    OpenServerRankController::get().reqCSSpeedRankPanel();
}

// Stops what would otherwise go on working for a closed window. The panel stays in the model and
// is not cleared here.
void OpenServerRankView::deactive() {
    _showcase.clear();
    _countdown.stop();
}

void OpenServerRankView::refresh() {
    // Has to precede drawOwnPanel, which prints _selfRank and not the model's value.
    _selfRank = model().getSelfRank();
    _showcase.show(model().getPetModelIdList(), model().getTitleIDList());
    drawBrackets();
    drawSelfRow();
    drawNames();
    startCountdown();
    drawOwnPanel();
    drawLinks();
}

void OpenServerRankView::drawBrackets() {
    const auto& rows = model().getRankAwardList();
    // Leaves out the own target at the end: five rows give four brackets, in positions 1 to 4. The
    // empty case is caught first, as it would otherwise give -1.
    const int count = rows.empty() ? 0 : countOf(rows) - 1;
    _ui.lvBrackets->setItemCount(count);
    for (int at = 0; at < count; ++at) {
        const layout::FourDayRank::WtRankItem cell{_ui.lvBrackets->getItem(at)};
        const SpeedRankAwardRow& row = rows.at(static_cast<std::size_t>(at));
        const int position = at + 1;
        SpeedRankRows::drawBracket(
            cell, row, {.position = position, .rankType = model().getRankType(), .no1Name = model().getNo1Name()},
            _lvItemListWidth);
        // The sort is captured by value because the row is a reference into the model's list,
        // which the next panel replaces. The rank type is read at the click.
        bindEvent(cell.scClaim.btnGet, [sort = row.sort] {
            OpenServerRankController::get().reqCSSpeedRankAward(model().getRankType(), sort);
        });
        // Passes the position and not the row, so openAwardTip can check it against the list as it
        // is at the click.
        bindEvent(cell.awardBtn, [this, position] { openAwardTip(position); });
    }
}

void OpenServerRankView::drawSelfRow() {
    const auto& rows = model().getRankAwardList();
    // An empty list has no own target, so the row is hidden and back() below is never reached.
    _ui.wtSelfRow->setVisible(!rows.empty());
    if (rows.empty()) return;
    SpeedRankRows::drawSelfRow(_ui.wtSelfRow, rows.back(), model().getProgress(), _lvItemListWidth);
}

void OpenServerRankView::drawNames() {
    const auto look = raceLook(model().getRankType());
    // A type without a look gets empty picture names, which replace those of the race drawn
    // before.
    _ui.imgRankName->setPictureName(look ? look->titleRes1 : "");
    _ui.imgPetTitle->setPictureName(model().getPetTitle());
    _ui.imgOwnPic->setPictureName(look ? look->titleRes3 : "");
}

// Runs on every refresh, so a new panel starts the count again with the time of its own race. The
// end callback goes through showCountdown with 0, which keeps the text for the counting phase in
// one place.
void OpenServerRankView::startCountdown() {
    // One that opens past the count shows it at once.
    _countdown.start(
        LoopActivityController::get().getActivityCalcTime(model().getRankType()),
        [this](std::int64_t left) { showCountdown(left); }, [this] { showCountdown(0); });
}

void OpenServerRankView::showCountdown(std::int64_t secondsLeft) {
    // Exactly zero means that the race is being counted; other values are formatted as remaining
    // time and wrapped in the tag of the rich text label.
    if (secondsLeft == 0) return _ui.rtCountdown->setText(lang(text::SpeedRankCounting));
    _ui.rtCountdown->setText("<text>" + Time::getRemainTime2(static_cast<double>(secondsLeft)) + "</text>");
}

void OpenServerRankView::drawOwnPanel() {
    const auto& panel = _ui.scOwn;
    const int type = model().getRankType();
    // This race shows its progress and the old and current maximum fight, without the own rank, so
    // a changed _selfRank is not visible here.
    if (type == RANK_TYPE::fightPowerNew) {
        panel->setState(RISE_FACE);
        panel.wtRiseFace.labFirst->setText(std::to_string(model().getProgress()));
        panel.wtRiseFace.labSecond->setText(std::to_string(model().getOldMaxfight()));
        panel.wtRiseFace.labThird->setText(std::to_string(model().getCurMaxfight()));
        return;
    }
    if (type == RANK_TYPE::fightPower) {
        panel->setState(FIGHT_FACE);
        panel.wtFightFace.labRank->setText(rankText(_selfRank));
        panel.wtFightFace.labOldFight->setText(std::to_string(model().getOldMaxfight()));
        panel.wtFightFace.labCaption->setText(lang(text::SpeedRankFightRise));
        panel.wtFightFace.labProgress->setText(std::to_string(model().getProgress()));
        return;
    }
    // The personal, girl and guild races end here, as would an unknown type; their progress is
    // worded as a floor.
    panel->setState(RANK_FACE);
    panel.wtRankFace.labRank->setText(rankText(_selfRank));
    panel.wtRankFace.labCaption->setText(lang(text::SpeedRankProgress));
    panel.wtRankFace.labProgress->setText(lang(text::FloorN, model().getProgress()));
}

void OpenServerRankView::drawLinks() {
    namespace Source = BagDefine::Source;
    const auto& list = _ui.lvLinks;
    // Emptied first and then grown by one for each link that is shown, so hidden links leave no
    // gaps: with the second of three hidden, the others take cells 0 and 1.
    list->setItemCount(0);
    const auto links =
        WayLinks::withIcons(model().getLinkNameList(), model().getLinkIDList(), model().getLinkIconImageList());
    for (const IconWay& link : links) {
        if (!isLinkShown(link.linkId)) continue;
        list->setItemCount(list->getItemCount() + 1);
        const layout::FourDayRank::WtLinkItem cell{list->getItem(list->getItemCount() - 1)};
        cell.labName->setText(link.name);
        cell.btnLink.imgIcon->setPictureName(RewardStrip::serviceIconOf(link.icon));
        if (link.linkId == Source::ActivityShop || link.linkId == Source::FightUpShop) {
            WidgetEffects::addEffectRo(cell.btnLink, SHOP_GLOW, {.scale = SHOP_GLOW_SCALE});
        }
        // The id is copied into the handler, since the list of links is local and gone by the time
        // of a click.
        bindEvent(cell.btnLink, [this, id = link.linkId] { onLinkClicked(id); });
    }
}

void OpenServerRankView::onLinkClicked(int linkId) {
    // RankActivityLinks decides first whether the link may be followed; if it refuses, this method
    // does nothing more.
    if (RankActivityLinks::mayFollow(linkId)) PropsController::get().openGetWayLink({.id = linkId});
}

void OpenServerRankView::openDetails() {
    auto& controller = OpenServerRankController::get();
    switch (model().getRankType()) {
        case RANK_TYPE::personal: controller.openRankDetailsView(); break;
        case RANK_TYPE::girl: controller.openGirlRankDetailsView(); break;
        case RANK_TYPE::guild: controller.openGuildRankDetailsView(); break;
        // Both fight races share one details window; an unknown type opens none.
        case RANK_TYPE::fightPower:
        case RANK_TYPE::fightPowerNew: controller.openNewFightPowerRankView(); break;
        default: break;
    }
}

void OpenServerRankView::onShowcaseClicked(bool isButton) {
    // With a single pet on show, the button leads to the pet's own window and a click on the
    // showcase to its tip.
    if (const auto pet = _showcase.onlyPet()) {
        if (isButton) {
            GodPetController::get().openEnter(*pet);
        } else {
            TipController::get().showGodPetWithPetTid(*pet);
        }
        return;
    }
    // Without a single pet, button and showcase do the same: they open the girl loop of the
    // current loop number.
    WelfareController::get().openGirlLoop(LoopActivityController::get().getLoopNum());
}

// A day without a holder gets a placeholder, which stays in the row until the next panel.
void OpenServerRankView::openAwardTip(int position) {
    auto& rows = model().getRankAwardList();
    // The last position is refused as well, because that row is the own target and no bracket: of
    // five rows, 1 to 4 pass.
    if (position < 1 || position >= countOf(rows)) return;
    SpeedRankAwardRow& row = rows.at(static_cast<std::size_t>(position - 1));
    // Takes the list by mutable reference, because completeDays writes the placeholders into the
    // model's row.
    SpeedRankAwardTipsData data = SpeedRankAwardTips::completeDays(row, model().getActivityTime());
    // Position and title are set afterwards, as completeDays gives only awards and holders; with
    // rank left at 0 the tip would show no title or description.
    data.rank = position;
    data.rankTitle = SpeedRankRows::fill(row.rank_desc, std::to_string(row.high), std::to_string(row.low));
    game().ui().open<OpenServerRankAwardTipsView>(data);
}
