#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base_window.h"
#include "core/text_ids.h"

namespace marzipan {

class UILabel;
class UISprite;

/// A message with a picture and an amount. The back key counts as its button.
class OneButtonWindow : public BackBaseWindow {
public:
    /// Without an id the text is empty.
    using TextIndex = std::optional<Text>;

    Action m_oKButtonAction;
    UILabel* m_titleText = nullptr;
    UILabel* m_noticeText = nullptr;
    UILabel* m_countText = nullptr;
    UISprite* m_imageSprite = nullptr;

    /// A `count` below 0 is not shown. The picture is a sprite's name or a booster's index.
    void SetUI(std::string_view title, std::string_view notice, int count, std::string_view imageName, Action oKAction);
    void SetUI(TextIndex title, TextIndex notice, int count, std::string_view imageName, Action oKAction);
    void SetUI(std::string_view title, std::string_view notice, int count, int itemIdx, Action oKAction);
    void SetUI(TextIndex title, TextIndex notice, int count, int itemIdx, Action oKAction);
    void SetUIByItemGet(int count, int itemIdx, Action oKAction);
    void SetUIByCoin(TextIndex title, TextIndex notice, int count, Action oKAction);
    void SetUIByCoinGet(int count, Action oKAction);

    void OnOKClickButton();
    /// Closes without the action.
    void ExitClick() { Close(); }

    void OnInit() override {}
    void BackButtonClick() override { OnOKClickButton(); }
};

/// A question. The back key says no.
class TwoButtonWindow : public OneButtonWindow {
public:
    Action m_closeButtonAction;

    using OneButtonWindow::SetUI;
    void SetUI(TextIndex title, TextIndex notice, int count, std::string_view imageName, Action oKAction,
               Action closeAction);

    void OnCloseClickButton();

    /// Forgets what the last opener, whose question was answered with yes, wanted done for a no.
    void OnInit() override { m_closeButtonAction = {}; }
    void BackButtonClick() override { OnCloseClickButton(); }
};

/// A plain message. Only its button runs the action; the cross and the back key do not.
class NoticeWindow : public BackBaseWindow {
public:
    UILabel* m_noticeTxt = nullptr;
    UILabel* m_titleTtxt = nullptr;
    Action m_clickAction;

    /// Opens the window with that message.
    static void Show(std::string_view notice, Action action = {});
    static void Show(Text notice, Action action = {});

    void notice_setting(std::string_view notice, Action action);

    void ButtonClick();
    void ExitClick() { Close(); }

    void OnInit() override;
    void BackButtonClick() override { ExitClick(); }
};

}  // namespace marzipan
