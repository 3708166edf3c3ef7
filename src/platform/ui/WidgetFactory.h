// Ties the tags of the layout format to the widget classes.
#pragma once

#include <typeinfo>

#include "platform/ui/Widget.h"

namespace zel {

/// A bare widget of the tag's class, with no attributes applied.
Shared<Widget> makeWidget(const WidgetSchema& type);
/// That of a plain widget for a class that no tag stands for.
const WidgetSchema& schemaOfClass(const std::type_info& widgetClass);

}  // namespace zel
