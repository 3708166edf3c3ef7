// Generates C++ from the schemas and texts, bakes the data tables, and prints stubs for a protocol.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "codegen/content/Content.h"
#include "codegen/emit/Emit.h"
#include "codegen/emit/Generate.h"
#include "codegen/schema/Support.h"

namespace {

using namespace codegen;

constexpr const char* USAGE = R"(Run in the checkout's root:
  codegen generate OUT UNITS    the C++ of protocol/ and content/, the codec spread over UNITS sources a folder
  codegen sample FOLDER OUT     the C++ of one more folder of schemas, for tests and benchmarks
  codegen bake OUT ROWS         the binary tables, with the art baker's rows from the folder ROWS
  codegen stubs NAME            request and handler stubs for protocol/NAMEProtocol.proto
)";

SchemaSet readGameSchemas() {
    return SchemaSet({"protocol", "content/schema"});
}

// Prints the stubs of the first file whose stem is the name or the name with "Protocol" added, so
// "Pet" and "PetProtocol" both find PetProtocol.proto. The content schemas are searched as well.
void printStubs(const std::string& name) {
    const SchemaSet schemas = readGameSchemas();
    for (const SchemaFile& file : schemas.files()) {
        const std::string stem = stemOf(file.path);
        if (stem == name || stem == name + "Protocol") return fmt::print("{}", emitStubs(file));
    }
    throw InputError(fmt::format("there is no protocol/{}Protocol.proto\n", name));
}

void run(const std::vector<std::string>& words) {
    // The count leaves out the command itself. It is compared first, so words[0] is not read when
    // there are no words.
    const auto is = [&words](std::string_view command, std::size_t argumentCount) {
        return words.size() == argumentCount + 1 && words[0] == command;
    };
    if (is("generate", 2)) {
        // The clamp keeps the unit count from being zero or negative, which generateGroup could
        // not divide by. stoi throws if UNITS does not begin with a number, and main reports that
        // as an error.
        generateGame(readGameSchemas(), std::max(1, std::stoi(words[2])), words[1]);
        generateConstants("content", words[1]);
    } else if (is("sample", 2)) {
        // The set holds the game's schemas too, but generateGroup passes over files whose header
        // path does not begin with the folder's stem. With one unit the whole codec goes into one
        // source, whose name ends in 0.
        generateGroup(SchemaSet({"protocol", "content/schema", words[1]}), stemOf(words[1]), 1, words[2]);
    } else if (is("bake", 2)) {
        bakeTables(readGameSchemas(), "content", words[1], words[2]);
    } else if (is("stubs", 1)) {
        printStubs(words[1]);
    } else {
        throw InputError(USAGE);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        run({argv + 1, argv + argc});
        return 0;
    } catch (const InputError& error) {
        // An InputError is printed as it stands, since its text speaks to the user and brings its
        // own line break, as the usage text does. Other exceptions get a prefix and a line break.
        // Both lead to exit code 1.
        fmt::print(stderr, "{}", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "codegen: error: {}\n", error.what());
    }
    return 1;
}
