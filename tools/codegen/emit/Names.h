// How the names and types of a schema are spelled in C++.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codegen/schema/SchemaSet.h"

namespace codegen {

/// The word's first character unchanged and the rest in lower case.
std::string getNamePart(std::string_view word);
/// SC_PET_UPDATE_ATTR gives onSCPetUpdateAttr, and SC_PET_UPDATEATTR gives onSCPetUpdateattr.
std::string handlerName(std::string_view packetName);
/// CS_PET_INFO gives sendPetInfo.
std::string requestName(std::string_view packetName);

/// A C++ keyword gets a trailing underscore.
std::string memberName(const pb::FieldDescriptor& field);
std::string memberType(const pb::FieldDescriptor& field);
/// From the global namespace. A schema's package is its namespace, so that packets of one name can live in two
/// protocols; the schemas without a package, most of them, declare into the global namespace.
std::string qualifiedName(const pb::Descriptor& message);
/// The same without the leading "::", as a person writes it.
std::string spelledName(const pb::Descriptor& message);
/// The namespaces that a schema's package opens, outermost first; none without a package.
std::vector<std::string> namespacesOf(const pb::FileDescriptor& file);
/// The values of all enums of a schema share one scope, so they may begin with their enum's name, which is cut off.
std::string enumeratorName(const pb::EnumValueDescriptor& value);

}  // namespace codegen
