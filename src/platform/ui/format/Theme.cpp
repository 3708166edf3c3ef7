/*
 * Reads palettes, defaults and styles from a theme file, and answers lookups for the layouts that
 * use them. Elements are checked as they are read, so a style's base and a named colour must be
 * declared before their first use. A theme can also lie on top of another: styles are then sought
 * in the upper one first, while defaults, colours and palettes are taken from the one below.
 * Colour names stay names in the styles until resolveColors replaces them for a given palette.
 */
#include "platform/ui/format/Theme.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/ui/format/XmlFile.h"

namespace zel {

namespace {

constexpr int ALPHA_BITS = 8;
constexpr std::uint32_t OPAQUE_ALPHA = 0xff;
constexpr float CHANNEL_MAX = 255;

// Splits 0xrrggbbaa for hex, which takes the alpha apart: 0xff800080 becomes 0xff8000 and 128.
engine::Color colorOf(std::uint32_t rgba) {
    return engine::Color::hex(rgba >> ALPHA_BITS, static_cast<int>(rgba & OPAQUE_ALPHA));
}

void overwrite(Attributes& attributes, const Attributes& with) {
    for (const auto& [name, value] : with.all()) attributes.set(name, value);
}

const WidgetSchema& styledType(const XmlFile& file, pugi::xml_node element) {
    const std::string_view tag = element.attribute("for").as_string("Widget");
    const auto type = findWidgetSchema(tag);
    if (!type) file.reject(element, fmt::format("unknown tag \"{}\"", tag));
    return *type;
}

}  // namespace

Theme::Theme(const LayoutSource& source) {
    const XmlFile file(source);
    for (const auto element : file.root().children()) {
        const std::string_view tag = element.name();
        if (tag == "Palette") {
            addPalette(file, element);
        } else if (tag == "Default") {
            addDefaults(file, element);
        } else if (tag == "Style") {
            addStyle(file, element);
        } else {
            file.reject(element, fmt::format("unknown tag <{}>", tag));
        }
    }
}

void Theme::addPalette(const XmlFile& file, pugi::xml_node element) {
    const std::string name = element.attribute("name").value();
    // This creates the palette even when it has no colours, so hasPalette knows it. A second
    // element of the same name adds to the first.
    auto& palette = _palettes[name];
    for (const auto color : element.children()) {
        const std::string value = color.attribute("value").value();
        const auto rgba = parseRgba(value);
        if (!rgba) file.reject(color, "a colour's value is #rrggbb or #rrggbbaa");
        if (std::string_view(color.name()) != "Counterpart") {
            // The checked text is kept rather than the number, because findColor hands it out as
            // an attribute value.
            palette.set(color.attribute("name").value(), value);
            continue;
        }
        const auto of = parseRgba(color.attribute("of").value());
        // The key below has no room for alpha, and shownColor looks up opaque colours only.
        // "#102030" is filed under 0x102030.
        if (!of || (*of & OPAQUE_ALPHA) != OPAQUE_ALPHA) file.reject(color, "a counterpart is of an opaque #rrggbb");
        _counterparts[name][*of >> ALPHA_BITS] = colorOf(*rgba);
    }
}

void Theme::addDefaults(const XmlFile& file, pugi::xml_node element) {
    const auto& type = styledType(file, element);
    // Attributes are written straight into the stored defaults, so several elements for one tag
    // add up and the later value wins.
    readStyleAttributes(file, element, type, _defaults[type.tag]);
}

void Theme::addStyle(const XmlFile& file, pugi::xml_node element) {
    const auto& type = styledType(file, element);
    const std::string name = element.attribute("name").value();
    Attributes attributes;
    readStyleAttributes(file, element, type, attributes);
    // The key includes the tag, so one name can serve several types. A style in an upper theme may
    // reuse a name from below, since only its own map is checked.
    if (name.empty() || !_styles.try_emplace({name, type.tag}, std::move(attributes)).second) {
        file.reject(element, "a style needs a name of its own");
    }
}

void Theme::readStyleAttributes(const XmlFile& file, pugi::xml_node element, const WidgetSchema& type,
                                Attributes& attributes) const {
    // Bases are copied in first, so that the style's own attributes override them, and a later
    // base overrides an earlier one.
    for (const auto base : splitWords(element.attribute("base").value())) {
        if (!applyStyle(base, type, attributes)) file.reject(element, fmt::format("unknown style \"{}\"", base));
    }
    for (const auto attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "name" || name == "for" || name == "base") continue;
        const auto schema = type.findAttribute(name);
        if (!schema) file.reject(element, fmt::format("<{}> has no attribute \"{}\"", type.tag, name));
        // The name is stored, not its value, so the same style can show other colours under
        // another palette.
        const bool isNamedColor = schema->kind == AttributeKind::Color && findColor(attribute.value());
        if (!isNamedColor && !schema->accepts(attribute.value())) {
            file.reject(element, fmt::format("\"{}\" takes {}", name, schema->expectation()));
        }
        attributes.set(name, attribute.value());
    }
}

