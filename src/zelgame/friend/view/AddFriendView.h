// Finds players to befriend: the server's recommendations, a search by name or id, and friend requests.
#pragma once

#include <memory>

#include "layout/Addfriends.h"
#include "zelgame/common/ButtonCooldown.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/friend/model/vo/FriendVo.h"

class AddFriendView : public UnFullScreenViewMaster<layout::Addfriends> {
public:
    explicit AddFriendView(const ViewContext& context);

    void active();
    void deactive() override;
    /// A search answer: the player found, or the id "0" for nobody.
    void showFindPlayer(const RecommendVo& found);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void showRecommends();
    void fillCards(const std::vector<RecommendVo>& players);
    void search();
    void refresh();

    ButtonCooldown _refresh;
    /// A search locks the next for a few seconds of the window's own time: the lock is kept while the window is closed
    /// and pauses until it shows again.
    CountedCountdown _searchLock{*this};
};
