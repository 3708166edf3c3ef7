// The entries of a character's friend, black and recent lists, made from a friend entry, and the lookups by id that
// the lists share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "protocol/FriendProtocol.h"

namespace dev::friendLists {

// The key is a pointer to the member that holds the id, such as &FriendEntry::friend_id, so one
// lookup serves entry types that name it differently. Without a match the result is list.end(),
// which callers must test before use.
template <class List, class Key>
auto findById(List& list, const std::string& id, Key key) {
    return std::ranges::find(list, id, key);
}

template <class List, class Key>
bool holds(const List& list, const std::string& id, Key key) {
    return std::ranges::find(list, id, key) != list.end();
}

// Removes every entry with the id and tells whether there was one. The id must not refer into the
// list itself, because entries are moved while the comparison still goes on.
template <class List, class Key>
bool eraseId(List& list, const std::string& id, Key key) {
    return std::erase_if(list, [&](const auto& entry) { return std::invoke(key, entry) == id; }) > 0;
}

// Copies what the two entry types share. The copy does not follow later changes of the friend
// entry.
inline BlackEntry blackOf(const FriendEntry& entry) {
    return {.black_id = entry.friend_id,
            .black_name = entry.friend_name,
            .black_job = entry.friend_job,
            .black_lv = entry.friend_lv,
            .black_sex = entry.friend_sex,
            .is_online = entry.is_online,
            .guild_id = entry.guild_id,
            .guild_name = entry.guild_name,
            .avatar = entry.avatar,
            .vip = entry.vip};
}

inline LinkEntry linkOf(const FriendEntry& entry, std::int64_t time) {
    return {.link_id = entry.friend_id,
            .name = entry.friend_name,
            .job = entry.friend_job,
            .lv = entry.friend_lv,
            .sex = entry.friend_sex,
            .is_online = entry.is_online,
            .guild_id = entry.guild_id,
            .guild_name = entry.guild_name,
            .avatar = entry.avatar,
            .vip = entry.vip,
            .link_time = time};
}

}  // namespace dev::friendLists
