/*
 * Calls exported JNI functions by name with arguments from JSON. `declare` pairs a name with an
 * `invokeAs` made for its signature; `NativeMethod::call` checks the argument count, finds the
 * symbol and passes its address on. `invokeAs` then converts the arguments, makes the call and
 * turns the result back into JSON.
 */
#include "tests/driver/NativeMethod.h"

#include <dlfcn.h>
#include <nlohmann/json.hpp>

#include "engine/java/EntryPoints.h"
#include "engine/java/Java.h"
#include "tests/driver/CommandError.h"
#include "tests/driver/JavaJson.h"

namespace tests {

using namespace engine;
using nlohmann::json;

namespace {

/// A string lives as long as the newest `EntryPointFrame`.
template <class Param>
Param toParameter(const json& argument) {
    if constexpr (std::is_same_v<Param, jstring>) {
        const JavaValue value = toJavaValue(argument, javaType<std::string>());
        const auto* text = std::get_if<std::string>(&value);
        // JSON null passes the type check without giving a string, and so reaches the function as
        // a null `jstring`, distinct from an empty one.
        return text ? EntryPointFrame::newString(*text) : nullptr;
    } else {
        return std::get<Param>(toJavaValue(argument, javaType<Param>()));
    }
}

template <class Result, class... Params>
json invokeAs(void* address, [[maybe_unused]] const json& arguments) {
    // Made before the arguments are converted, because new strings belong to the newest frame, and
    // kept until the result has been turned into JSON.
    const EntryPointFrame frame;
    // The cast takes the declaration's word for the signature: neither compiler nor linker
    // compares it with the function's own.
    const auto function = reinterpret_cast<Result (*)(JNIEnv*, jclass, Params...)>(address);
    const auto call = [&]<size_t... Index>(std::index_sequence<Index...>) {
        // Pairs each parameter type with the element at its position: for `jstring, jint`, element
        // 0 becomes the string and element 1 the integer. The array's size must already match, as
        // indexing a constant array past its end is undefined.
        return callEntryPoint(function, toParameter<Params>(arguments[Index])...);
    };
    constexpr std::index_sequence_for<Params...> kIndices;
    if constexpr (std::is_void_v<Result>) {
        call(kIndices);
        // Becomes JSON null, so a void entry point still has a result to show.
        return nullptr;
    } else if constexpr (std::is_same_v<Result, jstring>) {
        const std::optional<std::string> text = call(kIndices);
        return text ? json(*text) : json();
    } else {
        return call(kIndices);
    }
}

template <class Result, class... Params>
NativeMethod declare(const char* package, const char* name) {
    // Counting the parameter pack keeps `parameterCount` in step with the signature that
    // `invokeAs` uses.
    return {package, name, sizeof...(Params), invokeAs<Result, Params...>};
}

}  // namespace

json NativeMethod::call(const json& arguments) const {
    // `invokeAs` indexes the array without checks and relies on this one.
    if (!arguments.is_array() || arguments.size() != parameterCount) {
        throw CommandError("expected an array of " + std::to_string(parameterCount) + " arguments");
    }
    const std::string symbol = "Java_com_morbek_" + package + '_' + name;
    // Searches what the process has already loaded, so an entry point that is absent shows up as a
    // failed command and not as a link error.
    void* address = dlsym(RTLD_DEFAULT, symbol.c_str());
    if (!address) throw CommandError("this build does not export " + symbol);
    return invoke(address, arguments);
}

// The first type is the result and the rest are the parameters in order, without the `JNIEnv*` and
// `jclass` that `invokeAs` adds. A change to an entry point's signature has to be repeated here.
// `declare<void, jstring, jint>`, for example, takes an array such as ["a", 1].
std::vector<NativeMethod> appNativeMethods() {
    return {
        declare<jboolean, jint>("ad", "AdProvider_isRewardAd"),
        declare<void>("ad", "AdProvider_onRewardAdStarted"),
        declare<void>("ad", "AdProvider_onRewardAdShowing"),
        declare<void>("ad", "AdProvider_onRewardAdCompleted"),
        declare<void>("ad", "AdProvider_onRewardAdClosed"),
        declare<void>("ad", "AdProvider_onRewardAdFailed"),
        declare<void>("ad", "AdProvider_onInterstitialShowing"),
        declare<void>("ad", "AdProvider_onInterstitialClosed"),
        declare<void>("ad", "OpenAd_onOpenAdShowing"),
        declare<void>("ad", "OpenAd_onOpenAdClosed"),
        declare<jboolean>("ad", "ZumbraAds_isAdEnabled"),
        declare<jint>("ad", "ZumbraAds_canShowOpenAd"),
        declare<jint>("ad", "ZumbraAds_getInstalledDays"),
        declare<jboolean>("zumbra", "Zumbra_isMusicOn"),
        declare<jstring>("zumbra", "Zumbra_getUserToken"),
        declare<jlong>("zumbra", "Zumbra_getUserId"),
        declare<void, jstring>("zumbra", "Zumbra_trackFirebaseToken"),
        declare<void>("zumbra", "Zumbra_trackFirebaseAnalyticsId"),
        declare<jstring, jstring>("zumbra", "Zumbra_getAdjustEventToken"),
        declare<void, jstring>("zumbra", "Zumbra_openUrl"),
        declare<void, jstring, jstring, jstring, jstring>("zumbra", "Zumbra_onFacebookSignInRsp"),
        declare<void, jstring, jstring, jstring, jstring>("zumbra", "Zumbra_onGoogleSignInRsp"),
        declare<void, jstring, jint>("zumbra", "Zumbra_onImagePicked"),
        declare<void, jint>("zumbra", "Zumbra_onImageSaved"),
        declare<void>("zumbra", "Zumbra_initThinkingUserProperties"),
        declare<void, jstring, jstring>("zumbra", "Zumbra_reportZQEventWithParams"),
        declare<void, jstring>("zumbra", "Zumbra_reportZQEvent"),
        declare<jboolean>("zumbra", "Zumbra_shouldReportFacebook"),
        declare<jstring>("zumbra", "Zumbra_getPrivacyUrl"),
        declare<jboolean>("zumbra", "Zumbra_isInstallReferrerReported"),
        declare<void, jstring>("zumbra", "Zumbra_reportInstallReferrer"),
    };
}

}  // namespace tests
