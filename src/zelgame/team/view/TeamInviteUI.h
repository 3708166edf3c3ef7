// The players the player can ask into the team, from friends, guild members and players nearby; one just asked waits
// 15 seconds before he can be asked again.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "layout/TeamPopup.h"
#include "zelgame/common/ButtonCooldown.h"
#include "zelgame/common/frames/FramedView.h"

namespace zel {
struct ItemEvent;
}

class TeamInviteUI : public UnFullScreenViewMaster<layout::TeamPopup> {
public:
    static constexpr int INVITE_AGAIN_AFTER = 15;
    static constexpr double REBUILD_AFTER_TEAM_CHANGE = 1;
    enum Tab { None = 0, Friends = 1, Guild = 2, Nearby = 3 };

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;
    void showTab(Tab tab);

private:
    struct Candidate {
        std::string id;
        std::string name;
        int vip = 0;
        int avatar = 0;
        int level = 0;
    };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void rebuild();
    std::vector<Candidate> candidatesOf(Tab tab);
    void showNote(Tab tab, std::optional<int> textId, bool showsLink);
    void onRowAdd(const zel::ItemEvent& event);
    void invite(const std::string& playerId);
    /// False, and the player is told, when he was asked less than 15 seconds ago; else he is marked now.
    bool passesInterval(const std::string& playerId);
    bool isStillReachable(const std::string& playerId) const;
    void markStep();
    void openMenu(const Candidate& candidate) const;

    Tab _curIndex = None;
    std::map<std::string, std::int64_t> _invitePlayer;
    std::vector<Candidate> _rows;
    std::map<int, std::unique_ptr<ButtonCooldown>> _cooldowns;
    TimerId _ticker = 0;
};
