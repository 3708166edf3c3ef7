#include "core/base/TypeId.h"

std::string_view TypeRecord::name() const {
    // The signature ends in "T = Scope::Name]".
    std::string_view text = signature;
    text.remove_suffix(1);
    return text.substr(text.find_last_of(": ") + 1);
}
