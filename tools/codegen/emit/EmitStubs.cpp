/*
 * Writes stubs for a controller's network code. emitStubs sorts the protocol's packets by
 * direction into two texts, requests and handlers, and joins them at the end, so each group keeps
 * the order of the protocol.
 */
#include "codegen/emit/Code.h"
#include "codegen/emit/Emit.h"
#include "codegen/emit/Names.h"

namespace codegen {
namespace {

/// The comment behind the field or else above it, on one line.
std::string descriptionOf(const pb::FieldDescriptor& field) {
    pb::SourceLocation location{};
    field.GetSourceLocation(&location);
    std::string text = location.trailing_comments.empty() ? location.leading_comments : location.trailing_comments;
    // A line break would end the // comment and leave the rest of the text as code.
    std::erase(text, '\n');
    // For a text that is empty or only spaces the search gives npos, and erase then clears it all.
    return text.erase(0, text.find_first_not_of(' '));
}

void emitFieldComments(Code& code, const pb::Descriptor& packet) {
    for (int i = 0; i < packet.field_count(); ++i) {
        code.line("// {}：{}", packet.field(i)->name(), descriptionOf(*packet.field(i)));
    }
}

std::string parameterFor(const pb::FieldDescriptor& field) {
    // Lists, records and texts are passed by const reference, plain numbers by value.
    const bool isLarge =
        field.is_repeated() || field.message_type() || field.cpp_type() == pb::FieldDescriptor::CPPTYPE_STRING;
    return fmt::format(fmt::runtime(isLarge ? "const {}& {}" : "{} {}"), memberType(field), memberName(field));
}

void emitRequestStub(Code& code, const pb::Descriptor& packet) {
    std::string parameters;
    std::string members;
    for (int i = 0; i < packet.field_count(); ++i) {
        // Two fields a and b give the members ".a = a, .b = b". Designated initializers must
        // follow the order of declaration, which holds because the struct's members are written in
        // field order too.
        const char* separator = i == 0 ? "" : ", ";
        parameters += separator + parameterFor(*packet.field(i));
        members += fmt::format("{0}.{1} = {1}", separator, memberName(*packet.field(i)));
    }
    emitFieldComments(code, packet);
    code.open("void {}({})", requestName(packet.name()), parameters);
    code.line("sendNetMsg({}{{{}}});", spelledName(packet), members);
    code.close("\n");
}

void emitHandlerStub(Code& code, const pb::Descriptor& packet) {
    emitFieldComments(code, packet);
    // The parameter stays unnamed if the packet has no fields, as there is nothing to read from
    // it.
    code.open("void {}(const {}&{})", handlerName(packet.name()), spelledName(packet),
              packet.field_count() ? " packet" : "");
    code.line("");
    code.close("\n");
}

}  // namespace

std::string emitStubs(const SchemaFile& protocol) {
    Code requests;
    Code handlers;
    for (const PacketSchema& packet : protocol.packets) {
        if (packet.isFromServer()) {
            emitHandlerStub(handlers, *packet.message);
        } else {
            emitRequestStub(requests, *packet.message);
        }
    }
    return requests.text() + handlers.text();
}

}  // namespace codegen
