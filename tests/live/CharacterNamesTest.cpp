// The development server's naming rule: a character's name, at its creation and as a new name, is 1 to 6 characters
// that do not all show as nothing, and holds no forbidden word nor control character nor a blank at either end, and a
// new name that is refused costs no card.
#include <fmt/format.h>

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/function_open.h"
#include "texts/character.h"

namespace {

// The item that a successful rename uses up: both rename tests hand out three and find two left
// after one success.
constexpr int RENAME_CARD = 2310001;
/// The row of `function_open` whose level a rename needs.
constexpr int RENAME_LEVEL_ROW = 122;
// The results of a rename. Creation numbers its own results differently, so 4 means a wrong length
// here but a forbidden name there.
constexpr int RENAMED = 0;
constexpr int NAME_REFUSED = 3;
constexpr int WRONG_LENGTH = 4;
/// Of the client's own list of forbidden words.
constexpr auto FORBIDDEN_NAME = "外挂王";

class CharacterNames : public AgainstServer {};

// Below the level the request is answered with a system error and no rename result at all, while a
// bad name gets a result with its code. The two kinds of refusal are therefore checked in
// different messages.
TEST_F(CharacterNames, ANewNameKeepsTheLengthOfANewCharactersAndARefusedOneCostsNoCard) {
    RawPlayer player(server, "names");
    // Three cards and not one, so that a refusal that took a card would show in the last count: 3
    // - 1 = 2 is right only if the nine refused names cost nothing.
    player.send(CS_GM_COMMAND{fmt::format("item {} 3", RENAME_CARD)});
    player.send(CS_PLAYER_RENAME{.name = "剑客"});
    EXPECT_TRUE(player.received<SC_PLAYER_RENAME_RESULT>().empty()) << "below the rename's level";
    EXPECT_FALSE(player.received<SC_SYS_ERROR>().empty());
    player.send(
        CS_GM_COMMAND{fmt::format("level {}", ConfigManager::getFunctionOpenCfg(RENAME_LEVEL_ROW)->open_level)});
    // The one accepted name stands last, because a success starts the cooldown, during which no
    // further result comes. The length is counted in characters and not in bytes: six of these
    // take 18 bytes in UTF-8 and pass, seven do not. A name of invisible characters alone has the
    // wrong length, but one invisible character after visible ones is refused as a blank at the
    // end.
    const std::pair<std::string, int> cases[] = {
        {"", WRONG_LENGTH},
        {"\uFEFF\u200B", WRONG_LENGTH},
        {" \u2060\u3000", WRONG_LENGTH},
        {"剑客\u200B", NAME_REFUSED},
        {"剑剑剑剑剑剑剑", WRONG_LENGTH},
        {std::string(300, 'w'), WRONG_LENGTH},
        {FORBIDDEN_NAME, NAME_REFUSED},
        {"剑\n客", NAME_REFUSED},
        {"剑客 ", NAME_REFUSED},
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

// The wait between renames is the server's, which tells the client how long it still runs, also at the next entry.
TEST_F(CharacterNames, ASecondRenameWaitsForTheCooldownAndCostsNoCardMeanwhile) {
    RawPlayer player(server, "again");
    player.send(CS_GM_COMMAND{fmt::format("item {} 3", RENAME_CARD)});
    player.send(
        CS_GM_COMMAND{fmt::format("level {}", ConfigManager::getFunctionOpenCfg(RENAME_LEVEL_ROW)->open_level)});
    player.send(CS_PLAYER_RENAME{.name = "剑客"});
    ASSERT_EQ(player.received<SC_PLAYER_RENAME_RESULT>().size(), 1U);
    // Drops the first rename's messages, so that the empty check below speaks of the second
    // request only.
    player.forget();

    player.send(CS_PLAYER_RENAME{.name = "刀客"});
    EXPECT_TRUE(player.received<SC_PLAYER_RENAME_RESULT>().empty());
    EXPECT_EQ(player.lastRefusal(), text::RenameCoolingDown);
    ASSERT_FALSE(player.received<SC_PLAYER_RENAME_CD>().empty());
    EXPECT_GT(player.received<SC_PLAYER_RENAME_CD>().back().seconds, 0);
    EXPECT_EQ(dev::baseData(player.session()).name, "剑客");
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), RENAME_CARD), 2);

    // Long enough for the cooldown to run out. The same name is then taken, so its refusal came
    // from the wait and not from the name.
    advance(11s);
    player.send(CS_PLAYER_RENAME{.name = "刀客"});
    ASSERT_FALSE(player.received<SC_PLAYER_RENAME_RESULT>().empty());
    EXPECT_EQ(player.received<SC_PLAYER_RENAME_RESULT>().back().result, RENAMED);
    EXPECT_EQ(dev::baseData(player.session()).name, "刀客");
}

TEST_F(CharacterNames, ACharacterIsMadeOnlyWithANameAndASexThatTheRuleAllows) {
    // The result codes of a creation, kept local because they clash with the rename's codes above.
    enum { CREATED, WRONG_LENGTH_AT_CREATION = 2, FORBIDDEN = 4, REFUSED = 5 };
    RawPlayer player(server, "unmade", RawPlayer::Unmade{});
    // Blanks alone count as a wrong length, a blank beside visible characters as a forbidden name.
    // The rows with sex 0 and 3 carry the name that is accepted at the end, so only the sex can be
    // what refuses them, and their refusal does not use the name up.
    const struct {
        std::string name;
        int sex;
        int result;
    } cases[] = {
        {FORBIDDEN_NAME, GameConsts::SEX_MAN, FORBIDDEN},
        {"云\t长风", GameConsts::SEX_MAN, FORBIDDEN},
        {"   ", GameConsts::SEX_MAN, WRONG_LENGTH_AT_CREATION},
        {"\uFEFF\u200B\u3164", GameConsts::SEX_MAN, WRONG_LENGTH_AT_CREATION},
        {"云长风 ", GameConsts::SEX_MAN, FORBIDDEN},
        {"\u3000云长风", GameConsts::SEX_MAN, FORBIDDEN},
        {"剑剑剑剑剑剑剑", GameConsts::SEX_MAN, WRONG_LENGTH_AT_CREATION},
        {"云长风", 0, REFUSED},
        {"云长风", 3, REFUSED},
        {"云长风", GameConsts::SEX_WOMAN, CREATED},
    };
    for (const auto& [name, sex, result] : cases) {
        // Checked before each request: no earlier refusal may have left a character behind. This
        // is why the row that succeeds must be the last.
        EXPECT_FALSE(player.session().character) << name << " " << sex;
        player.send(CS_CREATE_PLAYER{.name = name, .sex = sex});
        ASSERT_FALSE(player.received<SC_CREATE_PLAYER>().empty());
        EXPECT_EQ(player.received<SC_CREATE_PLAYER>().back().result, result) << name << " " << sex;
    }
    ASSERT_TRUE(player.session().character);
    EXPECT_EQ(dev::baseData(player.session()).name, "云长风");
    EXPECT_EQ(dev::baseData(player.session()).sex, GameConsts::SEX_WOMAN);
}

}  // namespace
