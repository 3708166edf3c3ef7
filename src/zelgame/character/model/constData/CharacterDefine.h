// The constants of the character window.
#pragma once

namespace CharacterDefine {

namespace ViewIndex {
constexpr int Nature = 1;
constexpr int Mount = 2;
constexpr int Wing = 3;
constexpr int Gem = 4;
constexpr int Skill = 5;
constexpr int SoulRefine = 6;
constexpr int Flyup = 7;
constexpr int Dress = 8;
constexpr int Title = 9;
}  // namespace ViewIndex

}  // namespace CharacterDefine
