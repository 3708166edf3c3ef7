/*
 * Walks a layout file recursively and builds the tree of its elements. For each file, the styles
 * and parameters are read first, then the root widget; each widget merges its attributes and reads
 * its children, where repeats are unrolled, includes open a further file and slots go back to the
 * children of the include. What an element inherits travels down in a scope that is copied at each
 * level, so a change reaches its descendants but not its siblings. Any fault throws and ends the
 * whole reading.
 */
#include "platform/ui/format/LayoutReader.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Numbers.h"
#include "platform/ui/format/Theme.h"
#include "platform/ui/format/XmlFile.h"

namespace zel {

namespace {

constexpr int MOST_LAYOUT_DEPTH = 48;
// Nested repeats multiply: two of 500 already ask for 250000 elements, well within the depth
// limit.
constexpr int MOST_LAYOUT_ELEMENTS = 20000;
constexpr int MOST_REPEATS = 500;
constexpr std::string_view NUMBER_MARK = "{i}";

struct ReadScope;

/// One use of a layout file: as the layout being read, or through an <Include>.
struct OpenLayout {
    // The file gets a layer of styles on top of the shared theme, so that its own styles end with
    // it and the theme stays unchanged.
    OpenLayout(const LayoutSource& source, const Theme& theme) : file(source), styles(&theme) {}

    XmlFile file;
    Theme styles;
    Attributes parameters;
    /// The <Include> whose children take the place of this file's <Slot>.
    pugi::xml_node include;
    // Points to the scope of the readInclude call that opened this file, so it holds only while
    // that call runs.
    Ptr<const ReadScope> includeScope;
};

/// What an element takes from those around it.
struct ReadScope {
    Ptr<const OpenLayout> layout;
    std::string palette;
    int depth = 0;
    // Empty outside a repeat, which "{i}", choices and "only" all depend on. It counts from
    // "from", whereas repeatIndex counts from 0.
    std::optional<int> number;  ///< of the innermost repeat
    int repeatIndex = 0;

