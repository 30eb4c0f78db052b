#pragma once

#include <vector>

#include "platform/online/faults.h"
#include "platform/online/game_services.h"
#include "platform/storage/json.h"

namespace marzipan {

/// A game centre with one player. It keeps its records in files of their own, so they outlive the preferences.
class LocalGameServices : public LocalService, public GameServices {
public:
    static constexpr std::string_view kRecordsFile = "game_center.json";
    static constexpr std::string_view kSavedGamesFile = "saved_games.json";

    /// The player's best scores and unlocked achievements.
    struct Records {
        struct Score {
            std::string id;
            std::int64_t value = 0;

            MZ_JSON_FIELDS(id, value)
        };

        std::vector<Score> scores;
        std::vector<std::string> achievements;

        std::optional<std::int64_t> BestScore(std::string_view leaderboardId) const;
        bool HasUnlocked(std::string_view achievementId) const;

        MZ_JSON_FIELDS(scores, achievements)
    };

    class Views {
    public:
        virtual void ShowLeaderboards(const Records& records) = 0;
        virtual void ShowAchievements(const Records& records) = 0;
        virtual void AnnounceSignIn(PopupPlace place) = 0;
        virtual void AnnounceAchievement(const std::string& id, PopupPlace place) = 0;

    protected:
        ~Views() = default;
    };

    explicit LocalGameServices(Views& views) : m_views(views) {}

    void Activate(const Configuration& configuration) override { m_configuration = configuration; }
    std::string BrandName() const override { return "Marzipan Club"; }
    void SetPopupPlace(PopupPlace place) override { m_popupPlace = place; }

    bool IsAuthenticated() const override { return m_signedIn; }
    void Authenticate(std::function<void(bool, const std::string&)> answer) override;
    void SignOut() override { m_signedIn = false; }

    void ReportScore(const std::string& leaderboardId, std::int64_t score, Result answer) override;
    void ReportProgress(const std::string& achievementId, double progress, Result answer) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;

    void OpenSavedGame(const std::string& filename, MetadataAnswer answer) override;
    void CommitSavedGame(const SavedGameMetadata& game, const std::string& bytes, MetadataAnswer answer) override;
    void ReadSavedGame(const SavedGameMetadata& game, DataAnswer answer) override;

private:
    /// `change` says whether it has changed anything.
    bool UpdateRecords(const std::function<bool(Records&)>& change);
    /// `Answer` for the calls that need a signed-in player and saved games.
    void AnswerSavedGame(ServiceCall call, std::function<void(SavedGameStatus)> answer);

    Views& m_views;
    Configuration m_configuration;
    PopupPlace m_popupPlace = PopupPlace::Bottom;
    bool m_signedIn = false;
};

}  // namespace marzipan
