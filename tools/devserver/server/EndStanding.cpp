/*
 * Freezes a contest's result in three numbers of the character under one key.
 */
#include "devserver/server/EndStanding.h"

#include "devserver/server/Character.h"

namespace dev {

EndStanding standingAtEnd(Character& character, const std::string& key, EndStanding now) {
    std::int64_t& kept = character.number(key + "/kept");
    std::int64_t& place = character.number(key + "/place");
    std::int64_t& value = character.number(key + "/value");
    // A flag of its own marks a kept standing, since place and value may both be 0.
    if (kept == 0) {
        kept = 1;
        place = now.place;
        value = now.value;
    }
    return {.place = static_cast<int>(place), .value = value};
}

}  // namespace dev
