// Finds the repository's own schemas.
#pragma once

#include <string>
#include <vector>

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

/// The sample schemas, of all that `readSampleSchemas` reads.
inline std::vector<const codegen::SchemaFile*> sampleFiles(const codegen::SchemaSet& schemas) {
    std::vector<const codegen::SchemaFile*> files;
    for (const codegen::SchemaFile& file : schemas.files()) {
        if (file.path.find("tests/tools/codegen/sample/") != std::string::npos) files.push_back(&file);
    }
    return files;
}
