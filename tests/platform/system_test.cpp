/*
 * Checks the engine's process-wide services against fixed inputs: random numbers, dates, clocks,
 * time from a server, settings, system language and link opening. These services keep global
 * state, so tests that set a time zone, virtual clock, settings, environment variable or link
 * opener undo that before they end. The time replies come from a server on the same machine.
 */
#include <climits>

#include "platform/probe.h"
#include "platform/system/clock.h"
#include "platform/system/device.h"
#include "platform/system/network_time.h"
#include "platform/system/random.h"
#include "platform/system/settings.h"
#include "support/scratch.h"
#include "support/time_server.h"

namespace marzipan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Random, ASeedGivesTheSameNumbersWhateverTheLooksDraw) {
    Random::Seed(42);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) {
        draws.push_back(Random::Range(0, 100));
        // Looks has a stream of its own; if it shared the state behind Range, these extra draws
        // would shift the numbers.
        Random::Looks.Next();
    }
    // Stages are tuned, and journeys written, against these numbers.
    EXPECT_THAT(draws, ElementsAre(26, 9, 35, 55, 57, 46));
}

TEST(Random, RangesAreHalfOpenAndEven) {
    std::array<int, 3> counts{};
    // Range(-1, 2) gives -1, 0 or 1, which the + 1 turns into indices 0 to 2; at() throws if a
    // bound is overstepped.
    for (int i = 0; i < 30'000; ++i) ++counts.at(Random::Range(-1, 2) + 1);
    for (const int count : counts) EXPECT_NEAR(count, 10'000, 400);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // The width of this range, 2^32 - 1, does not fit an int.
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(DateTime, ReadsAndWritesTheSortableForm) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59Z", "9999-12-31T12:00:00"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    for (const char* text :
         {"", "2023-02-29T00:00:00", "2026-03-05 09:00:00", "2026-03-05T24:00:00", "2026-3-5T9:0:0"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_EQ((*DateTime::Parse("2026-12-31T23:30:00Z") + TimeSpan::FromHours(1)).ToString(), "2027-01-01T00:30:00Z");
}

TEST(Clock, TheLocalTimeFollowsTheTimeZone) {
    // POSIX counts these offsets westwards, so TEST-9 is nine hours ahead of UTC; tzset() makes
    // the C library take it up.
    setenv("TZ", "TEST-9", 1);
    tzset();
    EXPECT_NEAR((Clock::LocalNow() - Clock::UtcNow()).TotalSeconds(), 9 * 3600, 60);
    unsetenv("TZ");
    tzset();
}

TEST_F(EngineTest, TheVirtualClockFollowsTheFramesAndJumps) {
    // Seven frames pass first to show that virtual time counts from UseVirtual, not from frame 0.
    app.Step(7);
    Clock::UseVirtual(*DateTime::Parse("2026-03-05T09:00:00"));
    app.Step(90 * Time::kFramesPerSecond);
    EXPECT_EQ(Clock::UtcNow().ToString(), "2026-03-05T09:01:30Z");
    Clock::Jump(TimeSpan::FromDays(-5));
    EXPECT_EQ(Clock::LocalNow().ToString(), "2026-02-28T09:01:30");
    Clock::UseSystem();
}

TEST(NetworkTime, TakesOnlyAWholeReplyWithATime) {
    const auto ask = [](const std::string& reply) {
        const TimeServer server(reply);
        return NetworkTime::Request("127.0.0.1", server.Port(), TimeSpan::FromSeconds(reply.empty() ? 0.05 : 10));
    };
    // Seconds count from 1900 and the fraction in steps of 2^-32, so 1u << 31 is half a second,
    // the 500 milliseconds expected below.
    const std::string good = TimeServer::Reply(3'913'056'000, 1u << 31);
    EXPECT_EQ(ask(good), DateTime::FromDate(2024, 1, 1) + TimeSpan{500});
    // The 32-bit count wraps at 06:28:16 on that day, so 1 is one second after the wrap, while the
    // zero reply below means no time.
    EXPECT_EQ(ask(TimeServer::Reply(1, 0)).value().ToString(), "2036-02-07T06:28:17Z");
    EXPECT_FALSE(ask(good.substr(0, 47)));
    EXPECT_FALSE(ask(TimeServer::Reply(0, 0)));
    EXPECT_FALSE(ask(""));
}

TEST(Settings, AnOverrideChangesOnlyTheKeysThatItNames) {
    const ScratchFolder folder;
    Settings::Load(folder.Write("base.json", R"({"prefs": {"salt": "00", "rounds": 3}, "ids": ["a", "b"]})"));
    Settings::Override(folder.Write("mine.json", R"({"prefs": {"salt": "ff"}})"));
    EXPECT_EQ(Settings::String("prefs.salt"), "ff");
    EXPECT_EQ(Settings::Int("prefs.rounds"), 3);
    EXPECT_THAT(Settings::Strings("ids"), ElementsAre("a", "b"));
    // This path runs on through a number, so the fallback comes back.
    EXPECT_EQ(Settings::String("prefs.rounds.deeper", "none"), "none");

    for (const std::string& file : {folder / "absent.json", folder.Write("broken.json", "{")}) {
        EXPECT_THAT([&] { Settings::Override(file); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(file)));
    }
    Settings::Reset();
}

TEST(Device, TellsTheLanguageFromTheLocale) {
    // The region is dropped except for Chinese, where zh_HK counts as zh_tw; of a colon-separated
    // list the first entry decides.
    const std::pair<const char*, const char*> cases[] = {{"pt_BR.UTF-8", "pt"}, {"zh_CN.UTF-8", "zh_cn"},
                                                         {"zh_HK", "zh_tw"},    {"zh", "zh"},
                                                         {"de:en", "de"},       {"C.UTF-8", "en"}};
    for (const auto& [locale, language] : cases) {
        setenv("LANGUAGE", locale, 1);
        EXPECT_EQ(Device::SystemLanguage(), language);
    }
    unsetenv("LANGUAGE");
}

TEST(Device, OpensLinksButNoFilesOrOptions) {
    const LogCapture log;
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"mailto:a@example.org", "--help", "/etc/passwd", "./a:b", ""}) Device::OpenUrl(url);
    // The opener refers to the local vector, so it is removed before that vector goes away.
    Device::SetUrlOpener({});
    EXPECT_THAT(opened, ElementsAre("mailto:a@example.org"));
}

}  // namespace
}  // namespace marzipan
