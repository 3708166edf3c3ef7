// One of the project's programs, running as a process of its own.
#pragma once

#include <csignal>
#include <optional>
#include <string>
#include <vector>

class Program {
public:
    /// Its output goes to the file; `environment` ("NAME=value") is added to this process's own.
    Program(const std::string& name, std::vector<std::string> arguments, const std::string& outputFile,
            std::vector<std::string> environment = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { stop(SIGKILL); }

    /// Gives its exit code, or -1 when the signal killed it.
    int stop(int signal = SIGTERM);
    /// Its exit code once it has ended by itself (-1 when a signal ended it); none while it runs.
    std::optional<int> exitCode();

private:
    int _process = 0;
};

/// Waits in real time for a file to hold the text; false after a minute.
bool waitForFile(const std::string& path, const std::string& text);
