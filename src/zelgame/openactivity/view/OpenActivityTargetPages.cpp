/*
 * Builds three award pages on one pattern: a rules function returns lambdas that turn the model's
 * rows into looks, and AwardRowPage is constructed with them. The rows lambdas read the model
 * whenever they run, while a click handler keeps copies of the row's id and state, so a press acts
 * on what was last drawn. Claims go out through OpenActivityController, and the pages rebuild when
 * the data or after-award events arrive. The levy and seven-day pages also redraw a title about
 * the next day, and the skill page works with a refresh flag kept in the model.
 */
#include "zelgame/openactivity/view/OpenActivityTargetPages.h"

#include <array>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/openactivity_pay.h"
#include "texts/common.h"
#include "texts/openactivity_pay.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/OpenActivityRowFaces.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace OpenActivityDefine;
using OpenActivityRowFaces::DayLink;
namespace Source = BagDefine::Source;

// These are matched against itemAcer in levyCell, so they are values in the stage data, not
// positions in the list.
constexpr int FIRST_AWARD = 0;
constexpr int SECOND_AWARD = 1;

/// The levy's feature of each open day, and the function row whose level it asks.
constexpr std::array<DayLink, TotalActivityDays> LEVY_LINKS{{{Source::PET_EQUIP_STRENGTH, 66},
                                                             {Source::PET_EQUIP_STRENGTH, 66},
                                                             {Source::PET_EQUIP_STRENGTH, 66},
                                                             {Source::PET_HEART, 66},
                                                             {Source::CHARACTER_STRENGTH, 12},
                                                             {Source::RADING_ADVANCED, 2},
                                                             {Source::PLUME_ADVANCED, 3}}};

/// The seven-day target's activity of each open day, its feature and the function row whose level it asks.
struct TargetDay {
    int text = 0;
    DayLink link;
};
// Entry 0 is open day 1. The text is read one day ahead for the title, the link on the day itself
// for the button, so an entry's place in the table serves both.
constexpr std::array<TargetDay, TotalActivityDays> TARGET_DAYS{
    {{text::TargetRoleAttrName, {Source::ROLE_ATTR, 1}},
     {text::TargetPetChallengeName, {Source::PET_CHANLLenge, 49}},
     {text::PetArenaName, {Source::PET_PVP, 34}},
     {text::TargetPetGuildWarName, {Source::PET_GUILD_WAR, 42}},
     {text::TargetPersonalBossName, {Source::BOSS_PERSONAL, 47}},
     {text::TowerPvpName, {Source::WU_DOU_ZHI_DIAN, 41}},
     {text::BossFamilyName, {Source::BOSS_FIMILY, 64}}}};

OpenActivityModel& targetPagesModel() {
    return OpenActivityController::getModel();
}

int today() {
    return GameData::get().getOpenDays();
}

void targetNotMet() {
    TipController::get().showMsgOnNode(lang(text::AwardConditionNotMet));
}

// Days count from 1 and the array from 0: with seven entries day 1 gives entry 0, day 7 gives
// entry 6, and days 0 and 8 give null. The pointer leads into the caller's array, so that array
// must outlive it; the tables above are constants and do.
template <std::size_t N, class Entry>
const Entry* dayEntry(const std::array<Entry, N>& days, int day) {
    return day >= 1 && day <= static_cast<int>(N) ? &days.at(static_cast<std::size_t>(day - 1)) : nullptr;
}

// A row whose first award is taken reads "claim again" whether or not the player paid today; the
// pay only decides the glow. The button must not be made untouchable before the pay, since
// pressing it is what brings up the prompt to charge.
AwardRowFace levyFace(int state, bool paidToday) {
    switch (state) {
        case CanGet_LIM: return {.label = lang(text::Claim), .glow = true};
        case CanReGet_LIM: return {.label = lang(text::ClaimAgain), .glow = paidToday};
        case AlreadyGot_LIM: return {.grey = true, .touchable = false, .label = lang(text::Claimed)};
        default: return {.grey = true, .label = lang(text::Claim)};
    }
}

// The first and the second claim send the same request with nothing but the stage's id, so the
// state checked here only decides whether to send. A row with both awards taken falls to the
// default and does nothing.
void pressLevy(int stage, int state, bool paidToday) {
    switch (state) {
        case CanGet_LIM: return OpenActivityController::get().csQmzdyInfo(stage);
        case CanReGet_LIM:
            if (paidToday) return OpenActivityController::get().csQmzdyInfo(stage);
            // Without a pay today no claim is sent; the prompt carries a callback that opens the
            // charge window instead.
            TipController::get().showConfirm(
                lang(text::PromptTitle), lang(text::LevyPayFirst),
                {OpenActivityController::get(), [] { ChargeController::get().openEnter(); }});
            return;
        case CanNotGet_LIM: return targetNotMet();
        default: return;
    }
}

