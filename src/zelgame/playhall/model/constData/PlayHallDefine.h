// The constants of the activity hall.
#pragma once

namespace PlayHallDefine {

constexpr int RiChang = 1;

namespace RiChangActivityType {
constexpr int HuSongMeiRen = 4;
constexpr int Exam = 9;
constexpr int XuanShangRenWu = 11;
}  // namespace RiChangActivityType

}  // namespace PlayHallDefine
