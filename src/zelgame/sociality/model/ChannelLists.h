// The lines of every chat channel and of the mixed one, with their caps, their unread marks and the routing of the
// server's system lines by their display mask.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "zelgame/sociality/model/vo/ChatVo.h"

struct ChatParam;

/// What `getNoReadList` finds.
struct UnreadLines {
    std::vector<ChatVo*> lines;
    /// One of them counts for a red dot: in the guild channel only a player's line does.
    bool counts = false;
};

/// What a system packet says about whom its line is for.
struct SystemLine {
    int serverChannel = 0;
    std::string text;
    int displayMask = 0;
    int cross = 0;
    int minLevel = 0;
    int maxLevel = 0;
    std::string guildId = "0";
    std::shared_ptr<const std::vector<ChatParam>> params;
    int priority = 0;
};

class ChannelLists {
public:
    using Lines = std::deque<ChatVo>;

    /// The list itself; the mixed channel is `All`.
    Lines& getChannelData(ChannelType channel);
    void clearChannelData(ChannelType channel) { getChannelData(channel).clear(); }

    /// A public line goes to its list and, as a copy, to the mixed one; a private one only counts against the mixed
    /// list's cap. Gives the stored line, or nothing when it was dropped.
    ChatVo* store(ChatVo message);
    /// One line for each channel bit of the mask; the notice bits go to the marquee.
    void receiveSystem(const SystemLine& line);

    static UnreadLines getNoReadList(Lines& lines);
    void setChannelAllReaded(ChannelType channel);

    void reset();

private:
    std::array<Lines, 7> _lists{};
};