// One cell: the first award before it is taken, the second after.
std::vector<RewardRecord> levyCell(const OpenActivityAwardRow& row) {
    // The cell moves on to the second award as soon as the first is taken, and keeps showing it
    // after both are claimed.
    const bool second = row.state == CanReGet_LIM || row.state == AlreadyGot_LIM;
    for (const LevyStageItem& item : row.index) {
        // The first item that matches ends the search, so a row yields one record at most, in step
        // with the single cell the rules allow. A stage without a matching item yields an empty
        // list.
        if (item.itemAcer == (second ? SECOND_AWARD : FIRST_AWARD)) return {{.tid = item.itemTid, .num = item.cnt}};
    }
    return {};
}

AwardRowPageRules levyRules() {
    return {.rows =
                [] {
                    std::vector<AwardRowLook> looks;
                    for (const OpenActivityAwardRow& row : targetPagesModel().levyInMess().getLevyInMessListData()) {
                        // The pay is read while the rows are built and copied into the click
                        // handler, so the glow and the press agree until the next rebuild.
                        const bool paid = row.todayPayNum > 0;
                        // Only the final state counts as got. With the first award taken and the
                        // second still open, the row shows neither the check nor taken cells.
                        const bool got = row.state == AlreadyGot_LIM;
                        looks.push_back(
                            {.id = row.id,
                             .desc = row.desc,
                             .face = levyFace(row.state, paid),
                             .awards = levyCell(row),
                             .cellsGot = got,
                             .showsCheck = got,
                             .onClick = [id = row.id, state = row.state, paid] { pressLevy(id, state, paid); }});
                    }
                    return looks;
                },
            .endTime = OpenActivityRowFaces::endTime,
            .extraButton =
                [] {
                    // The day is looked up at the press, not when the page is built, so a page
                    // left open past midnight follows the day GameData then reports. Outside the
                    // table's days the press does nothing.
                    if (const auto link = dayEntry(LEVY_LINKS, today())) OpenActivityRowFaces::goTo(*link);
                },
            .maxCells = 1};
}

AwardRowPageRules targetRules() {
    return {.rows =
                [] {
                    std::vector<AwardRowLook> looks;
                    for (const OpenActivityAwardRow& row :
                         targetPagesModel().sevenDayTarget().getSevenDaysTargetListData()) {
                        const bool got = row.state == AlreadyGot;
                        looks.push_back({.id = row.id,
                                         .desc = row.desc,
                                         .face = OpenActivityRowFaces::greyWhenClaimed(row.state),
                                         .awards = row.awards,
                                         .cellsGot = got,
                                         .showsCheck = got,
                                         .onClick = [id = row.id, state = row.state] {
                                             // A claimable row sends its claim and an unmet one
                                             // shows the hint; a claimed row matches neither test
                                             // and stays silent.
                                             if (state == CanGet)
                                                 return OpenActivityController::get().csSevendaysTargetAward(id);
                                             if (state == CanNotGet) targetNotMet();
                                         }});
                    }
                    return looks;
                },
            .endTime = OpenActivityRowFaces::endTime,
            .extraButton =
                [] {
                    if (const auto day = dayEntry(TARGET_DAYS, today())) OpenActivityRowFaces::goTo(day->link);
                },
            .maxCells = SDTItemAwardMaxNum};
}

// Unlike the other two pages, this one has no extra button: each row leads to the skill box
// through its own onGo. needsRebuild and afterRebuild work on the model's refresh flag, which the
// view sets in its constructor and on activation.
AwardRowPageRules skillRules() {
    return {.rows =
                [] {
                    std::vector<AwardRowLook> looks;
                    for (const OpenActivityAwardRow& row : targetPagesModel().xfFeedback().getXFFeedbackListData()) {
                        // No label is set here; the row's state itself is handed on as groupLook,
                        // and only a claimable row glows.
                        AwardRowFace face{.glow = row.state == CanGet, .groupLook = row.state};
                        looks.push_back(
                            {.id = row.id,
                             .desc = row.desc,
                             .face = face,
                             .awards = row.awards,
                             .cellsGot = row.state == AlreadyGot,
                             .onClick =
                                 [id = row.id, state = row.state] {
                                     if (state == CanGet) return OpenActivityController::get().csXFFeedbackGetAward(id);
                                     if (state == CanNotGet) targetNotMet();
                                 },
                             .onGo = [] { PetSkillBoxController::get().openEnter({.showOrangeBlink = true}); }});
                    }
                    return looks;
                },
            .needsRebuild = [] { return targetPagesModel().xfFeedback().isXFFBNeedRefresh(); },
            .afterRebuild = [] { targetPagesModel().xfFeedback().setXFFBAlreadyRefresh(); },
            .endTime = OpenActivityRowFaces::endTime,
            .maxCells = XFFBItemAwardMaxNum};
}

}  // namespace

namespace OpenActivityTopTitle {

// The text takes today's number together with tomorrow's activity: on day 3 it is filled with 3
// and the name belonging to day 4. Day 0 and below give an empty text, like the last day. Both the
// levy and the seven-day page use it.
std::string of(int day, int nextActivityText) {
    if (day < 1 || day >= TotalActivityDays) return {};
    return lang(text::LevyNextDay, day, lang(nextActivityText));
}

}  // namespace OpenActivityTopTitle

