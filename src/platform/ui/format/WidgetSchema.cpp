/*
 * Holds one table of the tags that a layout may use and answers questions about it: which
 * attributes a tag takes, which values fit them and which class stands behind it. A tag inherits
 * from its base, so lookups start at its own row and climb from base to base until something is
 * found or Widget is passed. The table is built once and shared, and the pointers handed out lead
 * into it.
 */
#include "platform/ui/format/WidgetSchema.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/ui/format/Attributes.h"

namespace zel {

namespace {

// Each row follows the order of the fields of WidgetSchema. A row that stops after its base, such
// as Row, shares the class of that base, and an attribute given by name alone is a Text. Every
// base but the empty one of Widget needs a row of its own, because the lookups follow it without a
// check for null. A name may differ between branches: "fit" is a Choice for Picturebox and a Flag
// for ScrollView.
std::vector<WidgetSchema> makeWidgetSchemas() {
    using enum AttributeKind;
    // clang-format off
    return {
        {"Widget", "", "Widget", {
            {"width", Number}, {"height", Number}, {"size", Pair}, {"minWidth", Number}, {"minHeight", Number},
            {"maxWidth", Number}, {"grow", Number}, {"fill", Choice, FILL_CHOICES}, {"anchor", Choice, ANCHOR_CHOICES}, {"offset", Pair},
            {"pos", Pair}, {"pivot", Pair}, {"margin", Edges}, {"float", Flag}, {"keepSpace", Flag}, {"keepWithNext", Flag},
            {"flow", Choice, FLOW_CHOICES}, {"padding", Edges}, {"gap", Pair}, {"columns", Integer},
            {"align", Choice, ANCHOR_CHOICES}, {"justify", Choice, JUSTIFY_CHOICES},
            {"visible", Flag}, {"alpha", Number}, {"tint", Color}, {"gray", Flag}, {"scale", Pair},
            {"rotation", Number}, {"flipX", Flag}, {"flipY", Flag}, {"order", Integer}, {"clip", Flag},
            {"background"}, {"backgroundColor", Color}, {"open", Choice, "none|top|bottom|both"}, {"stretch", Flag}, {"palette"}, {"page"},
            {"touch", Flag}, {"swallow", Flag}, {"enabled", Flag}, {"params"}, {"chrome", Flag},
            {"besideChrome", Flag}}},
        {"Row", "Widget"},
        {"Column", "Widget"},
        {"Grid", "Widget"},
        {"Spacer", "Widget"},
        {"UI", "Widget", "UI", {{"mask", Color}}},
        {"TextWidget", "Widget", "TextWidget", {{"text"}, {"hideEmpty", Flag}}},
        {"Label", "TextWidget", "Label", {
            {"font"}, {"fontSize", Number}, {"bold", Flag}, {"color", Color}, {"outline", Number},
            {"outlineColor", Color}, {"shadow", Pair}, {"shadowColor", Color}, {"wrap", Flag},
            {"lineSpacing", Number}, {"letterSpacing", Number}, {"icon"}, {"iconSize", Pair}, {"greyedColor", Color},
            {"balanced", Flag}, {"heading", Flag}}},
        {"BitmapLabel", "TextWidget", "BitmapLabel", {{"font"}, {"letterSpacing", Number}}},
        {"Picturebox", "Widget", "Picturebox", {{"picture"}, {"fit", Choice, "stretch|contain|cover"}}},
        {"StatePicture", "Picturebox", "StatePicture", {{"pictures"}, {"firstState", Integer}, {"state", Integer}}},
        {"Button", "Label", "Button", {{"pressedBackground"}, {"greyedBackground"}}},
        {"Checkbox", "Label", "Checkbox", {
            {"selectedIcon"}, {"selectedBackground"}, {"selectedColor", Color}, {"selected", Flag}}},
        {"RadioButton", "Checkbox", "RadioButton", {{"group"}}},
        {"SpriteWidget", "Widget", "SpriteWidget", {{"file"}, {"loop", Flag}, {"frameDelay", Number}}},
        {"StateContainer", "Widget", "StateContainer", {{"state", Integer}}},
        {"RichLabel", "Label", "rich/RichLabel",
         {{"maxPictureHeight", Number}, {"linkOutline", Number}, {"linkOutlineColor", Color}}},
        {"EditBox", "Label", "edit/EditBox", {
            {"placeholder"}, {"placeholderColor", Color}, {"caretColor", Color}, {"focusBackground"},
            {"maxLength", Integer}, {"multiline", Flag}, {"password", Flag}, {"readOnly", Flag}, {"capitalize", Flag},
            {"submit"}}},
        {"ScrollView", "Widget", "scroll/ScrollView", {
            {"direction", Choice, "horizontal|vertical"}, {"snap", Choice, "none|item|page"}, {"scroll", Flag},
            {"bounce", Flag}, {"scrollBar", Flag}, {"scrollBarPicture"}, {"moreSignPicture"}, {"fit", Flag}, {"maxLength", Number}, {"wholeItems", Flag},
            {"wholeLines", Flag}, {"wholeTop", Flag}, {"moreBelowSign", Flag}, {"barBeside", Flag}}},
        {"ListView", "ScrollView", "scroll/ListView", {}, true},
        {"PagedGridView", "ScrollView", "scroll/PagedGridView", {{"cell", Pair}, {"rows", Integer}}, true},
        {"PagedLayout", "ScrollView", "scroll/PagedLayout", {}, true},
        {"RangeWidget", "Widget", "bars/RangeWidget", {
            {"value", Number}, {"max", Number}, {"animated", Flag}, {"rate", Number}, {"picture"}}},
        {"ProgressBar", "RangeWidget", "bars/ProgressBar", {
            {"color", Color}, {"direction", Choice, "right|left|up|down|clockwise|counterclockwise"}}},
        {"Slider", "RangeWidget", "bars/Slider", {{"track"}, {"thumb"}, {"thickness", Number}, {"step", Number}}},
        {"StarBar", "RangeWidget", "bars/StarBar", {{"emptyPicture"}, {"starSize", Pair}}},
    };
    // clang-format on
}

}  // namespace

const std::vector<WidgetSchema>& widgetSchemas() {
    // Built on the first call and not changed afterwards, so pointers to its rows and their
    // attributes stay valid while the program runs.
    static const auto SCHEMAS = makeWidgetSchemas();
    return SCHEMAS;
}

// Compares whole tags, case included. An unknown tag gives null, and so does the empty base of
// Widget.
Ptr<const WidgetSchema> findWidgetSchema(std::string_view tag) {
    for (const auto& schema : widgetSchemas()) {
        if (schema.tag == tag) return &schema;
    }
    return nullptr;
}

Ptr<const WidgetSchema> WidgetSchema::baseSchema() const {
    return findWidgetSchema(base);
}

// Own attributes come before those of the bases. The search for "text" on a Button passes Button
// and Label and ends at TextWidget; an unknown name climbs on to Widget, whose empty base ends the
// search with null.
Ptr<const AttributeSchema> WidgetSchema::findAttribute(std::string_view name) const {
    for (const auto& attribute : attributes) {
        if (attribute.name == name) return &attribute;
    }
    return base.empty() ? nullptr : baseSchema()->findAttribute(name);
}

// Row names no header and so takes "Widget" from its base. The climb ends there at the latest, as
// Widget names its own.
std::string_view WidgetSchema::classHeader() const {
    return header.empty() ? baseSchema()->classHeader() : header;
}

// The last part of the header's path: "scroll/ListView" gives "ListView".
std::string_view WidgetSchema::className() const {
    return splitWords(classHeader(), "/").back();
}

bool AttributeSchema::accepts(std::string_view value) const {
    // Text that parseNumbers() cannot read counts as no numbers, and since no kind accepts a count
    // of 0, it is refused.
    const auto numberCount = [&] { return parseNumbers(value).value_or(std::vector<float>()).size(); };
    switch (kind) {
        case AttributeKind::Text: return true;
        case AttributeKind::Number: return numberCount() == 1;
        case AttributeKind::Integer: return parseInteger(value).has_value();
        case AttributeKind::Flag: return value == "true" || value == "false";
        case AttributeKind::Pair: return numberCount() == 1 || numberCount() == 2;
        case AttributeKind::Edges: return numberCount() == 1 || numberCount() == 2 || numberCount() == 4;
        // Takes only what parseRgba() can read as a value. Names of theme colours have to be
        // replaced beforehand, which is the task of Theme::resolveColors().
        case AttributeKind::Color: return parseRgba(value).has_value();
        case AttributeKind::Choice: break;
    }
    // Only a Choice gets here. The value must equal one whole word: "top" fits ANCHOR_CHOICES,
    // "top-" does not.
    const auto words = splitWords(choices, "|");
    return std::find(words.begin(), words.end(), value) != words.end();
}

std::string AttributeSchema::expectation() const {
    switch (kind) {
        case AttributeKind::Text: return "a text";
        case AttributeKind::Number: return "a number";
        case AttributeKind::Integer: return "a whole number";
        case AttributeKind::Flag: return "true or false";
        case AttributeKind::Pair: return "one or two numbers";
        case AttributeKind::Edges: return "one, two or four numbers";
        case AttributeKind::Color: return "#rrggbb, #rrggbbaa or a colour of the theme";
        case AttributeKind::Choice: break;
    }
    return "one of " + std::string(choices);
}

}  // namespace zel
