// The development server's naming rule: a character's name, at its creation and as a new name, is 1 to 6 characters,
// and a new name that is refused costs no card.
#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PlayerProtocol.h"

namespace {

constexpr int RENAME_CARD = 2310001;
constexpr int RENAMED = 0;
constexpr int WRONG_LENGTH = 4;

class CharacterNames : public AgainstServer {};

TEST_F(CharacterNames, ANewNameKeepsTheLengthOfANewCharactersAndARefusedOneCostsNoCard) {
    RawPlayer player(server, "names");
    player.send(CS_GM_COMMAND{fmt::format("item {} 3", RENAME_CARD)});
    const std::pair<std::string, int> cases[] = {
        {"", WRONG_LENGTH},
        {"剑剑剑剑剑剑剑", WRONG_LENGTH},
        {std::string(300, 'w'), WRONG_LENGTH},
        {"剑剑剑剑剑剑", RENAMED},
    };
    for (const auto& [name, result] : cases) {
        player.send(CS_PLAYER_RENAME{.name = name});
        ASSERT_FALSE(player.received<SC_PLAYER_RENAME_RESULT>().empty());
        EXPECT_EQ(player.received<SC_PLAYER_RENAME_RESULT>().back().result, result) << name;
    }
    EXPECT_EQ(dev::baseData(player.session()).name, "剑剑剑剑剑剑");
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), RENAME_CARD), 2);
}

}  // namespace
