/*
 * Shows the stored applicants as rows with accept and refuse buttons. The list is copied from the
 * team store when the window opens and again on each UpdateTeamApplyList, and the rows are built
 * from that copy. Answers go to the server through TeamController; the single buttons don't touch
 * the rows, which change when the next list update comes.
 */
#include "zelgame/team/view/TeamApplyUI.h"

#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/common.h"
#include "texts/team.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/topics/TeamTips.h"
#include "zelgame/team/view/TeamLooks.h"
#include "zelgame/tip/TipController.h"

using TeamTips::tell;

namespace {

using ApplyRow = layout::TeamPopup::ApplyPart::ApplyItem;

}  // namespace

void TeamApplyUI::bindAllEvents() {
    bindEvent(_ui.applyPart.closeBtn, [this] { close(); });
    bindEvent(_ui.applyPart.refuseAllBtn, &TeamApplyUI::onRefuseAll);
    bindEvent(_ui.applyPart.lvApply, zel::ItemAdd, &TeamApplyUI::onRowAdd);
}

void TeamApplyUI::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateTeamApplyList>(&TeamApplyUI::showList);
}

void TeamApplyUI::active() {
    setTitle(lang(text::TeamApplicationsTitle));
    // The layout holds an invitation part as well, so one part is shown and the other hidden.
    _ui.applyPart->setVisible(true);
    _ui.invitePart->setVisible(false);
    showList();
}

void TeamApplyUI::showList() {
    // The copy is replaced before reset(), because onRowAdd() indexes into it for the rows the
    // list then builds.
    _applicants = TeamController::getModel().applicants.list();
    _ui.applyPart.lvApply->reset(static_cast<int>(_applicants.size()));
}

void TeamApplyUI::onRowAdd(const zel::ItemEvent& event) {
    // The handlers below capture this shared pointer by value. They keep their applicant alive and
    // correct even when a later update replaces the list; an index could by then point to somebody
    // else.
    const Shared<TeamMemberVo> applicant = _applicants.at(static_cast<std::size_t>(event.index));
    const ApplyRow row{event.item};
    row.playerName->setText(applicant->name);
    TeamLooks::showVipBeside(row.vipIcon, applicant->vip);
    WidgetMarks::setAvatar(row.avatarIcon, applicant->avatar_id);
    row.labLevel->setText(lang(text::LevelN, applicant->level));
    bindEvent(row.acceptBtn, [applicant] {
        // A full team is answered with a message, and the application stays open.
        if (TeamController::getModel().checkTeamFull()) return tell(lang(text::TeamIsFull));
        TeamController::get().reqTeamAgreeApply(applicant->id);
    });
    bindEvent(row.refuseBtn, [applicant] { TeamController::get().reqTeamRefuseApply({applicant->id}); });
    bindEvent(row.avatarIcon, [applicant] {
        using enum PlayerBtnFunction;
        FriendController::get().ShowFriendOperationView(
            {.playerId = applicant->id,
             .playerName = applicant->name,
             .playerLv = applicant->level,
             .headIcon = applicant->avatar_id,
             .btnList = {CheckInfo, CopyName, AddFriend, FriendDel, PrivateChat, InviteGuild}});
    });
}

void TeamApplyUI::onRefuseAll() {
    // With nobody to refuse, the window closes without a message or a request.
    if (_applicants.empty()) return close();
    tell(lang(text::AllApplicationsRefused));
    // The ids are gathered so that one request refuses everybody on show; applicants who arrive
    // after the last update aren't among them.
    std::vector<std::string> ids;
    for (const auto& applicant : _applicants) ids.push_back(applicant->id);
    TeamController::get().reqTeamRefuseApply(ids);
    close();
}
