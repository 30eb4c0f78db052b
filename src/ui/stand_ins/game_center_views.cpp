/*
 * Shows the local records in two scrolling lists and announces sign-ins and unlocked achievements
 * in a pop-up. Settings supply the ids, while constant tables here supply pictures and captions;
 * the two are matched by position, so their order matters. The lists fill their rows before the
 * sheet opens. Announcements go through a queue that a single routine works off, one pop-up at a
 * time.
 */
#include "ui/stand_ins/game_center_views.h"

#include "core/screen_fitting.h"
#include "core/table_data_manager.h"
#include "platform/system/device.h"
#include "platform/system/settings.h"
#include "platform/tween/tween.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/stand_ins/sheet.h"

namespace marzipan {
namespace {

/// How far the pop-up's middle is from the screen's edge, inside when shown and outside when not.
constexpr float kPopupReach = 56;
constexpr float kPopupSlideSeconds = 0.25f, kPopupStaySeconds = 2;
constexpr Color kLockedTint = Color::Rgb(0xffffff, 0.4f);

struct Look {
    std::string_view picture;
    Text caption;
};

/// In the order of the setting "leaderboards".
constexpr Look kLeaderboards[] = {
    {"trophy", Text::BoardBestScore}, {"cupcake", Text::BoardBestStage}, {"star_big", Text::BoardStars}};

struct AchievementGroup {
    std::string_view idsSetting;
    Look look;
};

/// By the achievement table's type.
constexpr AchievementGroup kGroups[] = {{"achievements.stageClear", {"cupcake", Text::AchieveStage}},
                                        {"achievements.stars", {"star_big", Text::AchieveStars}},
                                        {"achievements.combo", {"booster_lightning", Text::AchieveCombo}},
                                        {"achievements.score", {"trophy", Text::AchieveScore}}};

// The picture views a literal in kGroups and so outlives this object; the id and the caption are
// its own.
struct Achievement {
    std::string id;
    std::string_view picture;
    std::string caption;
};

// Replaces the first "{0}" with the number, its digits grouped. A text without that place comes
// back unchanged.
std::string WithNumber(std::string text, int number) {
    constexpr std::string_view kPlace = "{0}";
    const std::size_t at = text.find(kPlace);
    return at == std::string::npos ? text : text.replace(at, kPlace.size(), Device::GroupDigits(number));
}

/// Pairs each group's ids with its rows of the table.
std::vector<Achievement> AllAchievements() {
    std::vector<Achievement> all;
    // A group's position in kGroups is the type that its table rows carry, so reordering the
    // groups would pair them with the wrong rows.
    for (int type = 0; const auto& [idsSetting, look] : kGroups) {
        const std::vector<std::string> ids = Settings::Strings(idsSetting);
        auto id = ids.begin();
        for (const GPGSAchivement& row : TableDataManager::Instance->m_achivement) {
            // The ids are used up in table order. With two ids and three rows of this type, the
            // third row is left out; surplus ids are ignored.
            if (row.type != type || id == ids.end()) continue;
            all.push_back({*id++, look.picture, WithNumber(Localize(look.caption), row.value)});
        }
        ++type;
    }
    return all;
}

}  // namespace

// Builds rows until the index exists and keeps them for later openings. Asking for index 2 of an
// empty list builds three rows. The content may hold nothing but rows, since a child's position
// serves as its index.
RecordRow& RecordList::Row(std::size_t index) const {
    SceneObject& content = *view->content;
    while (content.Children().size() <= index) {
        const auto above = static_cast<float>(content.Children().size());
        // At a pitch of 100 the first row's middle lies at -50 and the second's at -150, with the
        // content's bottom at -100 and then -200.
        content.BuildChild("Row", buildRow).SetLocalY(-(above + 0.5f) * rowPitch);
        view->contentBottom = -(above + 1) * rowPitch;
    }
    return *content.Children()[index]->Get<RecordRow>();
}

void RecordList::Open() const {
    sheet->Open();
    view->SetScrollValue(0);
}

void GameCenterViews::ShowLeaderboards(const LocalGameServices::Records& records) {
    const std::vector<std::string> ids = Settings::Strings("leaderboards");
    // The shorter of the two lists sets the number of rows, so an id without a look is not shown.
    for (std::size_t i = 0; i < std::min(ids.size(), std::size(kLeaderboards)); ++i) {
        const RecordRow& row = m_leaderboards.Row(i);
        const auto score = records.BestScore(ids[i]);
        row.picture->SetSpriteName(kLeaderboards[i].picture);
        row.caption->SetText(Localize(kLeaderboards[i].caption));
        // The dash means that there is no score; a score of 0 is still shown as a number.
        row.score->SetText(score ? Device::GroupDigits(*score) : "-");
    }
    m_leaderboards.Open();
}

void GameCenterViews::ShowAchievements(const LocalGameServices::Records& records) {
    for (std::size_t i = 0; const Achievement& achievement : AllAchievements()) {
        const RecordRow& row = m_achievements.Row(i++);
        const bool unlocked = records.HasUnlocked(achievement.id);
        row.picture->SetSpriteName(achievement.picture);
        row.picture->color = unlocked ? kWhite : kLockedTint;
        row.caption->SetText(achievement.caption);
        // Rows are reused between openings, so both marks are set each time, as is the tint above.
        row.unlocked->SetActive(unlocked);
        row.locked->SetActive(!unlocked);
    }
    m_achievements.Open();
}

void GameCenterViews::AnnounceSignIn(GameServices::PopupPlace place) {
    Announce({"cupcake", Localize(Text::SignedIn), place});
}

void GameCenterViews::AnnounceAchievement(const std::string& id, GameServices::PopupPlace place) {
    // An id that is not among the achievements announces nothing.
    for (const Achievement& achievement : AllAchievements()) {
        if (achievement.id != id) continue;
        Announce({achievement.picture, Localize(Text::AchievementUnlocked) + "\n" + achievement.caption, place});
    }
}

void GameCenterViews::Announce(Announcement announcement) {
    m_announcements.push_back(std::move(announcement));
    // The pop-up on screen stays in the queue until it has slid out. A size of 1 therefore means
    // that no routine is running, and later announcements only wait their turn.
    if (m_announcements.size() == 1) StartRoutine(ShowAnnouncements());
}

Routine GameCenterViews::ShowAnnouncements() {
    for (; !m_announcements.empty(); m_announcements.erase(m_announcements.begin())) {
        // A copy, because an announcement that arrives during the waits below may reallocate the
        // queue.
        const Announcement next = m_announcements.front();
        m_popupPicture->SetSpriteName(next.picture);
        m_popupText->SetText(next.text);
        const bool top = next.place == GameServices::PopupPlace::Top;
        m_popupAnchor->side = top ? ScreenAnchor::kTop : ScreenAnchor::kBottom;
        m_popupAnchor->Apply();
        // At the top it keeps below the notch, whatever the screen's shape becomes while it shows.
        m_belowNotch->SetEnabled(top);
        // Once disabled, the controller no longer moves its object, so an offset left by an
        // earlier pop-up at the top is cleared here.
        if (!top) m_belowNotch->Object().SetLocalY(0);

        // The sign of the side lets the same steps serve both edges: for 1 the pop-up moves from
        // 56 to -56, for -1 from -56 to 56.
        const float outside = m_popupAnchor->side.y * kPopupReach;
        // Placed before it is switched on, or it would flash up where the last one ended.
        m_popup->SetLocalY(outside);
        m_popup->SetActive(true);
        Tweens::LocalMoveY(*m_popup, -outside, kPopupSlideSeconds);
        // Covers the slide in as well as the stay: 2.25 seconds, or 2.5 with the slide out.
        co_await Seconds(kPopupSlideSeconds + kPopupStaySeconds);
        Tweens::LocalMoveY(*m_popup, outside, kPopupSlideSeconds);
        co_await Seconds(kPopupSlideSeconds);
        m_popup->SetActive(false);
    }
}

}  // namespace marzipan
