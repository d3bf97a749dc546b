/*
 * Asks the Java part for the cutout's insets; an answer without exactly four numbers leaves zeros.
 */
#include "engine/java/Java.h"

#include <algorithm>

namespace engine {

std::array<int32_t, 4> querySafeInsets() {
    std::array<int32_t, 4> insets{};
    const auto answer = callJava<JavaInts>(kScreenJavaClass, "getSafeInsets");
    if (answer.size() == insets.size()) std::ranges::copy(answer, insets.begin());
    return insets;
}

}  // namespace engine
