/*
 * Drives three windows around applying for a warehouse item. The member's form keeps the chosen
 * entry, passes changes of count and reason through their rules, and sends the application on
 * confirming. The two lists copy their records from the guild model, reset their grid to the size
 * of the copy and fill a row whenever the grid adds one; a change event makes them copy and reset
 * again. Answering an application only sends its id: the officers' list stays as drawn until that
 * event or the next opening.
 */
#include "zelgame/guild/view/warehouse/WarehouseApplyViews.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/guild.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/vo/GuildAward.h"
#include "zelgame/guild/view/GuildSteppers.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr float HALF_SIZE = 0.5F;
// Shown to the officers in place of an empty reason; the application itself carries the empty
// text.
constexpr const char* NO_REASON = "无";
// Compared with the state of a member's own application; a value outside these three shows none of
// the outcome images.
enum ApplyState { WAITING = 0, GRANTED = 1, REFUSED = 2 };

GuildModel& applyModel() {
    return GuildController::getModel();
}

// Does nothing without a text, so callers can hand over a step's refusal untested.
void showTip(std::optional<int> textId) {
    if (textId) TipController::get().showMsgOnNode(lang(*textId));
}

/// The item's cell, name and count of a row of either list.
template <class Row>
void showAppliedItem(const Row& row, const GuildAwardRecord& award) {
    const Item item = makeGuildAwardItem(award);
    row.labCount->setText("×" + std::to_string(award.num));
    // Without an item the cell and the name are emptied, so that a row does not keep those of an
    // item it showed before. The count stays, since it comes from the record.
    if (!item) {
        PropItem::clear(row.itemCell);
        row.labItemName->setText("");
        return;
    }
    PropItem::createItem(row.itemCell, item, {.scale = HALF_SIZE});
    row.labItemName->setText(item->getName());
    UIUtil::setNameColorByStep(row.labItemName, item->getDefaultcolor(), NameColors::ExceptBag);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// The application.

void GuildWareHouseApply::bindAllEvents() {
    bindEvent(_ui.btn_close, &GuildWareHouseApply::close);
    bindEvent(_ui.btn_cancel, &GuildWareHouseApply::close);
    bindEvent(_ui.btn_sure, &GuildWareHouseApply::confirm);
    bindEvent(_ui.btn_addmax, [this] { apply(_count.most()); });
    bindEvent(_ui.label_count, &GuildWareHouseApply::openPad);
    bindEvent(_ui.txt_reason, zel::TextChanged, &GuildWareHouseApply::onReasonChanged);
    const HoldRepeater::Options rhythm{.rhythm = GuildSteppers::rhythm};
    // The repeater gets back whether the count accepted the step, as apply() returns it.
    _repeater.bind(_ui.btn_add, [this](double) { return apply(_count.up()); }, rhythm);
    _repeater.bind(_ui.btn_reduce, [this](double) { return apply(_count.down()); }, rhythm);
}

void GuildWareHouseApply::active(const GuildWarehouseEntry& entry) {
    _entry = entry;
    _count = WarehouseApplyCount(entry.record.award.num);
    // Cleared ahead of the field, so that a change reported by setText("") would be compared with
    // an empty reason and not with the one of the previous entry.
    _reason.clear();
    _ui.txt_reason->setText("");
    drawReasonLeft(WarehouseApplyCount::REASON_MAX_CHARACTERS);
    const Item item = makeGuildAwardItem(entry.record.award);
    if (item) {
        PropItem::createItem(_ui.goodsicon, item, {.notTips = true});
        _ui.labName->setText(item->getName());
        UIUtil::setNameColorByStep(_ui.labName, item->getDefaultcolor());
    }
    _ui.labHeld->setText(lang(text::WarehouseHeldCount, entry.record.award.num));
    // An empty step draws the starting count the same way as later ones.
    apply({});
}

bool GuildWareHouseApply::apply(WarehouseApplyCount::Step step) {
    showTip(step.refusal);
    // Written after a refusal as well, which replaces a typed number by the count really held.
    _ui.label_count->setText(_count.count());
    return step.ok();
}

void GuildWareHouseApply::openPad() {
    const Ptr<zel::Label> field = _ui.label_count.get();
    // The pad edits the count label itself, so the handler reads the typed text from there, lets
    // apply() correct the label, and then has the pad take up the result. Its range runs from 1 to
    // the number held in the warehouse entry.
    TipController::get().showNumPad(field, {.onChange = {this,
                                                         [this, field] {
                                                             apply(_count.typed(field->getText()));
                                                             TipController::get().numPadRefreshData();
                                                         }},
                                            .min = 1,
                                            .max = _count.held()});
}

void GuildWareHouseApply::onReasonChanged() {
    // The edit is judged against the last accepted text. _reason is set before the field is
    // written back, so a change reported by that write would find both texts equal. An accepted
    // edit leaves the field alone.
    const ReasonEdit edit = editReason(_reason, _ui.txt_reason->getText());
    _reason = edit.accepted;
    if (edit.refusal) _ui.txt_reason->setText(_reason);
    showTip(edit.refusal);
    drawReasonLeft(edit.charactersLeft);
}

void GuildWareHouseApply::drawReasonLeft(int left) {
    _ui.labReasonLeft->setText(lang(text::WarehouseReasonLeft, left));
}

void GuildWareHouseApply::confirm() {
    // Sends the count and reason kept here, which have been through their rules, and not what the
    // widgets show. The window closes without waiting for an answer.
    GuildController::get().sendGuildWarehouseApply(_entry.record.id, _count.count(), _reason);
    close();
}

// ---------------------------------------------------------------------------------------------------------------------
// The officers' list.

void GuildWareHouseApplyList::bindAllEvents() {
    bindEvent(_ui.btn_close, &GuildWareHouseApplyList::close);
    bindEvent(_ui.pgv_applyList, zel::ItemAdd, &GuildWareHouseApplyList::onRowAdd);
    bindEvent(_ui.btn_agreeAll, [this] { answerAll(true); });
    bindEvent(_ui.btn_refuseAll, [this] { answerAll(false); });
}

void GuildWareHouseApplyList::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::GuildWareHouseApplyListChange>(&GuildWareHouseApplyList::redraw);
}

