#pragma once

#include <string_view>
#include <vector>

#include "core/base_window.h"
#include "core/text_ids.h"
#include "services/gpgs_manager.h"

namespace marzipan {

class UILabel;
class UISprite;

/// The settings: notifications, language, help, the cloud save and the way to the maker's pages.
class OptionWindow : public BackBaseWindow {
public:
    /// How long a sign-in is waited for.
    static constexpr int kSignInSeconds = 100;

    UILabel* m_title = nullptr;
    UILabel* m_howtoplay = nullptr;
    UILabel* m_language = nullptr;
    UILabel* m_privacyPolicy = nullptr;
    UILabel* m_termsofService = nullptr;
    UILabel* m_save = nullptr;
    UILabel* m_load = nullptr;
    /// Shown while notifications are on.
    UISprite* m_notification = nullptr;
    /// Rows of an icon, a caption and a switch, laid out to read from the left. They change ends in a right-to-left
    /// language.
    std::vector<SceneObject*> m_switchRows;
    /// The version and the licences. The template's own button shows it.
    SceneObject* m_licence = nullptr;
    UILabel* m_licenceLabel = nullptr;

    void LanguageClick();
    void displayhowtoplay();
    void OnNotification();
    void Save() { Offer(Text::CloudSaveQuestion, GPGS_Manager::SaveGameType::Save); }
    void Load() { Offer(Text::CloudLoadQuestion, GPGS_Manager::SaveGameType::Load); }
    void PrivacyPolicy();
    void TermsofService();
    void Support();
    void CloseSupport();

    void OnInit() override;
    void OnDisable() override;
    void BackButtonClick() override { Close(); }

private:
    void Offer(Text question, GPGS_Manager::SaveGameType type);
    Routine SignInThen(GPGS_Manager::SaveGameType type);
    void FollowReadingDirection();

    bool initOnce = false;
    /// The switch rows stand mirrored.
    bool m_readsFromRight = false;
    bool m_signingIn = false;
};

/// Switches the language of the whole interface at once.
class LanguageWindow : public BackBaseWindow {
public:
    /// The selection marks, by `Language`; entries may be null.
    std::vector<UISprite*> m_languageList;
    int m_nowLanguageindex = 0;
    UILabel* m_titletxt = nullptr;

    void ko_Click() { Choose("ko"); }
    void en_Click() { Choose("en"); }
    void ja_Click() { Choose("ja"); }
    void ch_tw_Click() { Choose("zh_tw"); }
    void ch_cn_Click() { Choose("zh_cn"); }
    void hi_Click() { Choose("hi"); }
    void ar_Click() { Choose("ar"); }
    void ru_Click() { Choose("ru"); }
    void de_Click() { Choose("de"); }
    void pl_Click() { Choose("pl"); }
    void fr_Click() { Choose("fr"); }
    void it_Click() { Choose("it"); }
    void es_Click() { Choose("es"); }
    void pt_Click() { Choose("pt"); }
    void tr_Click() { Choose("tr"); }
    void th_Click() { Choose("th"); }
    void vi_Click() { Choose("vi"); }
    void id_Click() { Choose("id"); }
    void ms_Click() { Choose("ms"); }
    void uk_Click() { Choose("uk"); }
    void ro_Click() { Choose("ro"); }
    void nl_Click() { Choose("nl"); }
    void ExitClick() { Close(); }

    void OnInit() override;
    void BackButtonClick() override { Close(); }

private:
    void Choose(std::string_view code);
};

/// The how-to-play pages.
class GameinfoWindow : public BackBaseWindow {
public:
    /// The first label in each is its explanation.
    std::vector<SceneObject*> m_infoPage;
    UILabel* m_nowPageLabel = nullptr;
    UILabel* m_title = nullptr;
    UILabel* m_nexTlabel = nullptr;
    int nowpage = 0;

    /// Closes the window after the last page.
    void NextPage();

    void OnInit() override;
    void BackButtonClick() override { Close(); }

private:
    int PageCount() const { return static_cast<int>(m_infoPage.size()); }
    void ShowPage(int page);
};

}  // namespace marzipan
