/*
 * Tells each arena fight as a sentence beside a win or loss stamp and a replay button. Opening the
 * window and the record event both end in showList, which sizes the list; the line handler then
 * fetches its record from the model by index, as the view keeps no copy. The sentence itself comes
 * from describe, which takes the server time as an argument.
 */
#include "zelgame/petPVP/view/PetPVPRecordView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/Time.h"
#include "platform/ui/Events.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/PetPVPProtocol.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/PetPVPEvents.h"
#include "zelgame/petPVP/model/PetPVPModel.h"

namespace {

constexpr int CHALLENGED = 1;
constexpr int WON = 1;
constexpr int WIN_STAMP = 1;
constexpr int LOSS_STAMP = 0;

std::string highlighted(const std::string& name) {
    return Color::getOrangeTxt("【" + zel::escapeMarkup(name) + "】");
}

// The sign comes from the result and not from the record, where rank_change is a plain distance. A
// lost fight with rank_change 3 and new_rank 8 gives -3 and reads "降至8"; a distance of 0 reads as
// unchanged whoever won, with org_rank.
std::string rankChangeOf(const PetPVPRecord& record) {
    const int change = record.result == WON ? record.rank_change : -record.rank_change;
    if (change > 0) return "升至" + Color::getOrangeTxt(std::to_string(record.new_rank));
    if (change == 0) return "仍为" + Color::getOrangeTxt(std::to_string(record.org_rank));
    return "降至" + Color::getOrangeTxt(std::to_string(record.new_rank));
}

// While the model has no records yet, an empty list stands in. It is static because a reference is
// returned and must outlive the call.
const std::vector<PetPVPRecord>& recordsHeld() {
    static const std::vector<PetPVPRecord> none;
    const auto& records = PetPVPController::getModel().getRecords();
    return records ? *records : none;
}

}  // namespace

std::string PetPVPRecordView::describe(const PetPVPRecord& record, double serverTime) {
    const bool challenged = record.type == CHALLENGED;
    std::string line = Time::getTimePassDesc(static_cast<double>(record.time), serverTime) + "，";
    line += challenged ? "您挑战了" + highlighted(record.name) + "，" : highlighted(record.name) + "挑战了您，";
    // The result is told from the player's side, the sentence from the challenger's. If another
    // player attacked and the player lost, both sides of the comparison are false, so the
    // challenge counts as a success.
    const bool succeeded = challenged == (record.result == WON);
    line += std::string("挑战") + (succeeded ? "成功" : "失败") + "，";
    return line + "您的排名" + rankChangeOf(record) + "。";
}

void PetPVPRecordView::bindAllEvents() {
    bindEvent(_ui.gdRecord, zel::ItemAdd, &PetPVPRecordView::onLineAdd);
}

void PetPVPRecordView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePetPVPRecord>(&PetPVPRecordView::showList);
}

void PetPVPRecordView::active() {
    _ui.labNoRecord->setVisible(false);
    showList();
}

void PetPVPRecordView::showList() {
    const auto& records = recordsHeld();
    _ui.labNoRecord->setVisible(records.empty());
    _ui.gdRecord->reset(static_cast<int>(records.size()));
}

void PetPVPRecordView::onLineAdd(const zel::ItemEvent& event) {
    const layout::PetChallengeLog::RecordLine line{event.item};
    const PetPVPRecord& record = recordsHeld().at(event.index);
    line.imgBg->setVisible(event.index % 2 == 1);
    line.imgResult->setState(record.result == WON ? WIN_STAMP : LOSS_STAMP);
    line.labText->setText(describe(record, static_cast<double>(GameData::get().getServerTime())));
    bindEvent(line.btnReplay, [this, reportId = record.report_id] {
        PetController::get().sendLookPetBattleReport(reportId);
        close();
    });
}
