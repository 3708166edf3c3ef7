// The constants of items.
#pragma once

#include <array>
#include <string_view>

#include "core/ui/QualityLooks.h"

namespace PropsDefine {

using Quality::PropNameColor;

/// The opening of a font element, by quality from 1.
constexpr std::array<std::string_view, 5> RichFontColor{"<font color = '#37ff9f'>", "<font color = '#37f8ff'>",
                                                        "<font color = '#d36aff'>", "<font color = '#ff8b45'>",
                                                        "<font color = '#ff5656'>"};

}  // namespace PropsDefine
