// The texts that the tip windows share.
#pragma once

#include <optional>
#include <string>

namespace TipTexts {

constexpr auto SURE = "确定";
constexpr auto CANCEL = "取消";

inline std::string centred(const std::string& markup) {
    return "<text align='center'>" + markup + "</text>";
}

inline std::string countdown(int secondsLeft, const std::optional<std::string>& suffix) {
    return centred(std::to_string(secondsLeft) + suffix.value_or("秒后自动确认"));
}

}  // namespace TipTexts
