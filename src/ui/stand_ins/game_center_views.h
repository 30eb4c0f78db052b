#pragma once

#include "platform/online/local_game_services.h"
#include "platform/scene/scene_object.h"

namespace marzipan {

class AdsHightController;
class Sheet;
class ScreenAnchor;
class UILabel;
class UIScrollView;
class UISprite;

/// One leaderboard or achievement in a list.
struct RecordRow : Component {
    UISprite* picture = nullptr;
    UILabel* caption = nullptr;
    UILabel* score = nullptr;
    SceneObject* unlocked = nullptr;
    SceneObject* locked = nullptr;
};

/// A sheet with a scrolling list, whose rows are made as they are needed.
struct RecordList {
    Sheet* sheet = nullptr;
    UIScrollView* view = nullptr;
    Builder buildRow;
    float rowPitch = 0;

    RecordRow& Row(std::size_t index) const;
    void Open() const;
};

/// The leaderboards, achievements and pop-ups of the local game centre.
class GameCenterViews : public Component, public LocalGameServices::Views {
public:
    RecordList m_leaderboards, m_achievements;

    /// The pop-up slides in from the edge at which its anchor lies.
    ScreenAnchor* m_popupAnchor = nullptr;
    /// Between the anchor and the pop-up: moves it below the notch.
    AdsHightController* m_belowNotch = nullptr;
    SceneObject* m_popup = nullptr;
    UISprite* m_popupPicture = nullptr;
    UILabel* m_popupText = nullptr;

    void ShowLeaderboards(const LocalGameServices::Records& records) override;
    void ShowAchievements(const LocalGameServices::Records& records) override;
    void AnnounceSignIn(GameServices::PopupPlace place) override;
    void AnnounceAchievement(const std::string& id, GameServices::PopupPlace place) override;

private:
    struct Announcement {
        std::string_view picture;
        std::string text;
        GameServices::PopupPlace place;
    };

    void Announce(Announcement announcement);
    Routine ShowAnnouncements();

    /// The first is on screen.
    std::vector<Announcement> m_announcements;
};

}  // namespace marzipan
