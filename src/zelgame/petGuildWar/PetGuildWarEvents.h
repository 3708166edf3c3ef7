// What the guild pet war reports.
#pragma once

namespace Event {

/// The war's stage has changed.
struct UpdatePetGuildWarState {};
/// The player's sign-up for the war has changed.
struct UpdateSignState {};
/// The guilds that have signed up.
struct UpdateSignGuild {};
/// The members of the own guild that have signed up.
struct UpdateSignMember {};
struct UpdatePersonalRankList {};
struct UpdateGuildRankList {};
struct UpdateMyPersonalRank {};
struct UpdateMyGuildRank {};
struct UpdateSelfGuildMemberRank {};
/// A page, a live report or the own guild's reports have come.
struct UpdatePetGuildWarReport {};

}  // namespace Event
