#pragma once

#include <string>
#include <utility>
#include <vector>

/// Values from `threshold` up are cut toward zero to a multiple of `step`, which is never 0.
struct UserPropertyPrecision {
    int threshold;
    int step;
};

/// Writes the integer values of a user property coarsely, so that players fall into few groups.
class UserPropertyFormatter {
public:
    explicit UserPropertyFormatter(std::vector<UserPropertyPrecision> rules = {})
        : _rules(std::move(rules)) {}

    static void setFormatter(const std::string& property, std::vector<UserPropertyPrecision> rules);
    /// For a property that has none, a formatter that writes every value exactly.
    static const UserPropertyFormatter& getFormatter(const std::string& property);

    /// Decimal text, by the last of the rules that applies; exact when none does.
    std::string format(int value) const;

private:
    std::vector<UserPropertyPrecision> _rules;
};