OpenActivityLevyInMessView::OpenActivityLevyInMessView(const ViewContext& context)
    : AwardRowPage(context, layout::PayMobilization::FILENAME, levyRules()) {
    // Of the banner's pay parts only the button stays, with a text of its own.
    _page.wtBanner.wtPay->setVisible(false);
    _page.wtBanner.labBanner->setVisible(false);
    _page.wtBanner.btnPay->setText("前往提升");
}

void OpenActivityLevyInMessView::addAllGlobalEventHandler() {
    // Fresh data redraws the title as well as the rows. After a claim the rows are enough, since
    // the title depends only on the open day and the config.
    addGlobalEventHandler<Event::OpenActivityLevyInMessDataInit>([this] {
        drawTop();
        rebuild();
    });
    addGlobalEventHandler<Event::OpenActivityLevyInMessAfterGetAward>(&OpenActivityLevyInMessView::rebuild);
}

void OpenActivityLevyInMessView::onActivate() {
    drawTop();
}

void OpenActivityLevyInMessView::drawTop() {
    const int day = today();
    // The test keeps the config from being asked for a day past the last one. On day 7 next is
    // null and the empty string wipes the title left from day 6.
    const auto next = day < TotalActivityDays ? LevyInMessRecord::getLIMConfig(day + 1) : nullptr;
    _page.wtBanner.rlTopTitle->setText(next ? OpenActivityTopTitle::of(day, next->activity_desc_id) : std::string{});
}

OpenActivitySevenDaysView::OpenActivitySevenDaysView(const ViewContext& context)
    : AwardRowPage(context, layout::PayTarget::FILENAME, targetRules()) {
    _page.wtBanner.wtPay->setVisible(false);
    _page.wtBanner.labBanner->setVisible(false);
    _page.wtBanner.btnPay->setText("前往完成");
}

void OpenActivitySevenDaysView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::OpenActivitySevenDaysTargetDataInit>([this] {
        drawTop();
        rebuild();
    });
    addGlobalEventHandler<Event::OpenActivitySevenDaysTargetAfterGetAward>(&OpenActivitySevenDaysView::rebuild);
}

void OpenActivitySevenDaysView::onActivate() {
    drawTop();
}

void OpenActivitySevenDaysView::drawTop() {
    const int day = today();
    // dayEntry does the range check here: on day 7 it is asked for day 8 and gives null. On day 0
    // it does find day 1, but the title still comes out empty because of() refuses days below 1.
    const auto next = dayEntry(TARGET_DAYS, day + 1);
    _page.wtBanner.rlTopTitle->setText(next ? OpenActivityTopTitle::of(day, next->text) : std::string{});
}

OpenActivityXFFeedbackView::OpenActivityXFFeedbackView(const ViewContext& context)
    : AwardRowPage(context, layout::MindSkillReward::FILENAME, skillRules()) {
    // The flag lives in the model, not in the view, so an earlier window may have left it cleared.
    // Setting it here makes needsRebuild answer yes for the new one.
    targetPagesModel().xfFeedback().setXFFBNeedRefresh();
    _page.wtBanner.wtPay->setVisible(false);
    _page.wtBanner.labBanner->setVisible(false);
    // The rules of this page give no extraButton, so the banner's button has nothing to lead to
    // and is hidden.
    _page.wtBanner.btnPay->setVisible(false);
}

void OpenActivityXFFeedbackView::bindAllEvents() {
    // The base page's own bindings must still be made; this override only adds the rule button to
    // them.
    AwardRowPage::bindAllEvents();
    bindEvent(_ui.btnRule, [this] {
        TipController::get().showHelp(lang(text::SkillFeedbackRule), _ui.btnRule->getScreenCenter(),
                                      lang(text::HelpTitle));
    });
}

// The frame goes once the server lists no row.
void OpenActivityXFFeedbackView::addAllGlobalEventHandler() {
    const auto refresh = [this] {
        // Closing returns at once, so the rows are not rebuilt for a frame that is going away.
        if (!targetPagesModel().xfFeedback().hasRows()) return game().ui().close("OpenActivityXFFBView");
        rebuild();
    };
    addGlobalEventHandler<Event::OpenActivityXFFeedbackDataInit>(refresh);
    addGlobalEventHandler<Event::OpenActivityXFFeedbackAfterGetAward>([this] {
        rebuild();
        // The rows have just been rebuilt from the model. If the flag stayed set, needsRebuild
        // would ask for the same work again.
        targetPagesModel().xfFeedback().setXFFBAlreadyRefresh();
    });
}

void OpenActivityXFFeedbackView::onActivate() {
    // Activation draws nothing itself; it only raises the flag and leaves the rebuild to the
    // needsRebuild rule.
    targetPagesModel().xfFeedback().setXFFBNeedRefresh();
}
