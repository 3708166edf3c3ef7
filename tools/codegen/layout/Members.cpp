/*
 * Folds a tree of layout elements into a tree of members, from which the struct is written. A
 * first pass merges the widgets of an array into one member and counts how many widgets each
 * member stands for. A second pass compares these counts with the container's to find members that
 * some repeats lack, so it can run only when the counting is over. Names that clash or cannot be
 * C++ members end the work with a LayoutError that carries the element's place.
 */
#include "codegen/layout/Members.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/core.h>

#include "platform/base/Numbers.h"

namespace layoutgen {

namespace {

using zel::LayoutElement;

/// Names the generated struct itself uses.
constexpr std::string_view OWN_NAMES = "get FILENAME Handle TEMPLATE_NAME";
/// A widget of such a name is reached through the name with a trailing underscore.
constexpr std::string_view KEYWORDS =
    "alignas alignof and and_eq asm auto bitand bitor bool break case catch char class compl concept const consteval "
    "constexpr constinit continue decltype default delete do double else enum explicit export extern false float for "
    "friend goto if inline int long mutable namespace new noexcept not nullptr operator or private protected public "
    "register requires return short signed sizeof static struct switch template this throw true try typedef typeid "
    "typename union unsigned using virtual void volatile while xor";

bool isIdentifierCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

bool isOneOf(std::string_view words, const std::string& name) {
    return std::ranges::count(zel::splitWords(words), name) > 0;
}

/// The C++ name of the member for a widget's name.
std::string memberNameOf(const LayoutElement& element, const std::string& name) {
    // The struct's own names are refused, while keywords are accepted and changed below. The cast
    // matters because isdigit is undefined for negative char values.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) ||
        !std::ranges::all_of(name, isIdentifierCharacter) || isOneOf(OWN_NAMES, name)) {
        throw zel::LayoutError(element.place, fmt::format("\"{}\" cannot be the name of a C++ member", name));
    }
    return isOneOf(KEYWORDS, name) ? name + "_" : name;
}

// Finds or adds the member for an element. The reference points into container.members, so it is
// valid only until another member is added to the same container.
Member& memberFor(Member& container, const LayoutElement& element) {
    const bool isArray = !element.family.empty();
    const auto& name = isArray ? element.family : element.name;
    const auto found = std::ranges::find(container.members, name, &Member::name);
    if (found == container.members.end()) {
        return container.members.emplace_back(Member{.name = name,
                                                     .memberName = memberNameOf(element, name),
                                                     .type = element.type,
                                                     .sharedLayout = element.sharedLayout});
    }
    // A name is met again for a further widget of an array, or for the same child in another
    // repeat of the container. Both must agree in class, shared layout and in being an array or
    // not. A new array member has empty repeats until collect resizes it, which happens before the
    // next lookup.
    if (found->type->className() != element.type->className() || found->sharedLayout != element.sharedLayout ||
        found->repeats.empty() == isArray) {
        throw zel::LayoutError(element.place, fmt::format("\"{}\" names widgets of different kinds", name));
    }
    return *found;
}

/// Unnamed widgets only arrange: what they hold belongs to the nearest named container.
void collect(Member& container, const LayoutElement& parent, std::set<std::string>& namesSeen) {
    for (const auto& element : parent.children) {
        if (element.name.empty()) {
            if (parent.type->holdsTemplates) throw zel::LayoutError(element.place, "a list's cell needs a name");
            // The same container and names are passed on, so names must be unique across all
            // unnamed widgets between two named ones.
            collect(container, element, namesSeen);
            continue;
        }
        if (!namesSeen.insert(element.name).second) {
            throw zel::LayoutError(element.place,
                                   fmt::format("the name \"{}\" is used twice in one container", element.name));
        }
        auto& member = memberFor(container, element);
        ++member.widgetCount;
        member.isTemplate = parent.type->holdsTemplates;
        if (!element.family.empty()) {
            // The repeats may come in any order: index 2 first makes three slots, and a later
            // index 0 fills its own without shrinking the list.
            member.repeats.resize(std::max(countOf(member.repeats), element.repeatIndex + 1));
            member.repeats[element.repeatIndex] = element.name;
        }
        // The widgets inside a shared layout belong to that layout's own struct, which the header
        // refers to by an alias.
        if (!element.sharedLayout.empty()) continue;
        // A cell's struct stands beside its list, not inside it.
        std::set<std::string> innerNames;
        // A list's cells go into the list's container and so share its set of names: a cell may
        // not be called like a widget beside the list. Other widgets start a fresh set for each
        // element, so that every repeat can hold the same names. When the container grows here,
        // the member reference may dangle, and it is not used afterwards.
        collect(element.type->holdsTemplates ? container : member, element,
                element.type->holdsTemplates ? namesSeen : innerNames);
    }
}

void markOptionalMembers(Member& container) {
    for (auto& member : container.members) {
        // A member present everywhere has one widget, or one per repeat, for each widget of its
        // container. If a family of 3 slots holds "icon" in 2 of them, 2 < 3 * 1 makes it
        // optional; an array of 2 in every slot counts 6, and 6 < 3 * 2 is false.
        member.isOptional = member.widgetCount < container.widgetCount * std::max(1, countOf(member.repeats));
        markOptionalMembers(member);
    }
}

}  // namespace

Member collectMembers(const LayoutElement& root) {
    // The root stands for one widget, the base from which all expected counts are multiplied.
    Member layout{.type = root.type, .widgetCount = 1};
    std::set<std::string> names;
    collect(layout, root, names);
    markOptionalMembers(layout);
    return layout;
}

std::string typeNameOf(std::string_view name) {
    std::string typeName;
    bool startsWord = true;
    for (const unsigned char character : name) {
        // Other characters are dropped and start a new word, while capitals inside a word stay. So
        // "guild_donate" and "guildDonate" give the same type name.
        if (std::isalnum(character)) typeName += static_cast<char>(startsWord ? std::toupper(character) : character);
        startsWord = !std::isalnum(character);
    }
    return typeName;
}

}  // namespace layoutgen
