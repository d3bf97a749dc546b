/*
 * Runs the driver as a separate program through the shell and checks its line protocol, one JSON
 * answer for each command, and its exit status.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "desktop/host/BuildFolder.h"
#include "desktop/host/TempFolder.h"

namespace tests {
namespace {

using nlohmann::json;

std::string driverCommand(const std::string& rest) {
    return '\'' + desktop::buildFolder() + "bin/trovix-drive' " + rest;
}

TEST(DriverProgram, AnswersEachLineBeforeItReadsTheNext) {
    const desktop::TempFolder folder;
    const std::string pipe = folder.path() + "answers";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The shell's opening of the named pipe waits for a reader, and the ifstream below waits for a
    // writer, so the program must be started first.
    FILE* commands =
        popen(driverCommand("--offline --size 300x400 --lang de > '" + pipe + '\'').c_str(), "w");
    std::ifstream answers(pipe);
    const auto ask = [&](const char* command) {
        std::fprintf(commands, "%s\n", command);
        // Without the flush the command could stay in the buffer while getline waits for its
        // answer.
        std::fflush(commands);
        std::string line;
        std::getline(answers, line);
        return json::parse(line, nullptr, false);
    };

    EXPECT_EQ(ask("\xFF")["ok"], false);
    EXPECT_EQ(ask("wait 0.1"), json({{"ok", true}}));
    // The height is 1334 points and the width follows the window: 1334 * 300 / 400 = 1000.5.
    EXPECT_EQ(ask("tree")["tree"]["box"], json({0, 0, 1000.5, 1334}));
    EXPECT_EQ(pclose(commands), 0);
    EXPECT_EQ(answers.get(), EOF);
}

TEST(DriverProgram, RefusesBadOptions) {
    for (const std::string options :
         {"--size 3", "--offline --server http://127.0.0.1:1", "--server localhost:80",
          "--showcase --assets .", "--clock -1", "--data-dir /dev/null/data"}) {
        const int status = std::system(driverCommand(options + " < /dev/null").c_str());
        // A shell reports death by signal n as 128 + n, so a crash doesn't count as a refusal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) < 128) << options;
    }
}

}  // namespace
}  // namespace tests
