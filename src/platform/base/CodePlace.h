// Names the function and the source line of an address of this process's code, for the traces of errors.
#pragma once

#include <string>

struct CodePlace {
    /// Demangled; for inlined code the function it was inlined into. Empty when no symbol covers the address.
    std::string function;
    /// Empty when no line table covers the address.
    std::string file;
    int line = 0;
};

/// The first call of a thread reads the modules of the process; each module's list of units is read at its first use.
CodePlace placeOfCode(const void* address);
