#include "codegen/layout/Members.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/core.h>

#include "platform/base/Numbers.h"

namespace layoutgen {

namespace {

using zel::LayoutElement;

constexpr std::string_view RESERVED_NAMES =
    "get FILENAME and auto bool break case catch char class const continue default delete do double else enum explicit "
    "export false float for friend goto if int long namespace new not operator or private protected public register "
    "requires return short signed static struct switch template this throw true try union using void while";

bool isIdentifierCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

void checkName(const LayoutElement& element, const std::string& name) {
    const auto reserved = zel::splitWords(RESERVED_NAMES);
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) ||
        !std::ranges::all_of(name, isIdentifierCharacter) || std::ranges::count(reserved, name) > 0) {
        throw zel::LayoutError(element.place, fmt::format("\"{}\" cannot be the name of a C++ member", name));
    }
}

Member& memberFor(Member& container, const LayoutElement& element) {
    const bool isArray = !element.family.empty();
    const auto& name = isArray ? element.family : element.name;
    const auto found = std::ranges::find(container.members, name, &Member::name);
    if (found == container.members.end()) {
        checkName(element, name);
        return container.members.emplace_back(
            Member{.name = name, .type = element.type, .sharedLayout = element.sharedLayout});
    }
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
            member.repeats.resize(std::max(countOf(member.repeats), element.repeatIndex + 1));
            member.repeats[element.repeatIndex] = element.name;
        }
        if (!element.sharedLayout.empty()) continue;
        // A cell's struct stands beside its list, not inside it.
        std::set<std::string> innerNames;
        collect(element.type->holdsTemplates ? container : member, element,
                element.type->holdsTemplates ? namesSeen : innerNames);
    }
}

void markOptionalMembers(Member& container) {
    for (auto& member : container.members) {
        member.isOptional = member.widgetCount < container.widgetCount * std::max(1, countOf(member.repeats));
        markOptionalMembers(member);
    }
}

}  // namespace

Member collectMembers(const LayoutElement& root) {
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
        if (std::isalnum(character)) typeName += static_cast<char>(startsWord ? std::toupper(character) : character);
        startsWord = !std::isalnum(character);
    }
    return typeName;
}

}  // namespace layoutgen
