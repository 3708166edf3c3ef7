/*
 * Draws a page of award rows from the functions that a feature hands over in its rules. Each
 * activation scrolls to the top, lets the subclass prepare, rebuilds the rows and starts the
 * countdown. Row and cell widgets are reused between rebuilds, so drawing must reset whatever an
 * earlier award may have left on them. Deactivation stops the countdown.
 */
#include "zelgame/common/AwardRowPage.h"

#include <algorithm>

#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Handle.h"
#include "texts/common.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"

namespace {

constexpr int CLAIMED_MARK = 0;
constexpr int BUTTON = 1;
constexpr int BUTTON_GROUP = 2;
/// A row's awards can be dragged only when they do not all fit.
constexpr int DRAGGABLE_AWARDS = 7;

}  // namespace

AwardRowFace claimFace(int state) {
    switch (state) {
        case AwardClaimState::CanGet: return {.label = lang(text::Claim), .glow = true};
        case AwardClaimState::AlreadyGot: return {.showsClaimedMark = true};
        // Grey is only a look here: `touchable` stays true, so a click on an unreached row still
        // runs the row's `onClick`.
        default: return {.grey = true, .label = lang(text::Claim)};
    }
}

AwardRowPage::AwardRowPage(const ViewContext& context, std::string_view layoutFile, AwardRowPageRules rules)
    : BaseView(context, layoutFile), _page(zel::needMember(getRootWidget(), "wtPage")), _rules(std::move(rules)) {
    // The list starts empty, so a `needsRebuild` rule must answer true at the first activation, or
    // no row appears.
    _page.lvList->clearItems();
}

void AwardRowPage::bindAllEvents() {
    bindEvent(_page.wtBanner.btnPay, [this] {
        if (_rules.extraButton) _rules.extraButton();
    });
}

void AwardRowPage::active(int /*tab*/) {
    _page.lvList->jumpToTop();
    // Runs before the rows are asked for, so a subclass can still change the state that they are
    // built from.
    onActivate();
    rebuild();
    showCountdown();
}

void AwardRowPage::deactive() {
    _countdown.stop();
}

void AwardRowPage::showCountdown() {
    // Both a missing rule and a rule that returns nothing mean no countdown; the text is then
    // cleared, as an earlier activation may have left one.
    const auto end = _rules.endTime ? _rules.endTime() : std::nullopt;
    if (!end) {
        _countdown.stop();
        _page.wtBanner.labTime->setText({});
        return;
    }
    _countdown.start(
        *end,
        [this](std::int64_t left) {
            // With a time-up handler the text stays as it was at the last tick, and the handler
            // decides what follows.
            if (left == 0 && _rules.onTimeUp) return;
            // The end is asked for again at each tick, so the text disappears as soon as the rule
            // no longer gives one. The rule cannot be empty here, since it gave the end above.
            const auto still = _rules.endTime();
            _page.wtBanner.labTime->setText(still ? AwardClaim::remainingTimeText(left) : std::string{});
        },
        [this] {
            if (_rules.onTimeUp) _rules.onTimeUp();
        },
        {.endTimeNow = _rules.endTime});
}

// Rows are reused in place; those past the new list go from the end.
void AwardRowPage::rebuild() {
    // Skips `afterRebuild` as well, so that hook runs only after rows have really been drawn.
    if (_rules.needsRebuild && !_rules.needsRebuild()) return;
    const std::vector<AwardRowLook> rows = _rules.rows();
    _page.lvList->setItemCount(countOf(rows));
    for (int at = 0; at < countOf(rows); ++at) {
        const layout::AwardRowPage::WtItem item{_page.lvList->getItem(at)};
        item->setName("item" + std::to_string(at + 1));
        drawRow(item, rows.at(static_cast<std::size_t>(at)));
    }
    if (_rules.afterRebuild) _rules.afterRebuild();
}

void AwardRowPage::drawRow(const layout::AwardRowPage::WtItem& item, const AwardRowLook& look) {
    item.rlDesc->setText(look.desc);
    const AwardRowFace& face = look.face;
    // A group look replaces the single button altogether: the claimed mark, label, grey and touch
    // of the face are then not used, only the glow.
    if (face.groupLook) {
        item.wt4->setState(BUTTON_GROUP);
        item.wt4.wtGroup.scGroup->setState(*face.groupLook);
        const auto& claim = item.wt4.wtGroup.scGroup.btnClaim;
        // A reused row may still glow for its former award. Removing first also keeps a second
        // rebuild from adding the effect on top of itself.
        WidgetEffects::removeEffect(claim, CLAIM_GLOW);
        if (face.glow) WidgetEffects::addEffect(claim, CLAIM_GLOW);
        // The handlers hold copies of the look's functions, because the looks die at the end of
        // `rebuild` while the buttons live on.
        bindEvent(claim, [click = look.onClick] { click(); });
        bindEvent(item.wt4.wtGroup.scGroup.btnGo, [go = look.onGo] {
            if (go) go();
        });
    } else {
        const auto& button = item.wt4.btnGet;
        item.wt4->setState(face.showsClaimedMark ? CLAIMED_MARK : BUTTON);
        WidgetEffects::removeEffect(button, CLAIM_GLOW);
        // Behind the claimed mark the button keeps its old label and grey; they are set again when
        // the row next shows the button.
        if (!face.showsClaimedMark) {
            button->setText(face.label);
            button->setGrayEnabled(face.grey);
            button->setEnabled(face.touchable);
            if (face.glow) WidgetEffects::addEffect(button, CLAIM_GLOW);
        }
        bindEvent(button, [click = look.onClick] {
            if (click) click();
        });
    }
    drawCells(item, look);
}

void AwardRowPage::drawCells(const layout::AwardRowPage::WtItem& item, const AwardRowLook& look) {
    // With a limit of 5, a row of 8 awards shows its first 5; without a limit it shows all 8.
    const int shown = std::min(_rules.maxCells.value_or(countOf(look.awards)), countOf(look.awards));
    const auto& strip = item.lvAwards;
    strip->setItemCount(shown);
    for (int at = 0; at < shown; ++at) {
        const layout::AwardRowPage::WtItem::WtAward cell{strip->getItem(at)};
        const RewardRecord& reward = look.awards.at(static_cast<std::size_t>(at));
        // A reused cell still holds the item of its former award, which would otherwise stay
        // beside the new one.
        cell.wtCell->removeAllChildren();
        PropItem::createItem(
            cell.wtCell,
            PropsController::createPropsVo(
                {.itemTid = reward.tid, .cnt = reward.num, .isBind = reward.bind, .expTime = reward.deadline}))
            .setAwardGetState(look.cellsGot);
        if (look.showsCheck) cell.imgCheck->setVisible(*look.showsCheck);
    }
    strip->jumpToTop();  // the start of a strip that runs across
    // Counts the cells shown, not the awards: 8 awards limited to 5 cells stay fixed, while 7 or
    // more shown cells can be dragged.
    const bool isDraggable = shown >= DRAGGABLE_AWARDS;
    strip->setScrollEnabled(isDraggable);
    strip->setScrollBarVisible(isDraggable);
}
