// What the dice treasure board reports.
#pragma once

namespace Event {

/// The free throws used or the shop's red dot of the board's currency changed.
struct UpdateDiceTreasureHuntRedDot {};
struct UpdateDiceTreasureHuntView {};
struct UpdateDiceTreasureHuntRecord {};
struct UpdateDiceTreasureHunt {};
struct UpdateDiceTreasureHuntGridBoxAward {};
struct UpdateDiceTreasureHuntReset {};
/// The dice animation has shown its face.
struct ThrowDiceFinished {};
/// The avatar has reached the point of its path with this number, from 1.
struct PlayerReachedOnePath {
    int point = 0;
};
struct PlayerReachedDestination {};

}  // namespace Event
