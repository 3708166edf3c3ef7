// Short ways through the windows that a player takes on purpose, to states that random taps next to never reach: a
// change of guild, and the way into the territory war. Each is played as a player does, tap by tap; where a step
// is not there to take (a window in front, a refusal, a guide's mask), the road ends there and says so, as the
// player would give up and do something else.
#pragma once

#include <string>
#include <string_view>

#include "live/support/Playing.h"

class RoadTaker : public AgainstServer {
protected:
    using AgainstServer::AgainstServer;

    /// Leaves the guild that the player is in, handing it first to another member when he leads it, and then asks
    /// into the first guild of the list with room, or founds one of that name when the name is not empty.
    bool changeGuild(const std::string& foundedName);
    /// From the activity hall's battlefields into the territory war, while it runs.
    bool enterTheTerritoryWar();

    /// The roads begun, and those that went to their end.
    int roadsTaken = 0;
    int roadsEnded = 0;

private:
    bool leaveGuild();
    bool joinListedGuild();
    bool foundGuild(const std::string& name);
    /// The guild window: the one for joining one when the player has none.
    bool openGuildWindow(std::string_view window);
    bool tapIfReachable(std::string_view path);
    /// A button of the HUD; one of the menu is reached by turning the menu's side first.
    bool tapHudButton(std::string_view button);
    /// The tab of the tabbed window in front whose page is that window.
    bool tapTabOf(std::string_view page);
    /// The visible button that reads this.
    bool tapButtonReading(std::string_view text);
    /// Answers the question in front with yes.
    bool confirm();
    /// Whether it comes within a few seconds of game time.
    bool comesSoon(const std::function<bool()>& isDone);
    bool opensSoon(std::string_view window);
    /// Counts the road as ended.
    bool ended(bool isEnded);
};
