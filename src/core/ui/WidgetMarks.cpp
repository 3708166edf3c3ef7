/*
 * Hangs red dots and matching marks on widgets as named children, and sets icon pictures by id.
 * The child's name is the only record of a mark: setting and asking both look it up, so nothing
 * has to be kept elsewhere.
 */
#include "core/ui/WidgetMarks.h"

#include <fmt/core.h>

#include "platform/ui/Picturebox.h"

namespace {

struct MarkKind {
    std::string_view name;
    const char* picture;
    int order;
    zel::Anchor corner;
};

constexpr MarkKind RED_DOT{WidgetMarks::RED_DOT_NAME, "img_reddot.png", 999, zel::Anchor::TopRight};
constexpr MarkKind MATCHING{WidgetMarks::MATCHING_NAME, "img_matching.png", 100, zel::Anchor::TopLeft};

void setMarkVisible(Ptr<zel::Widget> widget, const MarkKind& kind, bool visible, zel::Vec2 offset) {
    if (!widget) return;
    // A mark that exists is only shown or hidden. Its picture, order and place stay as they were
    // first set.
    if (const auto mark = widget->getDirectChild(kind.name)) return mark->setVisible(visible);
    // Hiding a mark that was never shown creates nothing.
    if (!visible) return;
    const auto mark = widget->createChild<zel::Picturebox>(std::string(kind.name));
    mark->setPictureName(kind.picture);
    mark->setOrder(kind.order);
    mark->setAlignment(kind.corner, offset);
}

}  // namespace

void WidgetMarks::setRedDocVisible(Ptr<zel::Widget> widget, bool visible, float offsetX, float offsetY) {
    setMarkVisible(widget, RED_DOT, visible, {offsetX, offsetY});
}

bool WidgetMarks::isRedDocVisible(Ptr<const zel::Widget> widget) {
    // A missing widget and a mark that was never created both count as not visible.
    const auto dot = widget ? widget->getDirectChild(RED_DOT_NAME) : nullptr;
    return dot && dot->isVisible();
}

void WidgetMarks::setMatchIconViisble(Ptr<zel::Widget> widget, bool visible, float offsetX, float offsetY) {
    setMarkVisible(widget, MATCHING, visible, {offsetX, offsetY});
}

void WidgetMarks::setAvatar(Ptr<zel::Picturebox> box, int avatarId) {
    box->setPictureName(fmt::format("icons/avatar/{}.png", avatarId));
}

void WidgetMarks::setAvatar2(Ptr<zel::Picturebox> box, int id) {
    // Item pictures are .jpg and avatars .png: id 12 gives "icons/items/12.jpg" here and
    // "icons/avatar/12.png" above.
    box->setPictureName(fmt::format("icons/items/{}.jpg", id));
}
