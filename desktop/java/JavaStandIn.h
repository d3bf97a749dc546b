#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "desktop/host/BuildFolder.h"
#include "desktop/java/Advertisement.h"
#include "desktop/java/SignInAnswer.h"
#include "engine/java/JavaPart.h"

namespace desktop {

struct JavaStandInOptions {
    /// Its region, as in "de-AT", is the device's country.
    std::string languageTag = "en";
    bool offline = false;
    /// Given http and https addresses only, on the thread that asks. When it is not set, nothing opens.
    std::function<void(const std::string& url)> openUrl;
    /// A JSON object of integers and texts.
    std::string remoteConfigFile = buildFolder() + "remote_config.json";
    /// When it is not set, no interstitial is ever ready. A rewarded advertisement is, unless offline.
    std::function<bool(int unit)> isInterstitialReady;
};

/// Answers in process what the app's Java part answers on a phone; an `engine::JavaLink` puts it to use.
/// It sends analytics nowhere and has no banner. Safe on any thread, but for the advertisements and sign-ins.
/// The methods that read files need a running engine.
class JavaStandIn : public engine::JavaPart {
public:
    explicit JavaStandIn(const JavaStandInOptions& options);
    JavaStandIn(const JavaStandIn&) = delete;
    JavaStandIn& operator=(const JavaStandIn&) = delete;

    std::optional<engine::JavaValue> call(const engine::JavaCall& call) override;

    /// The result type, as a descriptor writes it, of the methods of that name. Nothing when there is none.
    std::optional<std::string> resultTypeOf(const std::string& method) const;

    /// Whether the game has asked for a picture since the last call. The host answers with a dropped file.
    bool takeImagePick() { return _imagePickWanted.exchange(false); }

    /// The oldest advertisement that waits to be shown. The host asks between frames, and must end it.
    std::optional<Advertisement> takeAdvertisement();

    /// The oldest sign-in that waits for its answer, which the host gives between frames.
    std::optional<SignInAnswer> takeSignIn();

private:
    using Method = std::function<engine::JavaValue(std::span<const engine::JavaValue>)>;

    void addAdvertisements(const JavaStandInOptions& options);
    void addAnalytics();
    void addRemoteConfig(const std::string& file);
    void addDevice(const JavaStandInOptions& options);
    void addLinks(std::function<void(const std::string&)> openUrl);
    void addFiles();
    void addPhoneFeatures();
    void addSignIn();

    /// Adds a method with the argument and result types of `body`.
    template <class Result, class... Args>
    void add(std::string_view className, std::string_view name, std::function<Result(Args...)> body);
    /// Adds a method that always gives the same answer.
    template <class... Args, class Result>
    void addConstant(std::string_view className, std::string_view name, Result answer);
    /// Adds a void method that does nothing.
    template <class... Args>
    void addIgnored(std::string_view className, std::string_view name);

    /// By `JavaCall::signature`.
    std::map<std::string, Method> _methods;
    std::deque<Advertisement> _waitingAds;
    std::deque<SignInAnswer> _waitingSignIns;
    std::atomic<bool> _imagePickWanted = false;
};

}  // namespace desktop
