/*
 * Fills two windows that compare a fame title with the next one. Both pass their record to
 * showFameTitles, which draws the current title and, if there is a next one, its values and the
 * rises. The first window adds the fight value needed for the rise; the second runs a countdown
 * that closes it.
 */
#include "zelgame/character/view/FameViews.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "schema/title.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

/// A player without a title has no row, and so no attributes.
Ptr<const AttrEntry> fameAttribute(int titleId, int position) {
    const auto row = conf(table::suffix_title).find(titleId);
    return row ? findNth(row->attr, position) : nullptr;
}

void showCurrentFame(const layout::JinghoFameTitles& ui, const FameRecord& fame) {
    ui.imgCurFameTitle->setPictureName(UIUtil::getFameTitleIcon(fame.curId));
    ui.blblCurFight->setText(fmt::format("战斗力：{}", fame.curFight));
    // Positions count from 1 and advance with each label. Labels beyond the title's attributes are
    // hidden.
    for (int position = 1; const auto& label : ui.rlblCurAttr) {
        const auto attribute = fameAttribute(fame.curId, position++);
        label->setVisible(static_cast<bool>(attribute));
        if (!attribute) continue;
        label->setText(fmt::format("<font color='#eacfaf'>{}：</font><font color='#ffffff'>{}</font>",
                                   AttributeConsts::getAttrDes(attribute->type), attribute->value));
    }
}

void showFameTitles(const layout::JinghoFameTitles& ui, const FameRecord& fame) {
    showCurrentFame(ui, fame);
    ui.next->setVisible(fame.nextId > 0);
    // A nextId of 0 or less means there is no higher title, so the whole block is hidden and left
    // unfilled.
    if (fame.nextId <= 0) return;
    ui.next.imgNextFameTitle->setPictureName(UIUtil::getFameTitleIcon(fame.nextId));
    ui.next.blblNextFight->setText(fame.nextFight);
    ui.next.rlblUpFight->setText(fame.nextFight - fame.curFight);
    for (int position = 1; const auto& line : ui.next.line) {
        const auto current = fameAttribute(fame.curId, position);
        // Raised only in this second lookup, so both titles are read at the same position.
        const auto next = fameAttribute(fame.nextId, position++);
        line->setVisible(static_cast<bool>(next));
        if (!next) continue;
        line.rlblNextAttr->setText(next->value);
        // An attribute the current title lacks counts as 0, so a next value of 80 shows a rise of
        // 80.
        line.rlblUpAttr->setText(next->value - (current ? current->value : 0));
    }
}

}  // namespace

void FameCheckTipsView::active(const FameRecord& fame) {
    showFameTitles(_ui.titles, fame);
    // State 0 goes with a title still to reach, state 1 with the last one.
    _ui.stateWidget->setState(fame.nextId > 0 ? 0 : 1);
    _ui.stateWidget.rlblNeedFight->setVisible(fame.needFight > 0);
    _ui.stateWidget.rlblNeedFight->setText(
        fmt::format("<font align='center'>提升要求：战斗力{}</font>", fame.needFight));
}

void FameFinishTaskView::bindAllEvents() {
    bindEvent(_ui.btnCertain, &FameFinishTaskView::close);
}

void FameFinishTaskView::active(const FameRecord& fame) {
    constexpr int SECONDS_SHOWN = 30;
    showFameTitles(_ui.titles, fame);
    // Closes the window when the time runs out; deactive stops the countdown if the window goes
    // earlier.
    _countdown.start(
        SECONDS_SHOWN, [this](std::int64_t left) { _ui.lblTime->setText(fmt::format("{}秒后自动关闭", left)); },
        [this] { close(); });
}
