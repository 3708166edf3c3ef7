// Where tests save the pictures of windows when scripts/screenshots asks for them.
#pragma once

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

/// Each picture asked for is noted in the folder's ".writers" with the test that writes it, so that scripts/screenshots
/// can tell of a name that two tests write, where one picture would hide the other.
inline void noteScreenshotWriter(const std::string& folder, const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test) return;
    std::ofstream(folder + "/.writers", std::ios::app)
        << name << '\t' << test->test_suite_name() << '.' << test->name() << '\n';
}

/// Nothing when no pictures are wanted.
inline std::optional<std::string> screenshotPath(const std::string& name) {
    const char* folder = std::getenv("VELMIRA_SCREENSHOTS");
    if (!folder || !*folder) return std::nullopt;
    noteScreenshotWriter(folder, name);
    return std::string(folder) + "/" + name + ".png";
}
