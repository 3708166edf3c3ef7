// The constants of looking at another player.
#pragma once

namespace LookOtherDefine {

/// What a caller asks to see; also the page ids of the lookup window.
namespace LookTab {
constexpr int Player = 1;
constexpr int Pet = 2;
constexpr int Ride = 3;
constexpr int Plume = 4;
}  // namespace LookTab

/// The kinds of the four requests of one lookup, in the order they are sent.
constexpr int RequestKinds[] = {1, 2, 3, 4};

}  // namespace LookOtherDefine
