#include <climits>

#include "core/core_data_test.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/player_asset_manager.h"
#include "platform/storage/crypto.h"
#include "platform/storage/preferences.h"

namespace marzipan {
namespace {

namespace Prefs = SecurityPlayerPrefs;

class SavesTest : public CoreDataTest {
protected:
    std::string OpenSsl(const std::string& arguments) const {
        const auto outcome = folder.Run("openssl " + arguments);
        EXPECT_TRUE(outcome.succeeded) << outcome.printed;
        return outcome.printed;
    }

    std::string Derive(const char* password, int length) const {
        return OpenSsl(
            fmt::format("kdf -binary -keylen {} -kdfopt digest:SHA1 -kdfopt pass:{} -kdfopt hexsalt:{} "
                        "-kdfopt iter:1000 PBKDF2",
                        length, Settings::String(password), Settings::String("prefs.salt")));
    }

    std::string Md5(const std::string& text) const {
        return OpenSsl("md5 -r " + folder.Write("in", text)).substr(0, 32);
    }

    std::string EntryName(const std::string& key) const {
        return Md5(key + Crypto::ToBase64(Derive("prefs.passwordA", 16)));
    }

    ScratchFolder folder;
};

TEST_F(SavesTest, AStoredValueDeciphersWithOpenSslFromTheSettingsAlone) {
    Prefs::SetString("Name", "Zoë");
    folder.Write("stored", Preferences::Get(EntryName("Name")));
    const std::string keyAndIv = Crypto::ToHex(Derive("prefs.passwordB", 48));
    EXPECT_EQ(OpenSsl(fmt::format("enc -d -aes-256-cbc -a -A -K {} -iv {} -in stored", keyAndIv.substr(0, 64),
                                  keyAndIv.substr(64))),
              "Zoë" + Md5("Zoë"));
}

TEST_F(SavesTest, TypedValuesComeBackOrGiveTheDefault) {
    Prefs::SetLong("long", -5'000'000'000);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetBool("bool", false);
    Prefs::SetString("padded", " +7 ");
    Prefs::SetString("empty", "");
    EXPECT_EQ(Prefs::GetLong("long", 0), -5'000'000'000);
    EXPECT_EQ(Prefs::GetFloat("float", 0), 0.1f);
    EXPECT_FALSE(Prefs::GetBool("bool", true));
    EXPECT_EQ(Prefs::GetInt("padded", 0), 7);
    EXPECT_EQ(Prefs::GetString("empty", "default"), "default");
    Prefs::DeleteKey("padded");
    for (const char* key : {"long", "float", "bool", "padded", "absent"}) EXPECT_EQ(Prefs::GetInt(key, 9), 9) << key;
}

TEST_F(SavesTest, ADamagedOrForgedRecordReadsAsMissing) {
    GameData().SaveData();
    const std::string name = EntryName("GameData"), stored = Preferences::Get(name);
    auto entries = DamagedCopies(stored, 100);
    entries.push_back(Prefs::Encrypt("{}" + Prefs::MakeHash("{ }")));
    for (const std::string& entry : entries) {
        Preferences::Set(name, entry);
        // The last character of Base64 has bits to spare.
        if (Crypto::FromBase64(entry) != Crypto::FromBase64(stored)) EXPECT_FALSE(GameData::LoadData());
    }
    Prefs::SetString("GameData", R"({"gameAsset":{"MyItemCnt":[1]}})");
    EXPECT_FALSE(GameData::LoadData());
}

TEST_F(SavesTest, ProgressAndStageRecordsSurviveARestart) {
    UserData::Open(folder.Path());
    GameData before;
    before.gameInfo.currentStage = 8;
    before.SaveData();
    StageSaveData& record = *before.SSD_GetData(7);
    record.SetBestScore(500, true);
    record.SetFailCount(true, false);
    record.SetBestScore(500, true);  // no new best, so the failure is not saved either

    UserData::Open(folder.Path());
    const auto after = GameData::LoadData();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->gameInfo.currentStage, 8);
    EXPECT_EQ(ToJson(*after->SSD_GetData(7)), ToJson(StageSaveData{.m_stageIdx = 7, .m_bestScore = 500}));
    EXPECT_EQ(after->SSD_GetData(7), after->SSD_GetData(7));
}

TEST_F(SavesTest, ACloudBundleRestoresTheGameAndAnEmptyOneChangesNothing) {
    GameData elsewhere;
    elsewhere.gameAsset.MyGold = 70;
    elsewhere.SSD_GetData(2)->SetBestStarCount(3, false);
    FromJson<GameDataSave>(ToJson(GameDataSave(elsewhere))).SavePlayerPrefs();
    FromJson<GameDataSave>("{}").SavePlayerPrefs();

    const auto here = GameData::LoadData();
    ASSERT_TRUE(here);
    EXPECT_EQ(here->gameAsset.MyGold, 70);
    EXPECT_EQ(here->SSD_GetData(2)->m_bestStartCnt, 3);
}

class PlayerAssetsTest : public CoreDataTest {
protected:
    PlayerAssetsTest() { game.m_GameData = std::make_unique<GameData>(); }

    GameManager game;
    PlayerAssetManager& assets = *PlayerAssetManager::Instance;
};

TEST_F(PlayerAssetsTest, SumsStopAtTheirLimits) {
    assets.AddCoin(300, false);
    assets.SubCoin(500, false);
    EXPECT_EQ(assets.GetCoin(), 0);
    for (int i = 0; i < 2; ++i) {
        assets.AddCoin(INT_MAX, false);
        assets.AddStar(INT_MAX, false);
        assets.AddItem(1, INT_MAX);
        assets.AddReservesCoin(INT_MAX, false);
    }
    EXPECT_THAT((std::array{assets.GetCoin(), assets.GetStar(), assets.GetItemCount(1)}), testing::Each(INT_MAX));
    EXPECT_EQ(assets.GetReservesCoin(), 3000);
    assets.SubReservesCoin(2001, false);
    EXPECT_EQ(assets.GetReservesCoinSting(), "[A0A0A0]999[-]");
}

TEST_F(PlayerAssetsTest, OnlyRealChangesThatAskForItAreSaved) {
    assets.AddCoin(10, false);
    EXPECT_FALSE(assets.AddItem(3, 1));
    EXPECT_FALSE(assets.SubItem(-1, 1));
    EXPECT_FALSE(GameData::LoadData());

    EXPECT_TRUE(assets.SubItem(0, 1));
    EXPECT_THAT(GameData::LoadData()->gameAsset.MyItemCnt, testing::ElementsAre(1, 2, 2));
}

TEST_F(PlayerAssetsTest, EachExchangeCostsMoreStarsUpToSeventy) {
    std::vector<int> costs;
    for (assets.AddStar(200, false); assets.IsExchangesStar(); assets.AddExchangesStar(1, true)) {
        costs.push_back(assets.GetMaxExchangesStar());
        assets.SubStar(costs.back(), false, true);
    }
    EXPECT_THAT(costs, testing::ElementsAre(5, 7, 15, 30, 70, 70));
    EXPECT_EQ(assets.GetStarSting(), "[A0A0A0]3[-]");
}

}  // namespace
}  // namespace marzipan
