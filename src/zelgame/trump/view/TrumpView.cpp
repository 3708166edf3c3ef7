/*
 * Draws the treasure window from the model and turns its buttons into requests. Opening it draws
 * what the model already holds and asks the server for fresh data; each change the model announces
 * then runs refresh again. refresh covers the parts that can be drawn without a level row,
 * refreshTreasure those that need one, and onWayAdd fills a single cell of the way list.
 */
#include "zelgame/trump/view/TrumpView.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "params/trump.h"
#include "platform/base/Numbers.h"
#include "schema/trump.h"
#include "texts/trump.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/trump/TrumpController.h"
#include "zelgame/trump/TrumpEvents.h"
#include "zelgame/trump/model/TrumpModel.h"
#include "zelgame/trump/model/constData/TrumpDefine.h"

namespace {

constexpr float TRUMP_AWARD_SIZE = 56;

// Pairs the attributes of two levels by position, not by type, so both rows must list them in the
// same order. With 100 now and 130 at the next level, the line gets "100" and a gain of "30". The
// gain stays empty without a next row or when that row has fewer attributes. Positions count from
// 1, and no more than three lines come out.
std::vector<AttributeLine> trumpLines(const TrumpDataRow& row, Ptr<const TrumpDataRow> next) {
    std::vector<AttributeLine> lines;
    for (int position = 1; position <= std::min(TrumpDefine::AttrNum, countOf(row.attrs)); ++position) {
        const AttrEntry& attribute = nth(row.attrs, position);
        const auto coming = next ? findNth(next->attrs, position) : nullptr;
        lines.push_back({AttributeConsts::getAttrDes(attribute.type), std::to_string(attribute.value),
                         coming ? std::to_string(coming->value - attribute.value) : ""});
    }
    return lines;
}

}  // namespace

void TrumpView::bindAllEvents() {
    bindEvent(_ui.treasure.btnLvUp, &TrumpView::onLvUpClicked);
    bindEvent(_ui.btnDayAward, &TrumpView::onDayAwardClicked);
    bindEvent(_ui.ways, zel::ItemAdd, &TrumpView::onWayAdd);
}

void TrumpView::onCreate() {
    // The treasure guide: where the experience comes from, the level-up, and the close button once it has risen.
    using GuideDefine::GUIDE_ID::TRUMP_SPACE_GUIDE;
    // The look at the ways points at a plain widget over the list, which stays in view through the hole with the
    // rows that come after the window shows.
    followGuide(*this, _ui.waysGuide, {TRUMP_SPACE_GUIDE, 1}, {.hole = _ui.ways});
    followGuide(*this, _ui.treasure.btnLvUp, {TRUMP_SPACE_GUIDE, 2});
    followGuide(*this, getCloseButton(), {TRUMP_SPACE_GUIDE, 3});
}

void TrumpView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::TrumpEnterIconRed>(&TrumpView::refresh);
    // The level-up of the guide's third step has been answered: its last step follows.
    addGlobalEventHandler<Event::TrumpEnterIconRed>([] {
        if (GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::TRUMP_SPACE_GUIDE, 3))
            fireGlobalEvent(Event::GuideNextStep{});
    });
}

void TrumpView::active() {
    _ui.guideLight->setVisible(false);
    refresh();
    TrumpController::get().csTrumpInfo();
}

void TrumpView::refresh() {
    const TrumpModel& model = TrumpController::getModel();
    const auto& state = model.getState();
    const auto row = model.getLevelRow();
    _ui.treasure->setVisible(static_cast<bool>(row));
    // refreshTreasure reads the row without checking it, so it may run only when the level has
    // one. Before the server has told, the level is 0 and the treasure part stays hidden if the
    // table has no such row.
    if (row) refreshTreasure();

    _ui.labPower->setText(
        lang(text::TrumpPowerToday, state.power, ConfigManager::getSystemParam(param::TrumpDayAwardExp)));
    AwardCells::show(_ui.dayAwards, row ? row->day_awards : std::vector<RewardRecord>(), {.size = TRUMP_AWARD_SIZE});
    _ui.btnDayAward->setText(state.isGotWard ? "已领取" : "领取");
    _ui.btnDayAward->setGrayEnabled(!model.canGetDayAward());
    UIUtil::setRedDocVisible(_ui.btnDayAward, model.canGetDayAward());
    // The list is reset on every change because a cell's count and buy-back button are written
    // only in onWayAdd.
    _ui.ways->reset(countOf(conf(table::trump_retrieve)));
}

