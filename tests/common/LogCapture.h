// Collects the warnings and errors of a test. An error that the test does not take fails it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> takeWarnings() { return std::exchange(_warnings, {}); }

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    LogListener _listener;
};