void GuildWareHouseApplyList::active() {
    redraw();
}

void GuildWareHouseApplyList::redraw() {
    // Copied before the reset, as the rows look their records up by index. Between two redraws the
    // rows keep to this copy, whatever the model receives.
    _applies = applyModel().getGuildWareHouseApplyList();
    _ui.wtEmpty->setVisible(_applies.empty());
    _ui.pgv_applyList->reset(static_cast<int>(_applies.size()));
}

void GuildWareHouseApplyList::onRowAdd(const zel::ItemEvent& event) {
    // Tested while still signed: cast to std::size_t, a negative index would become a huge one.
    if (event.index < 0 || event.index >= static_cast<int>(_applies.size())) return;
    const layout::GuildWarehouseApplylist::ApplyItem row{event.item};
    const GuildWarehouseApplyRecord& apply = _applies[static_cast<std::size_t>(event.index)];
    row.listBg->setVisible(event.index % 2 == 1);
    showAppliedItem(row, apply.item_list.award);
    row.labPlayer->setText(apply.name);
    row.labReason->setText(apply.reason.empty() ? NO_REASON : apply.reason);
    // The id is captured by value, because apply refers into _applies, which the next redraw
    // replaces while the button may still exist.
    bindEvent(row.btn_agree, [id = apply.apply_id] { GuildController::get().sendGuildWarehouseApplyAgree(id); });
    bindEvent(row.btn_refuse, [id = apply.apply_id] { GuildController::get().sendGuildWarehouseApplyRefuse(id); });
}

void GuildWareHouseApplyList::answerAll(bool agree) {
    // With nothing waiting, the officer gets a tip and no request goes out.
    if (_applies.empty()) {
        TipController::get().showMsgOnNode(lang(text::WarehouseNoApplications));
        return;
    }
    // In place of one application's id, 0 stands for all of them, so a single request answers the
    // whole list.
    constexpr std::int64_t ALL = 0;
    if (agree) {
        GuildController::get().sendGuildWarehouseApplyAgree(ALL);
    } else {
        GuildController::get().sendGuildWarehouseApplyRefuse(ALL);
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// The member's own list.

void GuildMyWareHouseApply::bindAllEvents() {
    bindEvent(_ui.btn_close, &GuildMyWareHouseApply::close);
    bindEvent(_ui.btn_sure, &GuildMyWareHouseApply::close);
    bindEvent(_ui.pgv_applys, zel::ItemAdd, &GuildMyWareHouseApply::onRowAdd);
}

void GuildMyWareHouseApply::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::GuildWareHouseMyApplyChange>(&GuildMyWareHouseApply::redraw);
}

void GuildMyWareHouseApply::active() {
    redraw();
}

void GuildMyWareHouseApply::redraw() {
    // Taken afresh on opening and on each change event, ahead of the reset that makes the grid ask
    // for rows.
    _applies = applyModel().guildWareHouseMyApplyList;
    _ui.wtEmpty->setVisible(_applies.empty());
    _ui.pgv_applys->reset(static_cast<int>(_applies.size()));
}

void GuildMyWareHouseApply::onRowAdd(const zel::ItemEvent& event) {
    if (event.index < 0 || event.index >= static_cast<int>(_applies.size())) return;
    const layout::GuildWarehouseMyapply::ApplyItem row{event.item};
    const GuildWarehouseMyApplyRecord& apply = _applies[static_cast<std::size_t>(event.index)];
    row.listBg->setVisible(event.index % 2 == 1);
    row.labDate->setText(Time::timestampToDate(apply.time));
    // At most one of the three images is visible: state 1 shows imgAgree and hides the other two.
    row.imgWait->setVisible(apply.state == WAITING);
    row.imgAgree->setVisible(apply.state == GRANTED);
    row.imgRefuse->setVisible(apply.state == REFUSED);
    showAppliedItem(row, apply.item_list.award);
}