Attributes Theme::defaultsOf(const WidgetSchema& type) const {
    if (_below) return _below->defaultsOf(type);
    // The base type's defaults go in first, so those of the more specific type overwrite them.
    auto attributes = type.base.empty() ? Attributes() : defaultsOf(*type.baseSchema());
    if (const auto own = findIn(_defaults, type.tag)) overwrite(attributes, *own);
    return attributes;
}

bool Theme::applyStyle(std::string_view name, const WidgetSchema& type, Attributes& attributes) const {
    // The search goes from the type up through its bases and stops at the first hit; styles of the
    // same name further up are not merged in. All levels are tried here before the theme below, so
    // an upper style for a base type hides a lower one for the type itself.
    for (Ptr<const WidgetSchema> level = &type; level; level = level->baseSchema()) {
        if (const auto style = findIn(_styles, std::pair{std::string(name), level->tag})) {
            overwrite(attributes, *style);
            return true;
        }
    }
    return _below && _below->applyStyle(name, type, attributes);
}

void Theme::resolveColors(const WidgetSchema& type, std::string_view palette, Attributes& attributes) const {
    for (const auto& [name, value] : attributes.all()) {
        const auto schema = type.findAttribute(name);
        if (!schema || schema->kind != AttributeKind::Color) continue;
        // The name is already in the map, so set only replaces its value and the iteration stays
        // valid. A value that is no known name, such as "#ff0000", stays as it is.
        if (const auto color = findColor(value, palette)) attributes.set(name, *color);
    }
}

std::optional<std::string> Theme::findColor(std::string_view name, std::string_view palette) const {
    if (_below) return _below->findColor(name, palette);
    // A colour that the palette lacks comes from "default", so a palette need list only what
    // differs.
    for (const auto candidate : {palette, std::string_view("default")}) {
        const auto colors = findIn(_palettes, candidate);
        if (colors && colors->has(name)) return colors->text(name);
    }
    return std::nullopt;
}

engine::Color Theme::shownColor(const engine::Color& color, std::string_view palette) const {
    if (_below) return _below->shownColor(color, palette);
    // Unlike findColor, this does not turn to "default" when a named palette has no counterpart.
    const auto counterparts = findIn(_counterparts, palette.empty() ? std::string_view("default") : palette);
    if (!counterparts || color.a < 1) return color;
    // Rounding recovers the exact byte, where cutting off could turn a channel of 128 / 255 into
    // 127 and miss the key.
    const auto channel = [](float value) { return static_cast<std::uint32_t>(std::lround(value * CHANNEL_MAX)); };
    const auto found = counterparts->find(channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b));
    return found == counterparts->end() ? color : found->second;
}

bool Theme::hasPalette(std::string_view name) const {
    return _below ? _below->hasPalette(name) : _palettes.contains(name);
}

}  // namespace zel
