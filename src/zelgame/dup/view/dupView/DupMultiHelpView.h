// The multi-player room's invitations: on one page the player invites online friends or guild members who reach the
// dungeon's level into his room; on the other he answers the invitations he has received.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "layout/MultupledupInvite.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/dup/DupDefine.h"

namespace zel {
class Button;
class StatePicture;
struct ItemEvent;
}  // namespace zel

class DupMultiHelpView : public FrameMiddletabView<layout::MultupledupInvite> {
public:
    /// The kinds of people to invite.
    enum selecType : int { Guild = 1, Friends = 2 };

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(DupDefine::DupHelpViewType page, int dupId = 0);
    void onShow() override;
    void onHide() override;
    void deactive() override;
    bool isShowInviteView() const { return _showType == DupDefine::Invite; }

    void onInvite(std::int64_t playerId, Ptr<zel::Button> button);
    void onInviteOnekey();
    void removeOneApply(std::int64_t roomId);
    selecType getSelectType() const { return _selectType; }

private:
    /// Whom the invite page can ask.
    struct Candidate {
        std::int64_t id = 0;
        std::string name;
        int level = 0;
        int vip = 0;
        std::int64_t fight = 0;
    };
    /// Kept once made: one that has ended starts again at the player's next invitation.
    struct CoolDown {
        CoolDown(const Owner& holder, Ptr<zel::Button> invite) : button(invite), countdown(holder) {}
        Ptr<zel::Button> button;
        CountedCountdown countdown;
    };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void selectKind(selecType kind);
    void onSelectFriend() { selectKind(Friends); }
    void onSelectGuild() { selectKind(Guild); }
    void updateFriendList();
    void updateGuildList();
    void refreshInviteList();
    void checkInviteAll();
    void onCandidateAdd(const zel::ItemEvent& event);
    void updateAgreeView();
    void onInvitationAdd(const zel::ItemEvent& event);
    bool isCooling(std::int64_t playerId) const;
    void endCoolDown(std::int64_t playerId);
    void endCoolDowns();
    static void showVipBadge(Ptr<zel::StatePicture> badge, int vip);
    static void setInviteLabel(Ptr<zel::Button> button, const std::string& text);

    DupDefine::DupHelpViewType _showType = DupDefine::Invite;
    int _dupEnterLv = 0;
    selecType _selectType = Friends;
    std::vector<Candidate> _list;
    std::set<std::int64_t> _selectPlayerList;
    /// The invite buttons counting down, by player id.
    std::map<std::int64_t, CoolDown> CDTimerList;
};
