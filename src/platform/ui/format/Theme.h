// Named colours and styles: all that decides how the layouts look.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/math/Color.h"
#include "platform/ui/format/Attributes.h"
#include "platform/ui/format/LayoutSource.h"
#include "platform/ui/format/WidgetSchema.h"

namespace pugi {
class xml_node;
}

namespace zel {

class XmlFile;

constexpr std::string_view THEME_FILENAME = "ui/theme.xml";

class Theme {
public:
    Theme() = default;
    /// Throws a LayoutError.
    explicit Theme(const LayoutSource& source);
    /// The styles that one layout declares for itself, above those of the theme.
    explicit Theme(Ptr<const Theme> below) : _below(below) {}

    /// Takes in a <Style> element.
    void addStyle(const XmlFile& file, pugi::xml_node element);

    /// What every widget of the type starts with.
    Attributes defaultsOf(const WidgetSchema& type) const;
    /// Writes the style's attributes over those given; false when the type has no such style.
    bool applyStyle(std::string_view name, const WidgetSchema& type, Attributes& attributes) const;
    /// Replaces the names of colours by their values in the palette.
    void resolveColors(const WidgetSchema& type, std::string_view palette, Attributes& attributes) const;

    /// "#rrggbb" or "#rrggbbaa". A palette holds only the colours that it changes.
    std::optional<std::string> findColor(std::string_view name, std::string_view palette = {}) const;
    bool hasPalette(std::string_view name) const;
    /// What shows for a colour given as a value, in the palette of the panel it stands on: rules give some of theirs
    /// for light panels, and a dark palette draws those in a counterpart that reads on it. Others show as they are.
    engine::Color shownColor(const engine::Color& color, std::string_view palette = {}) const;

private:
    void addPalette(const XmlFile& file, pugi::xml_node element);
    void addDefaults(const XmlFile& file, pugi::xml_node element);
    void readStyleAttributes(const XmlFile& file, pugi::xml_node element, const WidgetSchema& type,
                             Attributes& attributes) const;

    Ptr<const Theme> _below;
    std::map<std::string, Attributes, std::less<>> _palettes;
    /// By palette: what shows for a colour's value, as 0xrrggbb.
    std::map<std::string, std::map<std::uint32_t, engine::Color>, std::less<>> _counterparts;
    std::map<std::string_view, Attributes> _defaults;
    /// By name and tag.
    std::map<std::pair<std::string, std::string_view>, Attributes> _styles;
};

}  // namespace zel
