// The flags behind the guild's red dots, and the impeachment of an absent master.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class GuildFlags {
public:
    std::map<int, int> guildFlagDic;
    /// 0 none open, 1 open and the player may vote, 2 voted; any other counts as voted.
    int kickState = 0;
    /// Who opened the impeachment, "0" for none.
    std::string kickThId = "0";
    // Kept when the player leaves the guild; cleared for the next account.
    int responceCount = 0;
    int needCount = 0;
    std::int64_t impeachEndTime = 0;
    /// Set once the player has pressed the impeachment button; the members tab then shows no dot until the next
    /// account.
    int MASK_BUTTON_CLICK = 0;

    /// 0 for a flag never set.
    int getFlagValue(int flag) const;
    /// Fires the change, with the flag, only when the value changes.
    void setFlagValue(int flag, int value);
    bool canVote() const { return kickState == 1; }

protected:
    void resetFlags();
    void clearFlags() { *this = GuildFlags(); }
};
