/*
 * Stores the progress, the language and the agreement before the driver starts the game; `OpenMap`
 * replaces the settings earlier still, ahead of `StartUp`.
 */
#include "support/map_fixture.h"

#include "core/data/table_rows.h"
#include "platform/system/settings.h"

namespace marzipan {

void MapFixture::StartUp() {
    progress.SaveData();
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(Language::EN));
    SecurityPlayerPrefs::SetInt("GamePlayAgreement", 1);
    driver.StartUp();
}

void MapFixture::OpenMap() {
    Settings::OverrideWithText(R"({"timeServer": ""})");
    StartUp();
    driver.Settle();
}

}  // namespace marzipan
