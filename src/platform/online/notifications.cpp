#include "platform/online/notifications.h"

#include "platform/storage/user_data.h"
#include "platform/system/log.h"

namespace marzipan {
namespace {

/// A desktop has nobody to wake for a game that is not running, so this only keeps the schedule, in
/// "notifications.json" among the player's data. Nothing is shown.
class LocalNotifications : public NotificationService {
public:
    std::optional<NotificationChannel> FindChannel(std::string_view id) const override {
        for (const NotificationChannel& channel : Load().channels) {
            if (channel.id == id) return channel;
        }
        return std::nullopt;
    }

    void RegisterChannel(const NotificationChannel& channel) override {
        Change([&](State& state) {
            std::erase_if(state.channels, [&](const auto& other) { return other.id == channel.id; });
            state.channels.push_back(channel);
        });
    }

    void DeleteChannel(std::string_view id) override {
        Change([&](State& state) {
            std::erase_if(state.channels, [&](const auto& channel) { return channel.id == id; });
            std::erase_if(state.scheduled, [&](const auto& notification) { return notification.channel == id; });
        });
    }

    void Schedule(const Notification& notification) override {
        if (FindChannel(notification.channel)) Change([&](State& state) { state.scheduled.push_back(notification); });
    }

    std::vector<Notification> Scheduled() const override { return Load().scheduled; }

    void CancelAll() override {
        Change([](State& state) { state.scheduled.clear(); });
    }

private:
    static constexpr std::string_view kFile = "notifications.json";

    struct State {
        std::vector<NotificationChannel> channels;
        std::vector<Notification> scheduled;

        MZ_JSON_FIELDS(channels, scheduled)
    };

    static State Load() {
        try {
            return FromJson<State>(UserData::Read(kFile).value_or("{}"));
        } catch (const JsonError&) {
            return {};  // every start makes the schedule anew
        }
    }

    static void Change(auto edit) {
        State state = Load();
        edit(state);
        if (!UserData::Write(kFile, ToJson(state))) Log::Warning("cannot write {}", kFile);
    }
};

}  // namespace

NotificationService& NotificationService::Current() {
    static LocalNotifications service;
    return service;
}

}  // namespace marzipan
