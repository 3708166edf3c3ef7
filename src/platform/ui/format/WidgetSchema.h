// The tags of the layout format and their attributes, as the loader and the generator of typed members know them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ptr.h"

namespace zel {

enum class AttributeKind {
    Text,
    Number,
    Integer,
    Flag,
    Pair,   ///< one or two numbers
    Edges,  ///< one, two (vertical, horizontal) or four (top, right, bottom, left) numbers
    Color,  ///< "#rrggbb", "#rrggbbaa" or the name of a colour of the theme
    Choice,
};

struct AttributeSchema {
    std::string_view name;
    AttributeKind kind = AttributeKind::Text;
    std::string_view choices;  ///< joined by "|"

    bool accepts(std::string_view value) const;
    /// What it accepts, for an error message.
    std::string expectation() const;
};

struct WidgetSchema {
    std::string_view tag;
    /// The tag whose attributes and styles this one has too.
    std::string_view base;
    /// The class in namespace zel, by its header below platform/ui/ without ".h". Empty: that of the base.
    std::string_view header;
    std::vector<AttributeSchema> attributes;
    /// Its children are patterns for cells: each gets a struct but no member.
    bool holdsTemplates = false;

    Ptr<const WidgetSchema> baseSchema() const;
    Ptr<const AttributeSchema> findAttribute(std::string_view name) const;
    std::string_view classHeader() const;
    std::string_view className() const;
};

const std::vector<WidgetSchema>& widgetSchemas();
Ptr<const WidgetSchema> findWidgetSchema(std::string_view tag);

constexpr std::string_view ANCHOR_CHOICES = "top-left|top|top-right|left|center|right|bottom-left|bottom|bottom-right";
constexpr std::string_view FLOW_CHOICES = "stack|row|column|grid";
constexpr std::string_view FILL_CHOICES = "auto|none|width|height|both";
constexpr std::string_view JUSTIFY_CHOICES = "start|center|end|between|evenly";

}  // namespace zel
