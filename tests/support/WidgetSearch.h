// Finds widgets as a player does: by looking at what is on the screen, front to back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Widget.h"

namespace WidgetSearch {

Ptr<zel::Widget> findVisible(std::string_view path);
/// Throws for a widget that has no text.
std::string textOf(zel::Widget& widget);
bool showsText(std::string_view part);
/// How many of the shown widgets' texts hold the part.
int countShowing(std::string_view part);
/// Why a touch at that point would not reach the widget; nothing when it would.
std::optional<std::string> findObstacle(zel::Widget& target, engine::Vec2 point);

}  // namespace WidgetSearch