void TrumpView::refreshTreasure() {
    const TrumpModel& model = TrumpController::getModel();
    const auto& ui = _ui.treasure;
    const auto row = model.getLevelRow();
    const auto next = model.getNextLevelRow();
    // refresh runs after every change, so the effect is swapped only when it differs; otherwise
    // each gain of experience would remove and add it again. The exchange hands the old effect to
    // the removal and remembers the new one in the same step.
    if (row->effect != _shownEffect) {
        UIUtil::removeEffect(ui.model, std::exchange(_shownEffect, row->effect));
        UIUtil::addEffect(ui.model, row->effect);
    }
    ui.labName->setText(fmt::format("{} {}级", row->name, row->level));
    ui.labFight->setText(AttributeLines::fightText(model.getState().fight));
    // Both the bar and its text measure against the present level's need, so 1200 held with 1000
    // needed reads "1200/1000".
    ui.bar->setValue(static_cast<double>(model.getState().exp), static_cast<double>(row->exp));
    ui.bar.labExp->setText(fmt::format("{}/{}", model.getState().exp, row->exp));
    AttributeLines::show(ui.attributes, trumpLines(*row, next));
    // These are the awards of the level to be reached, so they come from the next row, and the
    // list is empty when there is none.
    AwardCells::show(ui.awards, next ? next->awards : std::vector<RewardRecord>(),
                     {.size = TRUMP_AWARD_SIZE, .most = TrumpDefine::LvUpAwardNum});
    ui.btnLvUp->setGrayEnabled(!model.canLevelUp());
    UIUtil::setRedDocVisible(ui.btnLvUp, model.canLevelUp());
}

void TrumpView::onWayAdd(const zel::ItemEvent& event) {
    const layout::Trump::Way cell{event.item};
    // The index counts from 0 in the table's own order. It fits because refresh sizes the list by
    // the same table.
    const TrumpRetrieveRow& row = *std::next(conf(table::trump_retrieve).begin(), event.index);
    const auto& state = TrumpController::getModel().getState();
    // A way without a record counts as not done: with 5 times allowed it reads "0/5".
    const auto done = findIn(state.ways, row.way);
    cell.labName->setText(row.name);
    cell.labCount->setText(fmt::format("{}/{}", done ? *done : 0, row.times));
    cell.labExp->setText(lang(text::TrumpWayExp, row.exp));
    cell.btnRetrieve->setVisible(state.retrieveWays.contains(row.way));
    bindEvent(cell.btnGo, [way = row.way] { TrumpDefine::TurnToFunc(way); });
    // The click only asks; the request leaves from the confirmation's callback and carries just
    // the way's number, not the price. The way's button goes once the reply has removed it from
    // retrieveWays. The row is captured by reference, so it must outlive the cell's handler.
    bindEvent(cell.btnRetrieve, [this, &row] {
        TipController::get().showConfirm(
            "提示", lang(text::TrumpRetrieveAsk, row.copper, row.name),
            {whileOpen(), [way = row.way] { TrumpController::get().csTrumpGetRetrieve(way); }});
    });
}

void TrumpView::onLvUpClicked() {
    const TrumpModel& model = TrumpController::getModel();
    // The check is made here as well as in the button's look, since the guide also calls this
    // through the controller. A refusal names its reason: too little experience if there is a next
    // level, otherwise the highest level.
    if (model.canLevelUp()) return TrumpController::get().csTrumpUpgrade();
    TipController::get().showMsgOnNode(lang(model.getNextLevelRow() ? text::TrumpExpShort : text::TrumpAtHighestLevel));
}

void TrumpView::onDayAwardClicked() {
    const TrumpModel& model = TrumpController::getModel();
    if (model.canGetDayAward()) return TrumpController::get().csTrumpGetDayAward();
    // With the award not yet taken, the refusal can only mean that today's power is below the
    // threshold, for example 80 of 100. A click after the award was taken stays silent.
    if (!model.getState().isGotWard) TipController::get().showMsgOnNode(lang(text::TrumpExpShort));
}
