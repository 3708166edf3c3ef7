#include "zelgame/common/AwardRowPage.h"

#include "core/ui/WidgetEffects.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Handle.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"

namespace {

constexpr int CLAIMED_MARK = 0;
constexpr int BUTTON = 1;
constexpr int BUTTON_GROUP = 2;

}  // namespace

AwardRowPage::AwardRowPage(const ViewContext& context, std::string_view layoutFile, AwardRowPageRules rules)
    : BaseView(context, layoutFile), _page(zel::needMember(getRootWidget(), "wtPage")), _rules(std::move(rules)) {
    _page.lvList->clearItems();
}

void AwardRowPage::bindAllEvents() {
    bindEvent(_page.wtBanner.btnPay, [this] {
        if (_rules.extraButton) _rules.extraButton();
    });
}

void AwardRowPage::active(int /*tab*/) {
    _page.lvList->jumpToTop();
    onActivate();
    rebuild();
    showCountdown();
}

void AwardRowPage::deactive() {
    _countdown.stop();
}

void AwardRowPage::showCountdown() {
    const auto end = _rules.endTime ? _rules.endTime() : std::nullopt;
    if (!end) {
        _countdown.stop();
        _page.wtBanner.labTime->setText({});
        return;
    }
    _countdown.start(*end, [this](std::int64_t left) {
        const auto still = _rules.endTime();
        _page.wtBanner.labTime->setText(still ? AwardClaim::remainingTimeText(left) : std::string{});
    });
}

// Rows are reused in place; those past the new list go from the end.
void AwardRowPage::rebuild() {
    if (_rules.needsRebuild && !_rules.needsRebuild()) return;
    const std::vector<AwardRowLook> rows = _rules.rows();
    _page.lvList->setItemCount(countOf(rows));
    for (int at = 0; at < countOf(rows); ++at) {
        const layout::AwardRowPage::Item item{_page.lvList->getItem(at)};
        item->setName("item" + std::to_string(at + 1));
        drawRow(item, rows.at(static_cast<std::size_t>(at)));
    }
    if (_rules.afterRebuild) _rules.afterRebuild();
}

void AwardRowPage::drawRow(const layout::AwardRowPage::Item& item, const AwardRowLook& look) {
    item.rlDesc->setText(look.desc);
    const AwardRowFace& face = look.face;
    if (face.groupLook) {
        item.scBtn->setState(BUTTON_GROUP);
        item.scBtn.wtGroup.scGroup->setState(*face.groupLook);
        const auto& claim = item.scBtn.wtGroup.scGroup.btnClaim;
        WidgetEffects::removeEffect(claim, CLAIM_GLOW);
        if (face.glow) WidgetEffects::addEffect(claim, CLAIM_GLOW);
        bindEvent(claim, [click = look.onClick] { click(); });
        bindEvent(item.scBtn.wtGroup.scGroup.btnGo, [go = look.onGo] {
            if (go) go();
        });
    } else {
        const auto& button = item.scBtn.btnGet;
        item.scBtn->setState(face.showsClaimedMark ? CLAIMED_MARK : BUTTON);
        WidgetEffects::removeEffect(button, CLAIM_GLOW);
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

void AwardRowPage::drawCells(const layout::AwardRowPage::Item& item, const AwardRowLook& look) {
    const int shown = std::min(_rules.maxCells, static_cast<int>(item.wtAward.size()));
    for (int at = 0; at < static_cast<int>(item.wtAward.size()); ++at) {
        const auto& cell = item.wtAward.at(static_cast<std::size_t>(at));
        const bool used = at < shown && at < countOf(look.awards);
        cell->setVisible(used);
        if (!used) continue;
        const RewardRecord& reward = look.awards.at(static_cast<std::size_t>(at));
        cell.wtItem->removeAllChildren();
        PropItem::createItem(
            cell.wtItem,
            PropsController::createPropsVo(
                {.itemTid = reward.tid, .cnt = reward.num, .isBind = reward.bind, .expTime = reward.deadline}))
            .setAwardGetState(look.cellsGot);
        if (look.showsCheck) cell.imgCheck->setVisible(*look.showsCheck);
    }
}
