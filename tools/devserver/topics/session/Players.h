// The player's own record: level, experience, combat attributes, currencies and looks.
#pragma once

#include <vector>

#include "devserver/server/Server.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/ProtocolType.h"

namespace dev {

inline PlayerBaseData& baseData(Character& character) {
    return character.kept<SC_PLAYER_BASEDATA>().data;
}

inline PlayerBaseData& baseData(Session& session) {
    return baseData(*session.character);
}

/// The clothes a new character wears: the dress function later gives the player this dress of its own.
int starterDressOf(int sex);

/// What a level, or something worn, adds to the combat attributes.
struct Strength {
    std::int64_t hp = 0;
    std::int64_t attack = 0;
    std::int64_t defense = 0;
    /// Before the player's shield percentage raises it.
    std::int64_t shield = 0;
    /// The player's shield percentage, in ten-thousandths: what the sources add together.
    std::int64_t shieldRate = 0;

    /// Adds an attribute of AttributeConsts; those that the server's combat does not know are ignored.
    void add(int type, std::int64_t value);
    void add(const std::vector<AttrEntry>& attrs);
};

class Players : public Topic {
public:
    static constexpr int HIGHEST_LEVEL = 400;

    explicit Players(Server& server);

    void onCreate(Character& character) override;
    void onEntry(Session& session) override;
    /// The balances again: a spending or a gain whose news went out as the link was cut would be shown wrong.
    void onResume(Session& session) override;

    /// Stores an attribute of AttributeConsts, where the record has it, and tells the player.
    void set(Session& session, int attribute, std::int64_t value);
    std::int64_t get(Session& session, int attribute) const;
    /// 0 for an attribute that the record does not keep.
    std::int64_t get(Character& character, int attribute) const;
    /// For a character whose player is away: stored, and sent with the next entry.
    void addWhileAway(Character& character, int attribute, std::int64_t amount);
    void add(Session& session, int attribute, std::int64_t amount);

    /// `source` tells the client where it came from. Once the player has flown up, it raises his fly-up level.
    void addExp(Session& session, std::int64_t gain, int source = 0);
    /// A fly-up begins its stage at the first fly-up level.
    void startFlyupStage(Session& session);
    /// A level reached by other means than experience: the experience held, kept within the new level's maximum, is
    /// told with it.
    void setLevel(Session& session, int level);
    /// The fight power of a character of that level who wears and knows nothing: what one of the server's own players
    /// shows.
    static std::int64_t fightAtLevel(int level);
    /// The face that a new character of that sex starts with.
    static int starterAvatar(int sex);
    /// Works the combat attributes and the fight power out anew, after something that `addBonuses` hears has changed.
    void refreshStrength(Session& session);

    Signal<Session&> levelChanged;
    /// While `levelChanged` is heard: whether the player earned the level by experience, rather than had it set.
    bool isLevelEarned() const { return _isEarning; }
    Signal<Session&, int /*attribute*/, std::int64_t> attributeChanged;
    /// A topic adds what its equipment or its skills give.
    Signal<Character&, Strength&> addBonuses;

private:
    void addGmCommands();
    /// False when the character stands at that level already.
    bool changeLevel(Session& session, int level);
    void addFlyupExp(Session& session, std::int64_t gain);
    void setFlyupLevel(Session& session, int level, std::int64_t exp);
    /// With the shield raised by the player's shield percentage.
    Strength strengthOf(Character& character) const;
    /// Stores the figures without telling them, for a record that is about to go out whole.
    void settleStrength(Character& character) const;

    bool _isEarning = false;
};

}  // namespace dev
