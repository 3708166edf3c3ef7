// The field bosses: their openings on the clock, the places of an opening and who took them, the tickets bought for
// them, and the one copy of a boss dungeon that everyone who enters it during an opening fights on together.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/DupProtocol.h"
#include "protocol/ExtraterritorialWarProtocol.h"

struct RegionBossRow;

namespace dev {

class FieldBosses : public Topic {
public:
    /// The bosses open for the first half of every hour.
    static constexpr std::int64_t PERIOD = 3600;
    static constexpr std::int64_t OPEN_SECONDS = 1800;

    /// Why an entry is refused; the client has refused these itself before it asks.
    enum Refusal : int {
        Admitted = 0,
        NotAFieldBoss = 2,
        TicketsShort = 5,
        Closed = 12,
    };

    explicit FieldBosses(Server& server);

    void onEntry(Session& session) override;
    void update(double dt) override;

    /// Open in the current opening and not yet brought down in it.
    bool isOpen(int dupId) const;
    std::int64_t nextRefresh() const;
    /// Every boss's state, as the field panel and the refresh tell it.
    std::vector<BossParticipantsRecord> records() const;
    /// Whose copy the boss dungeon is fought on: one for each boss and opening.
    std::string copyOwner(int dupId) const;

    /// Whether the player may take a place: an ordinary one with tickets, or an extra one paid in gold.
    Refusal check(Session& session, int dupId, bool paysForPlace) const;
    /// Takes the tickets or the gold and the place; check first.
    void admit(Session& session, int dupId, bool paysForPlace);
    /// The boss has fallen: closed for the rest of its opening.
    void bringDown(int dupId);

private:
    struct Opening {
        std::int64_t start = -1;
        std::set<std::string> entered;
        bool fallen = false;
    };

    void onBuy(Session& session, const CS_DUP_REGION_BUY& request);
    std::int64_t openingStart() const;
    bool isOpeningTime() const;
    /// Until when an opening's places may be taken; 0 while the bosses are closed.
    std::int64_t entryEnd() const;
    /// The boss's current opening, begun anew when the clock has passed into another one.
    Opening& openingOf(int dupId);
    const Opening* currentOpening(int dupId) const;
    std::int64_t& boughtToday(Session& session, int dupId) const;
    /// Gold for an extra place: its price, and the next ticket's when the tickets held fall short.
    std::int64_t extraPlaceCost(Session& session, const RegionBossRow& row) const;
    bool hasTickets(Session& session, const RegionBossRow& row) const;
    SC_DUP_MULTI_REGION_PANEL panelFor(Session& session) const;
    void tellEveryone();
    /// A new opening or a close: the bosses and their entry times to everyone, and at an opening the next refresh.
    void announce();
    void addGmCommands();

    std::map<int, Opening> _openings;
    bool _wereOpen = false;
    /// A GM command holds the bosses open or closed; -1 follows the clock.
    int _forced = -1;
};

}  // namespace dev
