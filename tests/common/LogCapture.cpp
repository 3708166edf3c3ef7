/*
 * Gathers errors and warnings through a log listener and fails the test for each error still
 * untaken at destruction.
 */
#include "common/LogCapture.h"

#include <gtest/gtest.h>

LogCapture::LogCapture()
    : _listener([this](LogLevel level, std::string_view line) {
          if (level == LL_ERROR) _errors.emplace_back(line);
          if (level == LL_WARN) _warnings.emplace_back(line);
      }) {
    // Messages logged only once could otherwise stay silent after an earlier test.
    Logger::forgetLoggedOnce();
    Logger::setConsoleEnabled(false);
}

LogCapture::~LogCapture() {
    Logger::setConsoleEnabled(true);
    for (const auto& error : _errors) ADD_FAILURE() << "unexpected error in the log: " << error;
}
