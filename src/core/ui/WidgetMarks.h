// The small pictures that windows hang on their widgets: red dots, the "matching" mark and avatars.
#pragma once

#include <string_view>

#include "platform/base/Ptr.h"

namespace zel {
class Picturebox;
class Widget;
}  // namespace zel

class WidgetMarks {
public:
    static constexpr std::string_view RED_DOT_NAME = "redDocNotice";
    static constexpr std::string_view MATCHING_NAME = "matching";

    /// In the top right corner. The offsets count only when it is first shown, and an empty widget is ignored.
    static void setRedDocVisible(Ptr<zel::Widget> widget, bool visible, float offsetX = 0, float offsetY = 0);
    static bool isRedDocVisible(Ptr<const zel::Widget> widget);
    /// The same, in the top left corner.
    static void setMatchIconViisble(Ptr<zel::Widget> widget, bool visible, float offsetX = 0, float offsetY = 0);

    /// A player's head. A box to which the layout gives no size takes the picture's.
    static void setAvatar(Ptr<zel::Picturebox> box, int avatarId);
    /// The same for an item's picture.
    static void setAvatar2(Ptr<zel::Picturebox> box, int id);
};
