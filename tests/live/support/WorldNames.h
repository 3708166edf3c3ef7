// The names that the characters a test makes by hand go by: names a player of this world could have chosen, as the
// creation screen offers them, and never the account's own login.
#pragma once

#include <string>
#include <string_view>

#include "core/GameConsts.h"

namespace dev {
class Server;
}

/// The name for the account's character: always the same for one account and sex, unless another character of the
/// server holds it already, so that no two characters of one test share a name. The names are none that the creation
/// screen draws at random, so the client's own character never takes one first.
std::string worldNameFor(dev::Server& server, std::string_view account, int sex = GameConsts::SEX_MAN);

/// Whether a name that someone goes by is one of this world's: Chinese letters only, two at least, with no Latin
/// letter, digit or blank among them.
bool isWorldName(std::string_view name);
