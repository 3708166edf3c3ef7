/*
 * Derives the C++ spelling of schema names from protobuf descriptors. Scoped names are built
 * outward from a type through its enclosing messages to the package, and member types wrap such a
 * name, or a scalar's, in a vector or an optional. Packet names are cut at their underscores to
 * give handler and request names. The functions keep no state, so the same descriptor gives the
 * same spelling wherever it is used.
 */
#include "codegen/emit/Names.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace codegen {

std::vector<std::string> namespacesOf(const pb::FileDescriptor& file) {
    std::vector<std::string> names;
    const std::string& package = file.package();
    // For the last part find gives npos, which min turns into the package's size. With "a.b" start
    // goes 0, 2, 4, and 4 lies beyond the size 3 and ends the loop.
    for (std::size_t start = 0; start < package.size();) {
        const std::size_t end = std::min(package.find('.', start), package.size());
        names.push_back(package.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

namespace {

// The spaces at both ends matter: memberName searches for the name with a space on each side, so
// "int" matches but "in" does not, and the first and last words are found as well. errno is no
// keyword but a macro, which would break a member of that name.
constexpr std::string_view RESERVED_WORDS =
    " alignas alignof and and_eq asm auto bitand bitor bool break case catch char class compl concept const consteval "
    "constexpr constinit continue decltype default delete do double else enum errno explicit export extern false float "
    "for friend goto if inline int long mutable namespace new noexcept not nullptr operator or private protected "
    "public register requires return short signed sizeof static struct switch template this throw true try typedef "
    "typeid typename union unsigned using virtual void volatile while xor ";

// Drops what stands before the first underscore. For "SC_PET_INFO" start is 2 and then 6, giving
// "Pet" and "Info". On the last word end is npos and the length is huge, but substr stops at the
// end of the text. A name without an underscore gives an empty string.
std::string joinWordsAfterFirst(std::string_view packetName) {
    std::string joined;
    for (std::size_t start = packetName.find('_'); start != packetName.npos;) {
        const std::size_t end = packetName.find('_', start + 1);
        joined += getNamePart(packetName.substr(start + 1, end - start - 1));
        start = end;
    }
    return joined;
}

/// A schema's package is its namespace: "a.b" gives "::a::b".
std::string packageScope(const pb::FileDescriptor& file) {
    std::string scope;
    for (const std::string& part : namespacesOf(file)) scope += "::" + part;
    return scope;
}

template <class Type>
std::string scopedName(const Type& type) {
    // A nested type goes through its containing types first, and the outermost one adds the
    // package. Without a package the scope is empty, so the result still begins with "::".
    const std::string outer = type.containing_type() ? scopedName(*type.containing_type()) : packageScope(*type.file());
    return outer + "::" + type.name();
}

std::string elementType(const pb::FieldDescriptor& field) {
    switch (field.cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: return "int";
        case pb::FieldDescriptor::CPPTYPE_INT64: return "std::int64_t";
        case pb::FieldDescriptor::CPPTYPE_UINT32: return "std::uint32_t";
        case pb::FieldDescriptor::CPPTYPE_UINT64: return "std::uint64_t";
        case pb::FieldDescriptor::CPPTYPE_STRING: return "std::string";
        case pb::FieldDescriptor::CPPTYPE_ENUM: return scopedName(*field.enum_type());
        case pb::FieldDescriptor::CPPTYPE_MESSAGE: return scopedName(*field.message_type());
        // The remaining kinds are bool, double and float, whose protobuf names are also their C++
        // names. Bytes fields have the C++ type string and are handled above.
        default: return field.cpp_type_name();
    }
}

std::string upperSnakeCase(std::string_view pascalCase) {
    std::string result;
    unsigned char previous = 0;
    for (const unsigned char c : pascalCase) {
        // An underscore goes in only between a lower-case and an upper-case letter: "PetKind"
        // gives "PET_KIND", but "Pet2Kind" gives "PET2KIND" and "HTTPCode" gives "HTTPCODE".
        if (std::isupper(c) && std::islower(previous)) result += '_';
        result += static_cast<char>(std::toupper(c));
        previous = c;
    }
    return result;
}

}  // namespace

std::string getNamePart(std::string_view word) {
    std::string part(word);
    for (std::size_t i = 1; i < part.size(); ++i) part[i] = static_cast<char>(std::tolower(part[i]));
    return part;
}

std::string handlerName(std::string_view packetName) {
    return "onSC" + joinWordsAfterFirst(packetName);
}

std::string requestName(std::string_view packetName) {
    return "send" + joinWordsAfterFirst(packetName);
}

std::string memberName(const pb::FieldDescriptor& field) {
    const bool isReserved = RESERVED_WORDS.find(" " + field.name() + " ") != RESERVED_WORDS.npos;
    return isReserved ? field.name() + "_" : field.name();
}

std::string memberType(const pb::FieldDescriptor& field) {
    if (field.is_repeated()) return fmt::format("std::vector<{}>", elementType(field));
    if (field.has_optional_keyword()) return fmt::format("std::optional<{}>", elementType(field));
    return elementType(field);
}

std::string qualifiedName(const pb::Descriptor& message) {
    return scopedName(message);
}

std::string spelledName(const pb::Descriptor& message) {
    // Cutting two characters relies on scopedName beginning with "::" even without a package.
    return scopedName(message).substr(2);
}

std::string enumeratorName(const pb::EnumValueDescriptor& value) {
    const std::string prefix = upperSnakeCase(value.type()->name()) + "_";
    const std::string& name = value.name();
    // A letter must follow the prefix, as "PET_KIND_2" would otherwise become "2", which is no
    // identifier. If the name is just the prefix, the index reads the string's terminating null,
    // which is no letter, and the name stays whole.
    const bool canBeCut = name.starts_with(prefix) && std::isalpha(name[prefix.size()]);
    return canBeCut ? name.substr(prefix.size()) : name;
}

}  // namespace codegen
