// Finds the repository's own schemas.
#pragma once

#include <string>

#include "codegen/schema/SchemaSet.h"
#include "platform/base/Files.h"
#include "platform/base/Process.h"

/// The build folder lies somewhere below the checkout.
inline std::string checkoutFolder() {
    constexpr int MOST_LEVELS = 8;
    std::string folder = programFolder();
    for (int i = 0; i < MOST_LEVELS && !fileExists(folder + "protocol/Options.proto"); ++i) folder += "../";
    return folder;
}

inline codegen::SchemaSet readSampleSchemas() {
    return codegen::SchemaSet({checkoutFolder() + "protocol", checkoutFolder() + "tests/tools/codegen/sample"});
}
