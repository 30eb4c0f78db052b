#pragma once

namespace marzipan {

class SceneObject;

/// Registers each builder below as the template of its window.
void RegisterWindowTemplates();

// Messages.
void BuildNoticeWindow(SceneObject& root);
void BuildOneButtonWindow(SceneObject& root);
void BuildTwoButtonWindow(SceneObject& root);

// Around a stage.
void BuildMissionWindow(SceneObject& root);
void BuildPauseWindow(SceneObject& root);
void BuildItemBuyWindow(SceneObject& root);
void BuildGameContinueWindow(SceneObject& root);
void BuildGameOverWindow(SceneObject& root);
void BuildGameResultWindow(SceneObject& root);
void BuildReservesCoinWindow(SceneObject& root);

// Shop and services.
void BuildShopWindow(SceneObject& root);
void BuildAdFreeWindow(SceneObject& root);
void BuildAdRewardWindow(SceneObject& root);
void BuildGameCenterWindow(SceneObject& root);

// Settings, consent and gifts.
void BuildAgreementWindow(SceneObject& root);
void BuildGameQuitWindow(SceneObject& root);
void BuildRateWindow(SceneObject& root);
void BuildDailyRewardWindow(SceneObject& root);
void BuildOptionWindow(SceneObject& root);
void BuildLanguageWindow(SceneObject& root);
void BuildGameinfoWindow(SceneObject& root);
/// Has no id: whoever wants it builds it.
void BuildSpecialGiftWindow(SceneObject& root);

}  // namespace marzipan
