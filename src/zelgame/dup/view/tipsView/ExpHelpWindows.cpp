/*
 * Runs the windows through which players ask for, refuse and answer help in the exp dungeon, and
 * the one that shows a wave's award. They read their state from the exp dungeon's record and send
 * requests through help(). The list window asks for its players whenever it shows and fills its
 * rows when the update event brings them. Its tick follows the record and is redrawn by an event,
 * not by the press itself. The record may be absent, so each reader checks it first.
 */
#include "zelgame/dup/view/tipsView/ExpHelpWindows.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/award.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/dup/model/vo/DupTraceVo.h"
#include "zelgame/dup/topics/DupExpDungeon.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

using Player = layout::ExpdupHelp::Panel::ConPlayer;
// The values of DupAwardViewData::viewType.
enum AwardViewType : int { Receive = 1, Preview = 2 };
constexpr int AGREE = 1, REFUSE = 0;

// Null while the model has no exp record; callers fall back to 0, an empty list or no action.
Ptr<DupExpVo> expRecord() {
    return DupMainController::getModel().getDupVoAs<DupExpVo>(DupDefine::ExpType);
}

DupExpDungeon& help() {
    return DupExpDungeon::get();
}

// The rewards of an award row, or none when the id has no row.
std::vector<RewardRecord> helpAwardRow(int awardId) {
    const auto award = ConfigManager::getAwardInfo(awardId);
    return award ? award->index : std::vector<RewardRecord>{};
}

std::vector<RewardRecord> helpAwards() {
    const auto exp = expRecord();
    return exp ? helpAwardRow(exp->getHelpAwardId()) : std::vector<RewardRecord>{};
}

}  // namespace

void DupExpHelpView::bindAllEvents() {
    bindEvent(_ui.panel.pgPlayerList, zel::ItemAdd, &DupExpHelpView::onPlayerAdd);
    bindEvent(_ui.panel.imgTickNor, &DupExpHelpView::onTick);
    bindEvent(_ui.panel.btnRefresh, [] { help().requestDupExpHelpInfo(); });
    bindEvent(_ui.panel.btnClose, &DupExpHelpView::onCloseAsked);
}

void DupExpHelpView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&DupExpHelpView::onList);
    addGlobalEventHandler<Event::UpdateExpHlepShield>(&DupExpHelpView::showTick);
    addGlobalEventHandler(&DupExpHelpView::onMapChange);
}

// The asked mark starts afresh with each opening, so closing asks for confirmation only if
// somebody was asked since then.
void DupExpHelpView::active() {
    _hasAsked = false;
    showTick();
}

void DupExpHelpView::onShow() {
    View::onShow();
    // Sent on each showing, also after the window was merely hidden; the rows arrive later through
    // onList.
    help().requestDupExpHelpInfo();
}

void DupExpHelpView::showTick() {
    const auto exp = expRecord();
    _ui.panel.imgTickNor.imgTickSel->setVisible(exp && exp->getIsCancle());
}

void DupExpHelpView::onList(const Event::UpdateDupExpHelpView& update) {
    // An empty answer leaves the rows shown before; with none yet the window says that nobody can be asked.
    if (!update.succorList.empty()) _succorList = update.succorList;
    _ui.panel.labNoPlayer->setVisible(_succorList.empty());
    _ui.panel.pgPlayerList->setVisible(!_succorList.empty());
    // Rows are rebuilt only for a new list, so after an empty answer the buttons of players
    // already asked keep their changed text.
    if (!update.succorList.empty()) _ui.panel.pgPlayerList->reset(std::ssize(_succorList));
}

void DupExpHelpView::onPlayerAdd(const zel::ItemEvent& event) {
    const Player row{event.item};
    const auto player = findNth(_succorList, event.index + 1);
    if (!player) return;
    row.lblName->setText(player->player_name);
    // A type without a known relation leaves the text blank instead of keeping the one from the
    // row's earlier use.
    const auto relation = DupDefine::SuccorRelation(player->type);
    row.lblRelation->setText(relation ? lang(*relation) : std::string());
    row.lblLv->setText(lang(text::LevelN, player->level));
    row.lblFight->setText(player->fight);
    // Without a mark the mark keeps its place, so the columns stay in line, and the name moves into half of it.
    const bool hasVip = player->vip_lv > 0;
    row.vipNode->setVisible(hasVip);
    row.lblName->setOffset({hasVip ? 0.F : -row.vipNode->getWidth() / 2, 0});
    row.vipNode.vipLv->setText(fmt::format("V{}", player->vip_lv));
    row.btnHelp->setText(lang(text::AskForHelp));
    // The handlers keep their own copy, because onList may replace the list that `player` points
    // into before a button is pressed.
    const DupSuccorRecord asked = *player;
    bindEvent(row.btnHelp, [this, asked, button = row.btnHelp] {
        // The record is read at the press, not when the row was made, so the request carries the
        // wave that is next at that moment.
        const auto exp = expRecord();
        help().requestDupHelpApply(asked.player_id, exp ? exp->getDupId(1) : 0, exp ? exp->getNextWaveId() : 0);
        button->setText(lang(text::HelpAsked));
        _hasAsked = true;
    });
    bindEvent(row.btnInfo, [asked] {
        FriendController::get().openChatView(
            {.friendId = std::to_string(asked.player_id), .friendName = asked.player_name});
    });
}

