/*
 * Fills the message windows and runs the actions their openers hand in. The SetUI overloads turn
 * text ids into text and booster indexes into sprite names, and all end in the first one, which
 * stores the action and sets the widgets. OneButtonWindow and TwoButtonWindow run an action before
 * closing, NoticeWindow after it.
 */
#include "ui/windows/message_windows.h"

#include <fmt/core.h>

#include "core/table_data_manager.h"
#include "core/window_manager.h"
#include "platform/widgets/widgets.h"
#include "ui/boosters.h"

namespace marzipan {
namespace {

constexpr std::string_view kCoinSprite = "coin";

std::string_view TextOf(OneButtonWindow::TextIndex id) {
    return id ? std::string_view(Localize(*id)) : std::string_view();
}

std::string Received(OneButtonWindow::TextIndex what) {
    return fmt::format("{}\n{}", TextOf(what), Localize(Text::Received));
}

}  // namespace

// A count of 0 still shows as "+0"; only a negative one, such as -1, leaves the label empty.
void OneButtonWindow::SetUI(std::string_view title, std::string_view notice, int count, std::string_view imageName,
                            Action oKAction) {
    m_oKButtonAction = std::move(oKAction);
    m_titleText->SetText(title);
    m_noticeText->SetText(notice);
    m_countText->SetText(count < 0 ? std::string() : fmt::format("+{}", count));
    m_imageSprite->SetSpriteName(imageName);
}

void OneButtonWindow::SetUI(TextIndex title, TextIndex notice, int count, std::string_view imageName, Action oKAction) {
    SetUI(TextOf(title), TextOf(notice), count, imageName, std::move(oKAction));
}

// An index without a booster gives an empty sprite name; the texts and the action are set all the
// same.
void OneButtonWindow::SetUI(std::string_view title, std::string_view notice, int count, int itemIdx, Action oKAction) {
    const BoosterLook* booster = FindBoosterLook(itemIdx);
    SetUI(title, notice, count, booster ? booster->sprite : std::string_view(), std::move(oKAction));
}

void OneButtonWindow::SetUI(TextIndex title, TextIndex notice, int count, int itemIdx, Action oKAction) {
    SetUI(TextOf(title), TextOf(notice), count, itemIdx, std::move(oKAction));
}

// For an unknown booster the name is empty, and the notice keeps only its second line.
void OneButtonWindow::SetUIByItemGet(int count, int itemIdx, Action oKAction) {
    const BoosterLook* booster = FindBoosterLook(itemIdx);
    const TextIndex name = booster ? TextIndex(booster->name) : std::nullopt;
    SetUI(Localize(Text::RewardTitle), Received(name), count, itemIdx, std::move(oKAction));
}

void OneButtonWindow::SetUIByCoin(TextIndex title, TextIndex notice, int count, Action oKAction) {
    SetUI(title, notice, count, kCoinSprite, std::move(oKAction));
}

void OneButtonWindow::SetUIByCoinGet(int count, Action oKAction) {
    SetUI(Localize(Text::RewardTitle), Received(Text::Gold), count, kCoinSprite, std::move(oKAction));
}

void OneButtonWindow::OnOKClickButton() {
    // The action is moved out before it runs, so a second click finds none and cannot run it
    // again.
    if (const Action action = std::exchange(m_oKButtonAction, {})) action();
    Close();
}

// OnInit clears the close action, so this has to be called after the window has been initialised.
void TwoButtonWindow::SetUI(TextIndex title, TextIndex notice, int count, std::string_view imageName, Action oKAction,
                            Action closeAction) {
    m_closeButtonAction = std::move(closeAction);
    SetUI(title, notice, count, imageName, std::move(oKAction));
}

void TwoButtonWindow::OnCloseClickButton() {
    // A no also drops the action for yes, so it does not linger in the window.
    m_oKButtonAction = {};
    if (const Action action = std::exchange(m_closeButtonAction, {})) action();
    Close();
}

// If the window does not open, the message is dropped and the action never runs.
void NoticeWindow::Show(std::string_view notice, Action action) {
    if (auto* window = WindowManager::Instance->Open<NoticeWindow>(WindowIds::notice_window)) {
        window->notice_setting(notice, std::move(action));
    }
}

void NoticeWindow::Show(Text notice, Action action) {
    Show(Localize(notice), std::move(action));
}

void NoticeWindow::notice_setting(std::string_view notice, Action action) {
    m_noticeTxt->SetText(notice);
    // Replaces the former action even when the new one is empty, so an old action cannot run under
    // a new message.
    m_clickAction = std::move(action);
}

void NoticeWindow::ButtonClick() {
    // Closing comes first, because a notice shown by the action uses this same window and would be
    // closed again.
    Close();
    // A copy: the action may show the next notice.
    if (const Action action = m_clickAction) action();
}

void NoticeWindow::OnInit() {
    m_titleTtxt->SetText(Localize(Text::Notice));
}

}  // namespace marzipan
