#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace bench {

namespace {

extern "C" char** environ;

/// How long a program is given to end by itself before it is killed.
constexpr std::chrono::seconds kEndingPatience{10};
constexpr std::chrono::milliseconds kEndingGlance{10};
constexpr size_t kBytesPerKilobyte = 1024;

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void closeIfOpen(int& descriptor) {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

/// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void become(int input, int output, char** arguments, char** environment) {
    ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::execve(arguments[0], arguments, environment);
    ::_exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    // A child that ended by itself must show as a missing answer, not end the bench.
    ::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> argumentTexts(arguments);
    std::vector<std::string> environmentTexts(environment);
    for (char** variable = environ; *variable; ++variable) environmentTexts.emplace_back(*variable);
    auto argumentPointers = pointersTo(argumentTexts);
    auto environmentPointers = pointersTo(environmentTexts);

    int toChild[2];
    int fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    _pid = ::fork();
    if (_pid == 0) become(toChild[0], fromChild[1], argumentPointers.data(), environmentPointers.data());
    ::close(toChild[0]);
    ::close(fromChild[1]);
    _input = toChild[1];
    _output = fromChild[0];
    if (_pid < 0) {
        closeIfOpen(_input);
        closeIfOpen(_output);
        throw std::system_error(errno, std::generic_category(), "fork");
    }
}

ChildProcess::~ChildProcess() {
    end();
}

void ChildProcess::send(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(_input, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("the program does not listen any more");
}

std::string ChildProcess::readLine(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (const size_t end = _buffer.find('\n'); end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) throw std::runtime_error("the program did not answer in time");
        pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0) throw std::system_error(errno, std::generic_category(), "poll");
        if (polled == 0) continue;
        char chunk[4096];
        const ssize_t count = ::read(_output, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw std::runtime_error("the program ended before it answered");
        _buffer.append(chunk, static_cast<size_t>(count));
    }
}

size_t ChildProcess::peakResidentBytes() const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(line.find(':') + 1)) * kBytesPerKilobyte;
    }
    throw std::runtime_error("/proc does not tell the program's peak memory");
}

void ChildProcess::end() {
    if (_pid < 0) return;
    ::kill(_pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kEndingPatience;
    for (pid_t ended = 0; ended == 0 || (ended < 0 && errno == EINTR);
         ended = ::waitpid(_pid, nullptr, WNOHANG)) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(kEndingGlance);
    }
    _pid = -1;
    closeIfOpen(_input);
    closeIfOpen(_output);
}

}  // namespace bench
