/*
 * Pairs the id of a window with the function that builds it, and registers the pairs as templates
 * under the path that WindowTemplatePath derives from the id. Until RegisterWindowTemplates has
 * run, none of these windows has a template from here.
 */
#include "scenes/windows/window_templates.h"

#include "core/window_manager.h"
#include "platform/scene/template.h"

namespace marzipan {
namespace {

struct WindowTemplate {
    WindowIds id;
    // Fills the object it is given and returns nothing. A plain function pointer carries no state,
    // which lets the table be constexpr.
    void (*build)(SceneObject&);
};

// A declared builder becomes a template only through a row here, so a new window needs its id, its
// builder and a row.
constexpr WindowTemplate kWindows[] = {
    // Messages.
    {WindowIds::notice_window, BuildNoticeWindow},
    {WindowIds::one_button_window, BuildOneButtonWindow},
    {WindowIds::two_button_window, BuildTwoButtonWindow},

    // Around a stage.
    {WindowIds::mission_window, BuildMissionWindow},
    {WindowIds::pause_window, BuildPauseWindow},
    {WindowIds::item_buy_window, BuildItemBuyWindow},
    {WindowIds::game_continue_window, BuildGameContinueWindow},
    {WindowIds::game_over_window, BuildGameOverWindow},
    {WindowIds::game_result_window, BuildGameResultWindow},
    {WindowIds::reserves_coin_window, BuildReservesCoinWindow},

    // Shop and services.
    {WindowIds::shop_window, BuildShopWindow},
    {WindowIds::ad_free_window, BuildAdFreeWindow},
    {WindowIds::ad_reward_window, BuildAdRewardWindow},
    {WindowIds::game_center_window, BuildGameCenterWindow},

    // Settings, consent and gifts.
    {WindowIds::agreement_window, BuildAgreementWindow},
    {WindowIds::game_quit_window, BuildGameQuitWindow},
    {WindowIds::rate_window, BuildRateWindow},
    {WindowIds::daily_reward_window, BuildDailyRewardWindow},
    {WindowIds::option_window, BuildOptionWindow},
    {WindowIds::language_window, BuildLanguageWindow},
    {WindowIds::game_info_window, BuildGameinfoWindow},
};

}  // namespace

void RegisterWindowTemplates() {
    for (const WindowTemplate& window : kWindows) Template::Register(WindowTemplatePath(window.id), window.build);
}

}  // namespace marzipan
