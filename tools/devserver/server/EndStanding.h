// Where a contest left a player when it ended: his place and his value, kept on the character the first time they are
// reckoned after the end, so that what he or anyone else does later moves him into no other band and reaches no
// other target of that contest.
#pragma once

#include <cstdint>
#include <string>

namespace dev {

class Character;

struct EndStanding {
    int place = 0;
    std::int64_t value = 0;
};

/// The standing kept under `key` for an ended contest; `now` is kept when none is yet.
EndStanding standingAtEnd(Character& character, const std::string& key, EndStanding now);

}  // namespace dev
