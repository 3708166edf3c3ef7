// The guild window of a member: a frame of three pages, the guild's info, its members and the list of all guilds.
#pragma once

#include "zelgame/common/frames/TabFrame.h"

class GuildView : public FrameSmallTabView {
public:
    explicit GuildView(const ViewContext& context) : FrameSmallTabView(context) {}

    void active(std::optional<int> tab = {});
    void deactive() override;

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;

    /// Whether its opening ended the guild's guide, which had stood the player for its steps.
    bool _hasEndedTheGuide = false;
};
