// What the festival pages share of their looks.
#pragma once

#include "platform/ui/Picturebox.h"

namespace FestivalPageLooks {

/// A slogan under the common theme, and the layout's under every other.
struct Slogan {
    const char* common;
    const char* themed;
};
inline constexpr Slogan BEAST_SLOGAN{"img_commonFestivalSlogan01.png", "img_springSlogan01.png"};
inline constexpr Slogan FRONT_SLOGAN{"img_commonFestivalSlogan02.png", "img_springSlogan02.png"};

/// Both are set at each opening, since a cached page may have shown the other theme's.
void showSlogan(Ptr<zel::Picturebox> picture, int theme, const Slogan& slogan);

}  // namespace FestivalPageLooks
