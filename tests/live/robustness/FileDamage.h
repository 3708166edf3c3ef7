// Damage to a file as a failing disk or a hand may leave it: cut short, with bytes changed, or a settings file with
// values of other kinds and shapes. Each says how the file came to be as it is.
#pragma once

#include <string>

#include "platform/base/Random.h"

/// A file's new bytes, and how they came from the old.
struct Damage {
    std::string bytes;
    std::string how;
};

/// Cut short, or with bytes changed.
Damage damagedBytes(Random& random, std::string bytes);
/// Each value, by chance, of another kind, or a text that is no number, no JSON or JSON of another shape.
Damage withOddValues(Random& random, const std::string& text);
/// Half with odd values, the other half cut short or with bytes changed.
Damage damagedSettings(Random& random, const std::string& text);