// A set tick is cleared at once. To set it, the player first gets the question window if help is
// still left for them, and otherwise the request goes out directly. The picture changes when the
// shield event calls showTick.
void DupExpHelpView::onTick() {
    const auto exp = expRecord();
    if (!exp) return;
    if (exp->getIsCancle()) return help().requestDupHelpCanel(false);
    if (exp->getHelpRemainTime() > 0) return help().openShieldDupHelpApplyUI();
    help().requestDupHelpCanel(true);
}

void DupExpHelpView::onCloseAsked() {
    if (!_hasAsked) return close();
    // Requests already sent are withdrawn only once the player confirms; the window stays open
    // until then.
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::HelpWithdrawAsk),
                                     {whileOpen(), [this] {
                                          help().requestCancelDupHelp();
                                          close();
                                      }});
}

void DupExpHelpView::onMapChange(const Event::MapChange& change) {
    // Entering a dungeon closes the window directly, without the question and without withdrawing
    // the requests.
    if (DupModel::checkEnterDup(change.oldMapType, change.mapType)) close();
}

void ShieldDupHelpApplyTip::bindAllEvents() {
    bindEvent(_ui.panel.btn_sure, [this] {
        // The refusal that onTick held back is sent here; cancelling sends nothing and leaves the
        // tick as it was.
        help().requestDupHelpCanel(true);
        close();
    });
    bindEvent(_ui.panel.btn_cancel, [this] { close(); });
}

void ShieldDupHelpApplyTip::active() {
    const auto& panel = _ui.panel;
    AwardCells::fill(
        {{.cell = panel.award1.bf}, {.cell = panel.award2.bf}, {.cell = panel.award3.bf}, {.cell = panel.award4.bf}},
        helpAwards());
}

void DupAgreeExpHelpView::bindAllEvents() {
    bindEvent(_ui.panel.btnOk, [this] { answer(AGREE); });
    bindEvent(_ui.panel.btnCancel, [this] { answer(REFUSE); });
}

void DupAgreeExpHelpView::active() {
    const auto exp = expRecord();
    // Kept for answer(), so the reply goes to the player whose name is shown even if the record
    // has taken another request since.
    _applicant = exp ? exp->getApplyHelpPlayer() : std::nullopt;
    // The name is chosen by a player and goes into rich text, where unescaped markup characters
    // would be read as tags.
    const std::string name = _applicant ? zel::escapeMarkup(_applicant->player_name) : std::string();
    const std::string where = lang(text::ExpDungeonName) + lang(text::ExpWaveN, _applicant ? _applicant->midx : 0);
    _ui.panel.playerInfo->setText(lang(text::HelpApplicantAsks, name, where));
    const auto& panel = _ui.panel;
    AwardCells::fill({{.cell = panel.award1}, {.cell = panel.award2}, {.cell = panel.award3}, {.cell = panel.award4}},
                     helpAwards());
}

// Without an applicant nothing is sent, and the window just closes.
void DupAgreeExpHelpView::answer(int reply) {
    if (_applicant) help().requestDupHelpAgree(_applicant->player_id, reply);
    close();
}

void DupAwardView::bindAllEvents() {
    // Both pages share one handler, as they show the same rewards and onShow fills just one of
    // their lists.
    bindEvent(_ui.conReceive.pgAwardList, zel::ItemAdd, &DupAwardView::onAwardAdd);
    bindEvent(_ui.conPreview.pgAwardList, zel::ItemAdd, &DupAwardView::onAwardAdd);
    bindEvent(_ui.conReceive.btnReceive, [this] {
        // The request takes a list of waves; this window asks for its single one.
        help().requestReceiveDupAward({_data.waveId});
        close();
    });
}

// Only stores the data; onShow reads it to choose and fill the page.
void DupAwardView::active(const DupAwardViewData& data) {
    _data = data;
    _rewards = helpAwardRow(data.awardId);
}

void DupAwardView::onShow() {
    View::onShow();
    // Any type other than Receive counts as a preview, which has no button to receive with.
    const bool receives = _data.viewType == Receive;
    _ui.conReceive->setVisible(receives);
    _ui.conPreview->setVisible(!receives);
    const Ptr<zel::Widget> page = receives ? Ptr<zel::Widget>(_ui.conReceive) : Ptr<zel::Widget>(_ui.conPreview);
    // Without a given position the page stays where it already is.
    if (_data.viewPos) page->setPosition(_data.viewPos->x, _data.viewPos->y);
    auto& list = receives ? *_ui.conReceive.pgAwardList : *_ui.conPreview.pgAwardList;
    list.reset(std::ssize(_rewards));
}

void DupAwardView::onAwardAdd(const zel::ItemEvent& event) {
    const auto holder = event.item->getChild("awardItem");
    const auto reward = findNth(_rewards, event.index + 1);
    if (!holder) return;
    // Emptied before the reward is looked at, so a reused item doesn't keep its former icon, even
    // when no reward belongs to it.
    holder->destroyAllChildren();
    if (reward) PropItem::createRewardItem(holder, *reward);
}
