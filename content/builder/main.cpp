/*
 * Builds the content from the two folders given. The exit status is 0 on success, 1 when the build
 * reports errors or throws, and 2 for wrong arguments.
 */
#include <iostream>

#include "content/builder/Build.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: trovix-content CONTENT_FOLDER BUILD_FOLDER\n";
        return 2;
    }
    try {
        const content::BuildReport report = content::buildContent(argv[1], argv[2]);
        for (const std::string& error : report.errors) std::cerr << error << '\n';
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
