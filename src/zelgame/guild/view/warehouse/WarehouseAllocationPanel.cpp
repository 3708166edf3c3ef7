/*
 * Runs one allotment from opening to sending. open() copies the entry and takes the member list;
 * the position in that list is the one index shared by the rows, the WarehouseAllocation and its
 * assignments. The row buttons and the number pad ask the allocation for a change and hand the
 * resulting step to apply(), which tells a refusal and redraws the rows. Nothing is sent until
 * confirm(), which sends one request per assignment and closes the panel.
 */
#include "zelgame/guild/view/warehouse/WarehouseAllocationPanel.h"

#include "core/mvc/BaseView.h"
#include "core/utils/Lang.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/GuildSteppers.h"
#include "zelgame/tip/TipController.h"

WarehouseAllocationPanel::WarehouseAllocationPanel(BaseView& window, const Panel& ui,
                                                   std::function<void(bool isOpen)> onOpenChange)
    : _window(window), _ui(ui), _onOpenChange(std::move(onOpenChange)) {
    _ui.memberList->subscribeEvent(zel::ItemAdd, {this, &WarehouseAllocationPanel::onRowAdd});
    _ui.btn_sure->subscribeEvent(zel::Clicked, {this, [this] { confirm(); }});
    _ui.btn_cancel->subscribeEvent(zel::Clicked, {this, [this] { close(); }});
}

void WarehouseAllocationPanel::open(const GuildWarehouseEntry& entry) {
    _entry = entry;
    // Filled before the list is reset, because onRowAdd turns away every index beyond _members.
    _members = GuildController::getModel().getAvarableGuildMemberList();
    _allocation = WarehouseAllocation(entry.record.award.num, _members.size());
    _isOpen = true;
    _window.showPropPanel(_ui, {.color = UIDefine::UI_MASK_COLOR, .keep = true});
    _ui.memberList->reset(static_cast<int>(_members.size()));
    // Another allotment is read from the first member, not at the row the last one was left at.
    _ui.memberList->jumpToTop();
    // Told last, so that a listener asking isOpen() or allocation() meets the new state.
    _onOpenChange(true);
}

void WarehouseAllocationPanel::close() {
    // Stopped ahead of the test, so a hold ends even if the panel is already closed; a second
    // close() does not call back again.
    _repeater.stop();
    if (!_isOpen) return;
    _isOpen = false;
    _window.hidePropPanel(_ui);
    _onOpenChange(false);
}

void WarehouseAllocationPanel::onRowAdd(const zel::ItemEvent& event) {
    if (event.index < 0 || event.index >= static_cast<int>(_members.size())) return;
    const Row row{event.item};
    const auto index = static_cast<std::size_t>(event.index);
    // The list clears a row's bindings whenever it shows it again.
    row.wtChooseHook->subscribeEvent(zel::Clicked, {this, [this, index] { apply(_allocation.toggle(index)); }});
    row.chooseNumPanel.btnMax->subscribeEvent(zel::Clicked, {this, [this, index] { apply(_allocation.most(index)); }});
    row.chooseNumPanel.label_count->subscribeEvent(
        zel::Clicked, {this, [this, index, field = row.chooseNumPanel.label_count.get()] { openPad(index, field); }});
    const HoldRepeater::Options rhythm{.rhythm = GuildSteppers::rhythm};
    // The repeater gets back whether the step was accepted.
    _repeater.bind(row.chooseNumPanel.btn_add, [this, index](double) { return apply(_allocation.up(index)); }, rhythm);
    _repeater.bind(
        row.chooseNumPanel.btn_reduce, [this, index](double) { return apply(_allocation.down(index)); }, rhythm);
    drawRow(row, index);
}

void WarehouseAllocationPanel::drawRow(const Row& row, std::size_t index) {
    const GuildMemberVo& member = _members.at(index);
    const bool chosen = _allocation.isChosen(index);
    row.listBg->setVisible(index % 2 == 1);
    row.labName->setText(member.playerName);
    row.labLevel->setText(member.playerLevel);
    row.labContribution->setText(member.donateContribution);
    // The hook and the number take turns: a chosen row shows the hook and its count panel, any
    // other row the number alone.
    row.wtChooseHook.chooseHook->setVisible(chosen);
    row.wtChooseHook.number->setVisible(!chosen);
    row.chooseNumPanel->setVisible(chosen);
    row.chooseNumPanel.label_count->setText(_allocation.countOf(index));
}

void WarehouseAllocationPanel::redrawRows() {
    // Drawn in place: showing the rows again would end the hold of a stepper.
    for (const auto& [index, row] : _ui.memberList->getVisitItems()) drawRow(Row{row}, static_cast<std::size_t>(index));
}

// The rows are redrawn after a refusal too, so a number typed into a label gives way to the count
// the allocation holds.
bool WarehouseAllocationPanel::apply(Step step) {
    if (step.refusal) TipController::get().showMsgOnNode(lang(*step.refusal));
    redrawRows();
    return step.ok();
}

void WarehouseAllocationPanel::openPad(std::size_t index, Ptr<zel::Label> field) {
    // The pad writes into the row's own label, and typed() reads it from there. As apply() may
    // then rewrite the label, the pad is told to refresh its data. The upper limit is worked out
    // once, as the pad opens.
    TipController::get().showNumPad(field, {.onChange = {this,
                                                         [this, index, field] {
                                                             apply(_allocation.typed(index, field->getText()));
                                                             TipController::get().numPadRefreshData();
                                                         }},
                                            .min = 1,
                                            .max = _allocation.roomOf(index)});
}

void WarehouseAllocationPanel::confirm() {
    if (const auto refusal = _allocation.confirmRefusal()) {
        TipController::get().showMsgOnNode(lang(*refusal));
        return;
    }
    // Rows turn back into players through _members, which therefore must stay as open() left it.
    // Two assignments, row 0 with 2 and row 3 with 1, make two requests with the same entry id.
    for (const WarehouseAllocation::Assignment& assignment : _allocation.assignments()) {
        GuildController::get().sendGuildWarehouseAssign(_entry.record.id, assignment.count,
                                                        _members.at(assignment.row).playerId);
    }
    close();
}
