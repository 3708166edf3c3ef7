/*
 * Reports use of an empty pointer as a std::logic_error that names the pointer's type.
 */
#include "platform/base/Ptr.h"

#include <stdexcept>

#include "platform/base/Process.h"

void throwEmptyPointer(const std::type_info& pointerType) {
    throw std::logic_error("use of an empty " + typeName(pointerType));
}
