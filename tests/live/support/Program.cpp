/*
 * Starts a child process with both its output streams sent to one file, and later collects its
 * exit code. The process id is the only state: `stop` and `exitCode` each set it to 0 once the
 * child is theirs to reap, so it is neither signalled nor waited for again.
 */
#include "live/support/Program.h"

#include <chrono>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/base/Process.h"

Program::Program(const std::string& name, std::vector<std::string> arguments, const std::string& outputFile,
                 std::vector<std::string> environment) {
    // Inserted before any pointer is taken, since the insertion may move the strings that `argv`
    // points into.
    arguments.insert(arguments.begin(), programFolder() + name);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable) envp.push_back(*variable);
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // Duplicating the opened descriptor gives both streams one file offset, so neither overwrites
    // the other.
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&_process, argv.front(), &output, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&output);
    ensure(error == 0, "cannot start " + name);
}

int Program::stop(int signal) {
    // Cleared first, so the destructor's call after an earlier stop returns at once.
    const int process = std::exchange(_process, 0);
    if (process == 0) return -1;
    int status = 0;
    kill(process, signal);
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<int> Program::exitCode() {
    int status = 0;
    // While the child runs, `waitpid` gives 0 and the id is kept for the next call.
    if (_process == 0 || waitpid(_process, &status, WNOHANG) != _process) return std::nullopt;
    _process = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool waitForFile(const std::string& path, const std::string& text) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 1min; steady_clock::now() < end; std::this_thread::sleep_for(10ms)) {
        // An unreadable file counts as empty and is tried again.
        if (readFile(path).value_or("").find(text) != std::string::npos) return true;
    }
    return false;
}
