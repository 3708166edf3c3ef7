// Who takes part in the peak competition, players and bots alike, and where each stands.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Session.h"
#include "devserver/topics/world/Actor.h"
#include "protocol/PeakCompetitionProtocol.h"

namespace dev {

struct PeakEntrant {
    std::string id;
    std::string name;
    int level = 0;
    int avatar = 0;
    std::string guild;
    /// Empty for a bot, and for a player whose connection is cut.
    Weak<Session> session;
    /// A player, on line or not; else a bot.
    bool isPlayer = false;
    /// Empty for a player.
    Weak<Actor> bot;
    /// Where a bot roamed before it fought here, and the level it showed there.
    int homeMap = 0;
    int homeLevel = 0;

    /// 0 out of the running, 1 in the battle royale, 2 to 4 the knockout round that is his next.
    int status = 1;
    std::int64_t exp = 0;

    // The battle royale.
    int area = 0;
    int livesLeft = 0;
    int kills = 0;
    int score = 0;
    bool isOut = false;
    std::int64_t enteredAt = 0;
    /// Seconds survived; SURVIVED for those left standing.
    int surviveTime = 0;
    int rank = 0;
    int streak = 0;
    double streakEndsAt = 0;
    /// The knockout place reached: 8, 4, 2 or 1; 0 before any.
    int place = 0;
    /// The result waits until his client has the hall's map.
    bool isResultDue = false;
    /// The result of his last knockout match, and whether it waits to be told: one whose connection was cut when his
    /// match was decided hears it when he is back.
    std::optional<SC_MELEE1V1_KNOCKOUT_RESULT> knockoutResult;
    bool isKnockoutResultDue = false;
    /// The awards of his final knockout place have been given.
    bool isKnockoutPaid = false;
    /// The battle royale's awards have been given.
    bool isRoyalePaid = false;

    bool isBot() const { return !session && bot; }
    MeleePlayerInfo info() const {
        return {.player_id = id, .player_name = name, .level = level, .guild_name = guild, .avatar = avatar};
    }
};

}  // namespace dev
