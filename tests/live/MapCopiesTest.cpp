/*
 * Moves raw players through the dev server's World and checks that players entered for one owner
 * share a copy of a map, that another owner's copy is a separate place, and that a copy goes when
 * its last player leaves. Who stands where is read from the server, while who was shown to whom is
 * read from the packets each player received. Those packets pile up from the start, so a mark has
 * to be taken before the entry and handed to the later search.
 */
#include <algorithm>

#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/MapProtocol.h"

using namespace std::chrono_literals;

namespace {

constexpr int FIELD_MAP = 102;

class MapCopies : public AgainstServer {
protected:
    dev::World& world() { return server.topic<dev::World>(); }

    /// The owners of the copies removed; a member, since players also leave at the end of the test.
    std::vector<std::string> removed;

    // The server first moves the player to the owner's copy at the map's entrance, then arrive
    // finishes the move. The same arrive follows leaveCopy and changeMap in the test, before
    // positions are read.
    void enterCopy(RawPlayer& player, const std::string& owner) {
        world().enterCopy(player.session(), FIELD_MAP, owner, world().entranceOf(FIELD_MAP));
        arrive(player);
    }

    // Keeps the actors whose record is a MapPlayerRecord, so a monster on the same place is left
    // out. The ids are sorted so that a comparison does not hang on the order of actorsOn. A bare
    // map id also converts to a place, which the test uses for the open map.
    std::vector<std::string> playersOn(dev::Place place) {
        std::vector<std::string> ids;
        for (const auto actor : world().actorsOn(place)) {
            if (actor->as<MapPlayerRecord>()) ids.push_back(actor->id);
        }
        std::ranges::sort(ids);
        return ids;
    }

    /// Whether the viewer has been shown the player since `since` (counts of the two packets received before).
    static bool sees(RawPlayer& viewer, const std::string& id, std::pair<std::size_t, std::size_t> since) {
        // A sighting may come in a list or singly, so both kinds are searched, each from its own
        // mark. With 2 lists and 1 single packet received before, the search starts at lists[2]
        // and singles[1]. The mark must come from the same viewer, or the start could lie beyond
        // the end.
        const auto lists = viewer.received<SC_MAP_SEEPLAYERLIST>();
        for (std::size_t index = since.first; index < lists.size(); ++index) {
            if (std::ranges::find(lists[index].list, id, &MapPlayerRecord::id) != lists[index].list.end()) return true;
        }
        const auto singles = viewer.received<SC_MAP_SEEPLAYER>();
        return std::any_of(singles.begin() + static_cast<std::ptrdiff_t>(since.second), singles.end(),
                           [&](const auto& seen) { return seen.player.id == id; });
    }
    static std::pair<std::size_t, std::size_t> shownSoFar(RawPlayer& viewer) {
        return {viewer.received<SC_MAP_SEEPLAYERLIST>().size(), viewer.received<SC_MAP_SEEPLAYER>().size()};
    }
};

TEST_F(MapCopies, AnOwnersPlayersShareTheirCopyAndReturnWhereTheyCameFromWhenItEmpties) {
    RawPlayer first(server, "copy-a"), second(server, "copy-b"), stranger(server, "copy-c");
    for (RawPlayer* player : {&first, &second, &stranger}) arrive(*player);
    // Copies map and position out of the server's record, so firstHome keeps the place from before
    // the entry while the record itself moves on.
    const auto cameFrom = [](RawPlayer& player) {
        const PlayerBaseData& data = dev::baseData(player.session());
        return std::pair(data.map_id, std::pair(data.pos_x, data.pos_y));
    };
    const auto firstHome = cameFrom(first);
    const auto firstSince = shownSoFar(first), strangerSince = shownSoFar(stranger);

    enterCopy(first, "guild-1");
    enterCopy(second, "guild-1");
    enterCopy(stranger, "guild-2");
    const int copy = world().copyOf(FIELD_MAP, "guild-1");
    ASSERT_NE(copy, 0);
    EXPECT_NE(world().copyOf(FIELD_MAP, "guild-2"), copy);
    // min and max put the two ids into the ascending order in which playersOn returns them.
    EXPECT_EQ(playersOn({FIELD_MAP, copy}),
              (std::vector{std::min(first.id(), second.id()), std::max(first.id(), second.id())}));
    EXPECT_TRUE(sees(first, second.id(), firstSince));
    EXPECT_FALSE(sees(first, stranger.id(), firstSince)) << "another owner's copy is another place";
    EXPECT_FALSE(sees(stranger, first.id(), strangerSince));
    EXPECT_TRUE(playersOn(FIELD_MAP).empty()) << "nobody stands on the open map";
    EXPECT_EQ(world().copyOwnerOf(first.session()), "guild-1");

    world().copyRemoved.connect(
        {&first.session(), [&](dev::Place, const std::string& owner) { removed.push_back(owner); }});
    // Placed on the copy, not on the open map, to show that the copy's contents stay while one
    // player remains. The id is kept because the monster is looked up again after the copy has
    // been removed.
    const auto monster = &world().add({.mapId = FIELD_MAP, .copy = copy, .record = MapMonsterRecord{.tid = 540001}});
    const std::string monsterId = monster->id;

    ASSERT_TRUE(world().leaveCopy(first.session()));
    // The packet names the map the player goes back to, not the one he leaves. It is read before
    // arrive puts him there.
    EXPECT_EQ(first.received<SC_MAP_LEAVE>().back().map_id, firstHome.first);
    arrive(first);
    EXPECT_EQ(cameFrom(first), firstHome);
    EXPECT_FALSE(world().copyOwnerOf(first.session()));
    EXPECT_FALSE(world().leaveCopy(first.session())) << "not on a copy any more";
    EXPECT_TRUE(removed.empty()) << "the second player is still there";
    EXPECT_TRUE(world().find(monsterId));

    // The last player leaves through an ordinary change of map instead of leaveCopy, and the copy
    // must be removed all the same.
    world().changeMap(second.session(), dev::World::HOME_MAP, world().entranceOf(dev::World::HOME_MAP));
    arrive(second);
    EXPECT_EQ(removed, (std::vector<std::string>{"guild-1"}));
    EXPECT_FALSE(world().find(monsterId)) << "what stood on the copy goes with it";
    EXPECT_EQ(world().copyOf(FIELD_MAP, "guild-1"), 0);
    EXPECT_FALSE(world().copyOwnerOf(second.session())) << "leaving by another way ends the stay";

    enterCopy(first, "guild-1");
    EXPECT_NE(world().copyOf(FIELD_MAP, "guild-1"), 0) << "made again at the next entry";
}

}  // namespace
