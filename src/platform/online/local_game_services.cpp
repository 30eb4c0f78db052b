#include "platform/online/local_game_services.h"

#include <algorithm>

#include "platform/storage/crypto.h"
#include "platform/storage/user_data.h"
#include "platform/system/log.h"

namespace marzipan {
namespace {

using Records = LocalGameServices::Records;

constexpr double kUnlocked = 100;

/// One version of a saved game. Several of one name are in conflict.
struct Version {
    std::string name;
    std::int64_t revision = 0;
    std::int64_t playedMilliseconds = 0;
    std::string description;
    std::string base64;

    MZ_JSON_FIELDS(name, revision, playedMilliseconds, description, base64)
};
using Versions = std::vector<Version>;

/// A file that is missing or damaged reads as empty.
template <class T>
T ReadOrEmpty(std::string_view file) {
    const auto text = UserData::Read(file);
    try {
        return text ? FromJson<T>(*text) : T{};
    } catch (const JsonError& error) {
        Log::Warning("{} is damaged: {}", file, error.what());
        return {};
    }
}

Versions ReadVersions() {
    return ReadOrEmpty<Versions>(LocalGameServices::kSavedGamesFile);
}

SavedGameStatus WriteVersions(const Versions& versions) {
    const bool written = UserData::Write(LocalGameServices::kSavedGamesFile, ToJson(versions));
    return written ? SavedGameStatus::Success : SavedGameStatus::InternalError;
}

bool IsVersionOf(const Version& version, const SavedGameMetadata& game) {
    return version.name == game.filename && version.revision == game.revision;
}

/// Takes the metadata of the version played longest, and drops its rivals.
SavedGameStatus Open(SavedGameMetadata& game) {
    Versions versions = ReadVersions();
    for (const Version& version : versions) {
        if (version.name != game.filename || version.playedMilliseconds < game.playedTime.milliseconds) continue;
        game = {version.name, version.description, {version.playedMilliseconds}, version.revision};
    }
    const auto rivals = std::erase_if(
        versions, [&](const Version& version) { return version.name == game.filename && !IsVersionOf(version, game); });
    return rivals > 0 ? WriteVersions(versions) : SavedGameStatus::Success;
}

/// Replaces the version that was opened. If that has been replaced already, the new one stands beside the other.
SavedGameStatus Commit(SavedGameMetadata& game, const std::string& bytes) {
    Versions versions = ReadVersions();
    std::int64_t latest = 0;
    for (const Version& version : versions) latest = std::max(latest, version.revision);
    std::erase_if(versions, [&](const Version& version) { return IsVersionOf(version, game); });
    game.revision = latest + 1;
    versions.push_back(
        {game.filename, game.revision, game.playedTime.milliseconds, game.description, Crypto::ToBase64(bytes)});
    return WriteVersions(versions);
}

std::optional<std::string> ReadBytes(const SavedGameMetadata& game) {
    for (const Version& version : ReadVersions()) {
        if (IsVersionOf(version, game)) return Crypto::FromBase64(version.base64);
    }
    return "";
}

}  // namespace

std::optional<std::int64_t> Records::BestScore(std::string_view leaderboardId) const {
    const auto score = std::ranges::find(scores, leaderboardId, &Score::id);
    return score == scores.end() ? std::nullopt : std::optional(score->value);
}

bool Records::HasUnlocked(std::string_view achievementId) const {
    return std::ranges::find(achievements, achievementId) != achievements.end();
}

void LocalGameServices::Authenticate(std::function<void(bool, const std::string&)> answer) {
    Answer(ServiceCall::games_signin, [this, answer](bool success) {
        if (success && !std::exchange(m_signedIn, true)) m_views.AnnounceSignIn(m_popupPlace);
        answer(success, success ? "Signed in on this device." : "The sign-in failed.");
    });
}

bool LocalGameServices::UpdateRecords(const std::function<bool(Records&)>& change) {
    if (!m_signedIn) return false;
    auto records = ReadOrEmpty<Records>(kRecordsFile);
    return !change(records) || UserData::Write(kRecordsFile, ToJson(records));
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, Result answer) {
    const auto keepBest = [=](Records& records) {
        if (records.BestScore(leaderboardId) >= score) return false;
        std::erase_if(records.scores, [&](const Records::Score& old) { return old.id == leaderboardId; });
        records.scores.push_back({leaderboardId, score});
        return true;
    };
    Answer(ServiceCall::games_report, [=, this](bool success) { answer(success && UpdateRecords(keepBest)); });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress, Result answer) {
    const auto unlock = [=, this](Records& records) {
        if (progress < kUnlocked || records.HasUnlocked(achievementId)) return false;
        records.achievements.push_back(achievementId);
        m_views.AnnounceAchievement(achievementId, m_popupPlace);
        return true;
    };
    Answer(ServiceCall::games_report, [=, this](bool success) { answer(success && UpdateRecords(unlock)); });
}

void LocalGameServices::ShowLeaderboards() {
    if (m_signedIn) m_views.ShowLeaderboards(ReadOrEmpty<Records>(kRecordsFile));
}

void LocalGameServices::ShowAchievements() {
    if (m_signedIn) m_views.ShowAchievements(ReadOrEmpty<Records>(kRecordsFile));
}

void LocalGameServices::AnswerSavedGame(ServiceCall call, std::function<void(SavedGameStatus)> answer) {
    if (m_configuration.debugLog) Log::Info("Game services: {}", NameOf(call));
    Answer(call, [this, answer](bool success) {
        if (!m_signedIn) return answer(SavedGameStatus::AuthenticationError);
        answer(success && m_configuration.savedGames ? SavedGameStatus::Success : SavedGameStatus::InternalError);
    });
}

void LocalGameServices::OpenSavedGame(const std::string& filename, MetadataAnswer answer) {
    AnswerSavedGame(ServiceCall::games_open, [=](SavedGameStatus status) {
        SavedGameMetadata game{.filename = filename};
        if (status == SavedGameStatus::Success) status = Open(game);
        answer(status, game);
    });
}

void LocalGameServices::CommitSavedGame(const SavedGameMetadata& game, const std::string& bytes,
                                        MetadataAnswer answer) {
    AnswerSavedGame(ServiceCall::games_write, [=](SavedGameStatus status) {
        SavedGameMetadata committed = game;
        if (status == SavedGameStatus::Success) status = Commit(committed, bytes);
        answer(status, committed);
    });
}

void LocalGameServices::ReadSavedGame(const SavedGameMetadata& game, DataAnswer answer) {
    AnswerSavedGame(ServiceCall::games_read, [=](SavedGameStatus status) {
        if (status != SavedGameStatus::Success) return answer(status, "");
        const auto bytes = ReadBytes(game);
        answer(bytes ? SavedGameStatus::Success : SavedGameStatus::InternalError, bytes.value_or(""));
    });
}

}  // namespace marzipan
