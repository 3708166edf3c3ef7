// Reads a layout file into a checked tree in which styles, includes and repeats are spelled out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/format/Attributes.h"
#include "platform/ui/format/LayoutSource.h"
#include "platform/ui/format/WidgetSchema.h"

namespace zel {

class Theme;

/// Holds an element's "path:line", so that a widget can say where it was declared.
constexpr std::string_view PLACE_ATTRIBUTE = "@place";

struct LayoutElement {
    Ptr<const WidgetSchema> type;
    std::string name;
    /// For a numbered name: the name without its number, and which of the repeats this is, from 0.
    std::string family;
    int repeatIndex = 0;
    /// The layout that this is an include of, when it holds just what that one holds.
    std::string sharedLayout;
    std::string place;  ///< "path:line"
    std::shared_ptr<const Attributes> attributes;
    std::vector<LayoutElement> children;
};

/// Gives the file of a layout by its bare name, such as "bag".
using LayoutFinder = std::function<std::optional<LayoutSource>(const std::string& name)>;

/// "ui/bag.ui" and "bag.ui" both name the layout "bag".
std::string layoutNameOf(std::string_view filename);
std::string layoutFilenameOf(std::string_view name);

/// Throws a LayoutError that names file and line.
LayoutElement readLayout(const std::string& name, const Theme& theme, const LayoutFinder& finder);

}  // namespace zel