    [[noreturn]] void reject(pugi::xml_node node, std::string_view reason) const { layout->file.reject(node, reason); }
};

// These direct the reader itself, so they are not looked up in the widget's schema and do not
// reach its attributes.
bool isStructural(std::string_view attribute) {
    return attribute == "name" || attribute == "style" || attribute == "repeat" || attribute == "from" ||
           attribute == "only";
}

std::optional<std::string> placeholderValue(std::string_view key, const ReadScope& scope) {
    // Parameters come first, so one named "i" hides the repeat's number.
    if (scope.layout->parameters.has(key)) return scope.layout->parameters.text(key);
    if (!scope.number) return std::nullopt;
    if (key == "i") return std::to_string(*scope.number);
    if (key.find('|') == std::string_view::npos) return std::nullopt;
    // Each turn drops one choice. With "a|b|c", index 2 leaves "c", and index 3 finds no bar on
    // its last turn and gives an empty text. The index is used, not the number, so "from" does not
    // shift the choices.
    for (int skipped = 0; skipped < scope.repeatIndex; ++skipped) {
        const auto bar = key.find('|');
        if (bar == std::string_view::npos) return std::string();
        key.remove_prefix(bar + 1);
    }
    return std::string(key.substr(0, key.find('|')));
}

/// Fills in "{i}", "{first|second}" and "{parameter}". Choices that run out are empty, other braces stay,
/// and "\n" is a line break.
std::string substituted(std::string_view text, const ReadScope& scope) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A brace that gives no value is copied alone and the search goes on right behind it: in
        // "{a{i}" the first brace stays and "{i}" is still filled in.
        const auto end = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
        const auto value =
            end == std::string_view::npos ? std::nullopt : placeholderValue(text.substr(at + 1, end - at - 1), scope);
        if (value) {
            result += *value;
            // This continues behind the closing brace, so the value is not searched for
            // placeholders of its own.
            at = end;
        } else if (text.substr(at).starts_with("\\n")) {
            result += '\n';
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

std::string attributeOf(pugi::xml_node node, const char* name, const ReadScope& scope) {
    return substituted(node.attribute(name).value(), scope);
}

int wholeNumberOf(pugi::xml_node node, const char* name, const ReadScope& scope) {
    // One default serves both callers: an element without "repeat" is read once, and numbers start
    // from 1 without "from". A "repeat" of 0 gives no element.
    if (!node.attribute(name)) return 1;
    const auto value = parseInteger(attributeOf(node, name, scope));
    if (!value || *value < 0 || *value > MOST_REPEATS) {
        scope.reject(node, fmt::format("\"{}\" takes a whole number from 0 to {}", name, MOST_REPEATS));
    }
    return static_cast<int>(*value);
}

bool isLeftOut(pugi::xml_node node, const ReadScope& scope) {
    if (!node.attribute("only")) return false;
    if (!scope.number) scope.reject(node, "\"only\" is for what stands inside a repeat");
    const auto numbers = splitWords(node.attribute("only").value());
    // The numbers are compared as text, so "1 3" keeps the first and third of a repeat that starts
    // at 1, while "01" would match nothing.
    return std::find(numbers.begin(), numbers.end(), std::to_string(*scope.number)) == numbers.end();
}

void nameElement(LayoutElement& element, pugi::xml_node node, const ReadScope& scope) {
    std::string pattern = node.attribute("name").value();
    if (pattern.empty()) return;
    // Without a number, all repeats would share one name. A pattern that has a brace already is
    // left to tell them apart itself.
    if (node.attribute("repeat") && pattern.find('{') == std::string::npos) pattern += NUMBER_MARK;
    element.name = substituted(pattern, scope);
    // The family comes from the pattern, not from the finished name: "slot_{i}" with number 3 is
    // named "slot_3", and without the mark and the trailing underscore its family is "slot". A
    // name without the mark gets no family.
    if (const auto mark = pattern.find(NUMBER_MARK); mark != std::string::npos && scope.number) {
        element.family = substituted(pattern.erase(mark, NUMBER_MARK.size()), scope);
        if (element.family.ends_with('_')) element.family.pop_back();
        element.repeatIndex = scope.repeatIndex;
    }
}

/// An element's own `fill` wins over the size that its style gives.
void yieldSizeToFill(std::string_view fill, Attributes& attributes) {
    if (fill == "width" || fill == "both") attributes.remove("width");
    if (fill == "height" || fill == "both") attributes.remove("height");
}

/// Writes an element's styles, then its own attributes, over those given.
void applyNode(pugi::xml_node node, const ReadScope& scope, const WidgetSchema& type, Attributes& attributes,
               const Attributes& parameters = {}) {
    const auto& theme = scope.layout->styles;
    const auto styles = attributeOf(node, "style", scope);
    // Styles are applied in the order written, so a later one wins where two set the same
    // attribute.
    for (const auto style : splitWords(styles)) {
        if (!theme.applyStyle(style, type, attributes)) {
            scope.reject(node, fmt::format("unknown style \"{}\" for <{}>", style, type.tag));
        }
    }
    // This stands between the styles and the element's own attributes, so a width written next to
    // "fill" is set afterwards and stays.
    yieldSizeToFill(attributeOf(node, "fill", scope), attributes);
    for (const auto attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        const bool isOfInclude = node.name() == std::string_view("Include") && name == "layout";
        // A parameter given on an include has already gone into the included file, and is no
        // attribute of that file's root.
        if (isStructural(name) || isOfInclude || parameters.has(name)) continue;
        const auto schema = type.findAttribute(name);
        if (!schema) scope.reject(node, fmt::format("<{}> has no attribute \"{}\"", type.tag, name));
        auto value = substituted(attribute.value(), scope);
        // A colour may also be a name from the theme. It is stored as a name here and turned into
        // a value by resolveColors.
        if (!schema->accepts(value) && !(schema->kind == AttributeKind::Color && theme.findColor(value))) {
            scope.reject(node, fmt::format("\"{}\" takes {}, not \"{}\"", name, schema->expectation(), value));
        }
        if (name == "palette" && !theme.hasPalette(value)) {
            scope.reject(node, fmt::format("unknown palette \"{}\"", value));
        }
        attributes.set(name, std::move(value));
    }
}

// Serves one readLayout call, so that its count covers the layout together with all its includes.
// It keeps references to the theme and the finder, which must outlive it.
class LayoutReader {
public:
    LayoutReader(const Theme& theme, const LayoutFinder& finder) : _theme(theme), _finder(finder) {}

    LayoutElement readFile(const LayoutSource& source) {
        OpenLayout layout(source, _theme);
        readDeclarations(layout);
        return readWidget(layout.file.root(), {.layout = &layout});
    }

private:
    static void readDeclarations(OpenLayout& layout) {
        const auto root = layout.file.root();
        if (root.attribute("name")) layout.file.reject(root, "the root of a layout has no name");
        // Styles are checked as they are added, so a style's base must stand before it in the file
        // or be in the theme.
        for (const auto style : root.children("Style")) layout.styles.addStyle(layout.file, style);
        for (const auto parameter : root.children("Param")) {
            layout.parameters.set(parameter.attribute("name").value(), parameter.attribute("default").value());
        }
    }

    // The scope is taken by value because the depth and the palette are changed here for the
    // descendants. Attributes are laid down from weakest to strongest: the type's defaults, the
    // element's styles, its own attributes and, for the root of an included file, those of the
    // include.
    LayoutElement readWidget(pugi::xml_node node, ReadScope scope) {
        if (++scope.depth > MOST_LAYOUT_DEPTH) scope.reject(node, "nested too deeply, or included in itself");
        if (++_elementCount > MOST_LAYOUT_ELEMENTS) scope.reject(node, "too many widgets");
        const auto& layout = *scope.layout;
        const bool isIncludedRoot = layout.include && node == layout.file.root();

        LayoutElement element{.type = findWidgetSchema(node.name()), .place = layout.file.placeOf(node)};
        if (!element.type) scope.reject(node, fmt::format("unknown tag <{}>", node.name()));
        nameElement(element, node, scope);

        auto attributes = _theme.defaultsOf(*element.type);
        applyNode(node, scope, *element.type, attributes);
        if (isIncludedRoot)
            applyNode(layout.include, *layout.includeScope, *element.type, attributes, layout.parameters);
        attributes.read("palette", scope.palette);
        // An inherited palette is written out as well, so the widget need not look at its parents.
        // Colours can be resolved only after this, when the palette is known.
        if (!scope.palette.empty()) attributes.set("palette", scope.palette);
        _theme.resolveColors(*element.type, scope.palette, attributes);
        attributes.set(PLACE_ATTRIBUTE, element.place);
        element.attributes = std::make_shared<Attributes>(std::move(attributes));

        readChildren(node, scope, element.children);
        return element;
    }

    void readChildren(pugi::xml_node parent, const ReadScope& scope, std::vector<LayoutElement>& children) {
        for (const auto node : parent.children()) {
            const std::string_view tag = node.name();
            if (node.type() != pugi::node_element) scope.reject(parent, "text belongs in a \"text\" attribute");
            // Declarations are skipped only directly under the root, where readDeclarations has
            // taken them.
            if ((tag == "Style" || tag == "Param") && parent == scope.layout->file.root()) continue;
            if (tag == "Slot") {
                // The slot's content goes into the same list, so it stands between the slot's
                // neighbours in their order.
                readSlot(scope, children);
            } else if (!isLeftOut(node, scope)) {
                readRepeats(node, scope, children);
            }
        }
    }

    void readSlot(const ReadScope& scope, std::vector<LayoutElement>& children) {
        if (!scope.layout->include) return;
        // The content belongs to the outer file, so its parameters, repeat number and styles come
        // from there, while palette and depth come from where the slot stands. A slot within that
        // content is in turn filled by the include of the outer file, if there is one.
        auto outer = *scope.layout->includeScope;
        outer.palette = scope.palette;
        outer.depth = scope.depth;
        readChildren(scope.layout->include, outer, children);
    }

    void readRepeats(pugi::xml_node node, const ReadScope& scope, std::vector<LayoutElement>& children) {
        // Both are worked out once, in the surrounding scope. A "repeat" of 3 with a "from" of 5
        // gives the numbers 5, 6 and 7 with the indexes 0, 1 and 2.
        const int count = wholeNumberOf(node, "repeat", scope);
        const int first = wholeNumberOf(node, "from", scope);
        for (int index = 0; index < count; ++index) {
            auto own = scope;
            // Without "repeat", the element keeps the number of the repeat around it.
            if (node.attribute("repeat")) {
                own.number = first + index;
                own.repeatIndex = index;
            }
            const bool isInclude = node.name() == std::string_view("Include");
            children.push_back(isInclude ? readInclude(node, own) : readWidget(node, own));
        }
    }

    LayoutElement readInclude(pugi::xml_node node, const ReadScope& scope) {
        const auto name = layoutNameOf(attributeOf(node, "layout", scope));
        const auto source = _finder(name);
        if (!source) scope.reject(node, fmt::format("unknown layout \"{}\"", name));

        OpenLayout layout(*source, _theme);
        readDeclarations(layout);
        layout.include = node;
        layout.includeScope = &scope;
        for (const auto attribute : node.attributes()) {
            // Whatever the file does not declare as a parameter is left for readWidget to apply to
            // the root.
            if (!layout.parameters.has(attribute.name())) continue;
            layout.parameters.set(attribute.name(), substituted(attribute.value(), scope));
        }

        // The repeat number is not handed on, so "{i}" stays as it is inside the included file. A
        // parameter set to "{i}" outside carries the number in.
        const ReadScope inner{.layout = &layout, .palette = scope.palette, .depth = scope.depth};
        auto element = readWidget(layout.file.root(), inner);
        const auto isSlot = [](pugi::xml_node candidate) { return candidate.name() == std::string_view("Slot"); };
        // A file without a slot gets the include's children after the root's own.
        if (!layout.file.root().find_node(isSlot)) readSlot(inner, element.children);
        // The root has no name of its own, so the include names it, with the number of the outer
        // repeat.
        nameElement(element, node, scope);
        element.place = scope.layout->file.placeOf(node);
        // Children or renamed widgets would make this use differ from the layout's other uses, so
        // either one leaves the field empty.
        if (!node.first_child() && !renamesWidgets(layout)) element.sharedLayout = name;
        return element;
    }

    /// Whether the include gives a parameter that the layout names a widget by: its widgets are then not those of
    /// the layout's one type.
    static bool renamesWidgets(const OpenLayout& layout) {
        for (const auto attribute : layout.include.attributes()) {
            if (!layout.parameters.has(attribute.name())) continue;
            // Doubled braces stand for single ones in the format, so "side" becomes "{side}".
            const auto mark = fmt::format("{{{}}}", attribute.name());
            const auto namesBy = [&mark](pugi::xml_node candidate) {
                return std::string_view(candidate.attribute("name").value()).find(mark) != std::string_view::npos;
            };
            if (layout.file.root().find_node(namesBy)) return true;
        }
        return false;
    }

    const Theme& _theme;
    const LayoutFinder& _finder;
    int _elementCount = 0;
};

}  // namespace

std::string layoutNameOf(std::string_view filename) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so nothing is removed.
    filename.remove_prefix(filename.rfind('/') + 1);
    return std::string(filename.substr(0, filename.rfind(".ui")));
}

std::string layoutFilenameOf(std::string_view name) {
    return fmt::format("ui/{}.ui", name);
}

LayoutElement readLayout(const std::string& name, const Theme& theme, const LayoutFinder& finder) {
    // The name is passed on as it is, so it must be bare already; only names in an include go
    // through layoutNameOf.
    const auto source = finder(name);
    if (!source) throw LayoutError(layoutFilenameOf(name), "no such layout");
    return LayoutReader(theme, finder).readFile(*source);
}

}  // namespace zel
