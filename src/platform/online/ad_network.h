#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace marzipan {

class SceneObject;
struct Sprite;

/// The top banner spans the screen; the bottom one is a medium rectangle.
enum class AdFormat { TopBanner, BottomBanner, Interstitial, Rewarded, Native };

struct AdRequest {
    /// These get test advertisements, which earn nothing.
    std::vector<std::string> testDevices;
};

/// What one impression has earned.
struct AdValue {
    std::int64_t micros = 0;  // millionths of the currency
    std::string precision;
    std::string currencyCode;
};

/// An advertisement that comes in parts, for the game to arrange in a window of its own.
class NativeAd {
public:
    enum class Part { Image, Choices, CallToAction };

    virtual ~NativeAd() = default;

    std::vector<const Sprite*> images;
    const Sprite* icon = nullptr;
    const Sprite* choicesLogo = nullptr;
    std::string headline, body, callToAction;

    /// Tells the network which object shows a part, so that it can take the touches on it. It may refuse.
    virtual bool Register(Part part, SceneObject& object) = 0;
};

/// One advertisement of one format. Destroying it takes it off the screen and silences its handlers; a handler may
/// do that itself.
class Ad {
public:
    struct Handlers {
        std::function<void()> loaded;
        /// In place of `loaded` for the native format, which can be loaded again and again.
        std::function<void(std::unique_ptr<NativeAd>)> nativeLoaded;
        std::function<void(const std::string& message)> failedToLoad, failedToShow;
        /// For the two full-screen formats.
        std::function<void()> opened, rewardEarned, closed;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~Ad() = default;

    /// Any may be empty. None is called from inside the operations below.
    Handlers on;

    virtual void Load(const AdRequest& request) = 0;
    /// A banner appears as soon as it is loaded.
    virtual void Show() = 0;
    /// These two are for banners.
    virtual void Hide() = 0;
    virtual float HeightInPixels() const = 0;
    /// The mediation adapter that served it.
    virtual std::string AdapterName() const = 0;
};

class AdNetwork {
public:
    /// The state of each mediation adapter, by its name.
    using AdapterStates = std::map<std::string, std::string>;

    virtual void Initialize(std::function<void(const AdapterStates&)> done) = 0;
    virtual void SetMuted(bool muted) = 0;
    /// What a request calls this device.
    virtual std::string DeviceId() const = 0;
    /// Destroy it before the network.
    virtual std::unique_ptr<Ad> Create(AdFormat format, const std::string& unitId) = 0;

protected:
    ~AdNetwork() = default;
};

}  // namespace marzipan
