#pragma once

#include <stdexcept>

namespace tests {

/// A command that cannot be carried out. The message becomes its answer, and the driver goes on.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tests
