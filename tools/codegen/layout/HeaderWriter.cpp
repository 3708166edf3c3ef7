#include "codegen/layout/HeaderWriter.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace layoutgen {

namespace {

class HeaderWriter {
public:
    std::string write(const std::string& layoutName, const Member& layout) {
        const auto filename = zel::layoutFilenameOf(layoutName);
        // A window's members are looked up below whatever it was loaded into.
        auto root = layout;
        if (root.type->tag == "UI") root.type = root.type->baseSchema();
        writeStruct(typeNameOf(layoutName), root, "",
                    fmt::format("    static constexpr const char* FILENAME = \"{}\";\n", filename));

        std::string header = fmt::format("// Generated from {}. Do not edit.\n#pragma once\n\n", filename);
        for (const auto& include : _includes) header += fmt::format("#include \"{}.h\"\n", include);
        return header + fmt::format("\nnamespace layout {{\n\n{}\n}}  // namespace layout\n", _body);
    }

private:
    std::string handleOf(const Member& member) {
        _includes.insert(fmt::format("platform/ui/{}", member.type->classHeader()));
        return fmt::format("::zel::Handle<::zel::{}>", member.type->className());
    }

    void writeStruct(const std::string& name, const Member& container, const std::string& indent,
                     const std::string& constants = {}) {
        const auto base = handleOf(container);
        _body += fmt::format("{0}struct {1} : {2} {{\n{3}{0}    using {2}::Handle;\n", indent, name, base, constants);
        std::set<std::string> taken{name, "Handle"};
        for (const auto& member : container.members) taken.insert(member.memberName);
        for (const auto& member : container.members) {
            const auto type = declareType(member, taken, indent + "    ");
            if (!member.isTemplate) writeMember(type, member, indent + "    ");
        }
        _body += indent + "};\n";
    }

    std::string declareType(const Member& member, std::set<std::string>& taken, const std::string& indent) {
        if (member.members.empty() && member.sharedLayout.empty() && !member.isTemplate) return handleOf(member);
        auto name = typeNameOf(member.name);
        while (!taken.insert(name).second) name += "Part";
        if (member.sharedLayout.empty()) {
            const auto constant =
                fmt::format("{}    static constexpr const char* TEMPLATE_NAME = \"{}\";\n", indent, member.name);
            writeStruct(name, member, indent, member.isTemplate ? constant : "");
        } else {
            _includes.insert("layout/" + typeNameOf(member.sharedLayout));
            _body += fmt::format("{}using {} = ::layout::{};\n", indent, name, typeNameOf(member.sharedLayout));
        }
        return name;
    }

    void writeMember(const std::string& type, const Member& member, const std::string& indent) {
        const auto lookUp = [&](const std::string& name) {
            return fmt::format("::zel::{}(this->get(), \"{}\")", member.isOptional ? "findMember" : "needMember", name);
        };
        if (member.repeats.empty()) {
            _body += fmt::format("{}{} {}{{{}}};\n", indent, type, member.memberName, lookUp(member.name));
            return;
        }
        _body += fmt::format("{}std::array<{}, {}> {}{{\n", indent, type, member.repeats.size(), member.memberName);
        for (const auto& name : member.repeats) _body += fmt::format("{}    {}{{{}}},\n", indent, type, lookUp(name));
        _body += indent + "};\n";
    }

    std::set<std::string> _includes{"platform/ui/Handle"};
    std::string _body;
};

}  // namespace

std::string writeHeader(const std::string& layoutName, const Member& layout) {
    return HeaderWriter().write(layoutName, layout);
}

}  // namespace layoutgen
