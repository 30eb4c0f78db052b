/*
 * Checks that what the game stores can be read back, in the same form and under the same keys, and
 * that damaged or incomplete data is refused. The first tests rebuild the encryption of the
 * preferences with the openssl program, so the game's own code is not its own witness. Later ones
 * save records, open the user data again and load them, or pass them through a cloud bundle. The
 * last group works on coins, stars and items through the asset manager, and looks at what reaches
 * the store.
 */
#include <climits>

#include "core/core_data_test.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/player_asset_manager.h"
#include "core/time_manager.h"
#include "platform/storage/crypto.h"
#include "platform/storage/preferences.h"
#include "services/firebase_manager.h"

namespace marzipan {
namespace {

namespace Prefs = SecurityPlayerPrefs;

class SavesTest : public CoreDataTest {
protected:
    // Runs in the scratch folder, so arguments can name files written there. A failed run is
    // reported with its output but does not stop the test.
    std::string OpenSsl(const std::string& arguments) const {
        const auto outcome = folder.Run("openssl " + arguments);
        EXPECT_TRUE(outcome.succeeded) << outcome.printed;
        return outcome.printed;
    }

    // Stretches a password from the settings to the given number of raw bytes. The salt is handed
    // over as hexadecimal digits, and salt, digest and the 1000 rounds must agree with the game's
    // or no entry is found or deciphered.
    std::string Derive(const char* password, int length) const {
        return OpenSsl(
            fmt::format("kdf -binary -keylen {} -kdfopt digest:SHA1 -kdfopt pass:{} -kdfopt hexsalt:{} "
                        "-kdfopt iter:1000 PBKDF2",
                        length, Settings::String(password), Settings::String("prefs.salt")));
    }

    // With -r the digest is printed before the file name, so the first 32 characters are the whole
    // MD5 in hexadecimal.
    std::string Md5(const std::string& text) const {
        return OpenSsl("md5 -r " + folder.Write("in", text)).substr(0, 32);
    }

    // Entries are not stored under their plain key but under the MD5 of the key followed by the
    // Base64 of 16 derived bytes. Tests use this name to reach the raw entry behind Prefs.
    std::string EntryName(const std::string& key) const {
        return Md5(key + Crypto::ToBase64(Derive("prefs.passwordA", 16)));
    }

    ScratchFolder folder;
};

TEST_F(SavesTest, AStoredValueDeciphersWithOpenSslFromTheSettingsAlone) {
    Prefs::SetString("Name", "Zoë");
    folder.Write("stored", Preferences::Get(EntryName("Name")));
    // The 48 bytes make 96 hexadecimal digits: the first 64 are the 32 bytes of the AES-256 key,
    // the other 32 the 16 bytes of the initial vector.
    const std::string keyAndIv = Crypto::ToHex(Derive("prefs.passwordB", 48));
    EXPECT_EQ(OpenSsl(fmt::format("enc -d -aes-256-cbc -a -A -K {} -iv {} -in stored", keyAndIv.substr(0, 64),
                                  keyAndIv.substr(64))),
              "Zoë" + Md5("Zoë"));
}

TEST_F(SavesTest, TypedValuesComeBackOrGiveTheDefault) {
    Prefs::SetLong("long", -5'000'000'000);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetBool("bool", false);
    // Blanks and a plus sign around the number must not keep GetInt from reading 7.
    Prefs::SetString("padded", " +7 ");
    Prefs::SetString("empty", "");
    EXPECT_EQ(Prefs::GetLong("long", 0), -5'000'000'000);
    EXPECT_EQ(Prefs::GetFloat("float", 0), 0.1f);
    EXPECT_FALSE(Prefs::GetBool("bool", true));
    EXPECT_EQ(Prefs::GetInt("padded", 0), 7);
    // An empty text counts as missing, so the caller gets the default and not "".
    EXPECT_EQ(Prefs::GetString("empty", "default"), "default");
    Prefs::DeleteKey("padded");
    // The first three are present but are no int: -5,000,000,000 is out of range, and a float or a
    // bool is not read as a number. The padded entry has just been deleted, and the last key was
    // never set.
    for (const char* key : {"long", "float", "bool", "padded", "absent"}) EXPECT_EQ(Prefs::GetInt(key, 9), 9) << key;
}

TEST_F(SavesTest, ADamagedOrForgedRecordReadsAsMissing) {
    GameData().SaveData();
    const std::string name = EntryName("GameData"), stored = Preferences::Get(name);
    auto entries = DamagedCopies(stored, 100);
    // Encrypted as it should be, but the hash belongs to "{ }" and not to "{}". This shows that
    // the hash is compared, and not only that the decryption succeeds.
    entries.push_back(Prefs::Encrypt("{}" + Prefs::MakeHash("{ }")));
    for (const std::string& entry : entries) {
        Preferences::Set(name, entry);
        // The last character of Base64 has bits to spare.
        if (Crypto::FromBase64(entry) != Crypto::FromBase64(stored)) EXPECT_FALSE(GameData::LoadData());
    }
    // This record is encrypted and hashed correctly, so only its content can be refused: one item
    // count where the field has three.
    Prefs::SetString("GameData", R"({"gameAsset":{"MyItemCnt":[1]}})");
    EXPECT_FALSE(GameData::LoadData());
}

TEST_F(SavesTest, ProgressAndStageRecordsSurviveARestart) {
    UserData::Open(folder.Path());
    // The data is opened twice on one folder. The second opening plays the restart, so what is
    // loaded after it has to come from the folder.
    GameData before;
    before.gameInfo.currentStage = 8;
    before.SaveData();
    StageSaveData& record = *before.SSD_GetData(7);
    record.SetBestScore(500, true);
    // Changes the record in memory only. Were it written by the next call, the comparison below
    // would find a fail count besides the best score.
    record.SetFailCount(true, false);
    record.SetBestScore(500, true);  // no new best, so the failure is not saved either

    UserData::Open(folder.Path());
    const auto after = GameData::LoadData();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->gameInfo.currentStage, 8);
    EXPECT_EQ(ToJson(*after->SSD_GetData(7)), ToJson(StageSaveData{.m_stageIdx = 7, .m_bestScore = 500}));
    // Asking twice yields the same record, so a change made through one result is seen through the
    // other.
    EXPECT_EQ(after->SSD_GetData(7), after->SSD_GetData(7));
}

TEST_F(SavesTest, ACloudBundleRestoresTheGameAndAnEmptyOneChangesNothing) {
    GameData elsewhere;
    elsewhere.gameAsset.MyGold = 70;
    // Set without saving, so the stars can reach the other game only inside the bundle.
    elsewhere.SSD_GetData(2)->SetBestStarCount(3, false);
    FromJson<GameDataSave>(ToJson(GameDataSave(elsewhere))).SavePlayerPrefs();
    // A bundle without any fields comes after the good one, and must not replace the saved gold
    // and stars with defaults.
    FromJson<GameDataSave>("{}").SavePlayerPrefs();

    const auto here = GameData::LoadData();
    ASSERT_TRUE(here);
    EXPECT_EQ(here->gameAsset.MyGold, 70);
    EXPECT_EQ(here->SSD_GetData(2)->m_bestStartCnt, 3);
}

/// The text without the writer's line breaks and indents. No value written here holds white space.
std::string Compact(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c); });
    return compact;
}

DateTime At(const char* text) {
    return *DateTime::Parse(text);
}

// The numbers all differ from each other, so two fields that swap their keys are noticed as well
// as one that is lost.
GameData EveryProgressFieldChanged() {
    GameData data;
    data.gameInfo = {.currentStage = 8};
    data.gameAsset = {.MyGold = 11,
                      .MyStar = 12,
                      .MyReservesGold = 13,
                      .ExchangesStar = 14,
                      .MyItemCnt = {15, 16, 17},
                      .CashItemCover = {false, true, false},
                      .FreeRewardnowindex = 18};
    data.gameOption = {
        .GamePlayFirst = false, .AdsFree = true, .RateRecodeChk = true, .Bg_Snd = false, .Effect_Snd = false};
    data.gameAchivenment = {
        .ClearStageIndex = 21, .StarIndex = 22, .ComboIndex = 23, .ClearPointIndex = 24, .BestScore = 25};
    return data;
}

constexpr StageSaveData kEveryStageFieldChanged{.m_stageIdx = 7,
                                                .m_bestScore = 31,
                                                .m_bestStartCnt = 2,
                                                .m_failCnt = 33,
                                                .m_totalPlayCnt = 34,
                                                .m_totalClearCnt = 35,
                                                .m_totalFailCnt = 36};

// The stored texts as the file holds them, spelled out so that a key that is renamed or lost is seen.
constexpr std::string_view kProgressText = R"({
    "gameInfo": {"currentStage": 8},
    "gameAsset": {"MyGold": 11, "MyStar": 12, "MyReservesGold": 13, "ExchangesStar": 14, "MyItemCnt": [15, 16, 17],
                  "CashItemCover": [false, true, false], "FreeRewardnowindex": 18},
    "gameOption": {"GamePlayFirst": false, "AdsFree": true, "RateRecodeChk": true, "Bg_Snd": false,
                   "Effect_Snd": false},
    "gameAchivenment": {"ClearStageIndex": 21, "StarIndex": 22, "ComboIndex": 23, "ClearPointIndex": 24,
                        "BestScore": 25}})";
constexpr std::string_view kStageText = R"({"m_stageIdx": 7, "m_bestScore": 31, "m_bestStartCnt": 2, "m_failCnt": 33,
    "m_totalPlayCnt": 34, "m_totalClearCnt": 35, "m_totalFailCnt": 36})";

TEST_F(SavesTest, EveryFieldOfEveryRecordComesBackUnderItsOwnKey) {
    using Timers = TimeManager::TimeDataSave;
    using Retention = FirebaseManager::LogDataSave;
    // The time passed to both Load calls. It is fixed, so the test does not hang on the clock, and
    // every date stored below lies before it.
    const DateTime now = At("2026-06-01T00:00:00Z");
    // Each row pairs a way to save a record and a way to load it with the text expected between
    // the two. A new field must be added to the saved value and to the text alike.
    const struct {
        std::string_view key;
        std::function<void()> save;
        std::function<std::string()> load;
        std::string_view stored;
    } records[] = {
        {"GameData", [] { EveryProgressFieldChanged().SaveData(); }, [] { return ToJson(*GameData::LoadData()); },
         kProgressText},
        {"SSD_7", [] { kEveryStageFieldChanged.Save(); }, [] { return ToJson(*GameData().SSD_GetData(7)); },
         kStageText},
        {"TimeDataSave",
         [] {
             Timers{.m_adRewardCoin = At("2026-01-01T01:01:01Z"),
                    .m_adRewardGift = At("2026-01-02T02:02:02Z"),
                    .m_dailyReward = At("2026-01-03T03:03:03Z"),
                    .m_hotTimeReward1 = At("2026-01-04T04:04:04Z"),
                    .m_hotTimeReward2 = At("2026-01-05T05:05:05Z"),
                    .m_lastPlayTime = At("2026-01-06T06:06:06Z"),
                    .m_dayCounter = 41,
                    .m_adRemove = 42,
                    .m_rateStage = 43,
                    .m_notification = true}
                 .Save();
         },
         [now] { return ToJson(Timers::Load(now)); },
         R"({"m_adRewardCoin": "2026-01-01T01:01:01Z", "m_adRewardGift": "2026-01-02T02:02:02Z",
             "m_dailyReward": "2026-01-03T03:03:03Z", "m_hotTimeReward1": "2026-01-04T04:04:04Z",
             "m_hotTimeReward2": "2026-01-05T05:05:05Z", "m_lastPlayTime": "2026-01-06T06:06:06Z",
             "m_dayCounter": 41, "m_adRemove": 42, "m_rateStage": 43, "m_notification": true})"},
        {"LogDataSave",
         [] {
             Retention{.m_dailyFirstOpen = At("2026-02-01T01:01:01Z"),
                       .m_retentionTime = At("2026-02-02T02:02:02Z"),
                       .m_retentionCounter = 51,
                       .m_retentionLog = {true, true, false, true}}
                 .Save();
         },
         [now] { return ToJson(Retention::Load(now)); },
         R"({"m_dailyFirstOpen": "2026-02-01T01:01:01Z", "m_retentionTime": "2026-02-02T02:02:02Z",
             "m_retentionCounter": 51, "m_retentionLog": [true, true, false, true]})"},
    };
    UserData::Open(folder.Path());
    // All records are saved before any is read, so one that overwrites another's entry would be
    // found out.
    for (const auto& record : records) record.save();

    UserData::Open(folder.Path());
    for (const auto& record : records) {
        // The stored text is compared before the loaded record. A key misspelled alike in writer
        // and reader would survive the round trip, but not this check.
        EXPECT_EQ(Compact(Prefs::GetString(record.key, "")), Compact(record.stored)) << record.key;
        EXPECT_EQ(Compact(record.load()), Compact(record.stored)) << record.key;
    }
}

TEST_F(SavesTest, ACloudBundleCarriesEveryFieldUnderItsOwnKeys) {
    GameData elsewhere = EveryProgressFieldChanged();
    *elsewhere.SSD_GetData(7) = kEveryStageFieldChanged;
    const std::string bundle = ToJson(GameDataSave(elsewhere));
    // The whole text is compared, so an extra field or another order of the keys fails too. The
    // doubled braces are how fmt writes single ones.
    EXPECT_EQ(Compact(bundle),
              Compact(fmt::format(R"({{"gameData": {}, "stageSaveDatas": [{}]}})", kProgressText, kStageText)));

    const auto read = GameDataSave::ReadComplete(bundle);
    ASSERT_TRUE(read);
    // Saving the bundle must leave the same entries, under the same keys, as saving the game and
    // the stage directly.
    read->SavePlayerPrefs();
    EXPECT_EQ(Compact(Prefs::GetString("GameData", "")), Compact(kProgressText));
    EXPECT_EQ(Compact(Prefs::GetString("SSD_7", "")), Compact(kStageText));
}

TEST_F(SavesTest, ACloudBundleIsTakenOnlyWhenWholeAndSound) {
    const std::string whole =
        Compact(fmt::format(R"({{"gameData": {}, "stageSaveDatas": [{}]}})", kProgressText, kStageText));
    // Returns a copy of the whole bundle with the first occurrence of a part replaced. Parts have
    // to be written without blanks, since the bundle is compacted. For a part that is not there,
    // the check names it before replace throws.
    const auto with = [&](std::string_view part, std::string_view instead) {
        EXPECT_NE(whole.find(part), std::string::npos) << part;
        return std::string(whole).replace(whole.find(part), part.size(), instead);
    };
    ASSERT_TRUE(GameDataSave::ReadComplete(whole));
    // A player who has played no stage yet.
    EXPECT_TRUE(GameDataSave::ReadComplete(fmt::format(R"({{"gameData": {}, "stageSaveDatas": []}})", kProgressText)));

    // Each entry differs from the accepted bundle in one place, except the three at the end. Of
    // the numbers, 4294967308 is 2^32 + 12 and would turn into a believable 12 if cut to 32 bits,
    // and -2147483649 is one below the smallest int.
    const std::string refused[] = {
        // No stage to go on from.
        with(R"("currentStage":8)", R"("currentStage":0)"),
        with(R"("currentStage":8)", R"("currentStage":-3)"),
        // Something left out.
        with(R"("gameInfo":{"currentStage":8},)", ""),
        with(R"("MyGold":11,)", ""),
        with(R"("CashItemCover":[false,true,false],)", ""),
        with(R"("Effect_Snd":false)", R"("Effect_Snd":null)"),
        with(R"("m_failCnt":33,)", ""),
        with(R"(,"stageSaveDatas":[)", R"(,"x":[)"),
        // The wrong kind of value.
        with(R"("MyGold":11)", R"("MyGold":"11")"),
        with(R"("AdsFree":true)", R"("AdsFree":1)"),
        with(R"("MyItemCnt":[15,16,17])", R"("MyItemCnt":[15,16])"),
        with(R"("CashItemCover":[false,true,false])", R"("CashItemCover":[false,true,false,true])"),
        with(R"("gameOption":{)", R"("gameOption":[{)"),
        // Numbers that no field can hold.
        with(R"("MyStar":12)", R"("MyStar":12.5)"),
        with(R"("MyStar":12)", R"("MyStar":4294967308)"),
        with(R"("m_bestScore":31)", R"("m_bestScore":-2147483649)"),
        // Not a saved game at all.
        "",
        "{}",
        whole.substr(0, whole.size() - 1),
    };
    const LogCapture quiet;
    for (const std::string& bundle : refused) EXPECT_FALSE(GameDataSave::ReadComplete(bundle)) << bundle;
}

class PlayerAssetsTest : public CoreDataTest {
protected:
    // The members are built before this body runs, so assets is bound while the game has no fresh
    // data yet. Nothing may be asked of it until the data is set here.
    PlayerAssetsTest() { game.m_GameData = std::make_unique<GameData>(); }

    GameManager game;
    PlayerAssetManager& assets = *PlayerAssetManager::Instance;
};

TEST_F(PlayerAssetsTest, SumsStopAtTheirLimits) {
    assets.AddCoin(300, false);
    // Taking 500 from 300 must stop at 0 and not leave a debt of 200.
    assets.SubCoin(500, false);
    EXPECT_EQ(assets.GetCoin(), 0);
    // The second round adds to sums that are already at their limit, where a plain int addition
    // would overflow.
    for (int i = 0; i < 2; ++i) {
        assets.AddCoin(INT_MAX, false);
        assets.AddStar(INT_MAX, false);
        assets.AddItem(1, INT_MAX);
        assets.AddReservesCoin(INT_MAX, false);
    }
    EXPECT_THAT((std::array{assets.GetCoin(), assets.GetStar(), assets.GetItemCount(1)}), testing::Each(INT_MAX));
    EXPECT_EQ(assets.GetReservesCoin(), 3000);
    // From the limit of 3000 this leaves 999, the number expected between the tags below.
    assets.SubReservesCoin(2001, false);
    EXPECT_EQ(assets.GetReservesCoinSting(), "[A0A0A0]999[-]");
}

TEST_F(PlayerAssetsTest, OnlyRealChangesThatAskForItAreSaved) {
    assets.AddCoin(10, false);
    // There are three kinds of item, so 3 lies just past the last index and -1 just before the
    // first. Both calls report that nothing changed.
    EXPECT_FALSE(assets.AddItem(3, 1));
    EXPECT_FALSE(assets.SubItem(-1, 1));
    // Nothing to load means that neither the coins, added without asking for a save, nor the
    // refused item changes were written.
    EXPECT_FALSE(GameData::LoadData());

    // Takes no flag and saves by itself. Each kind starts with two items, so one less of the first
    // gives 1, 2, 2.
    EXPECT_TRUE(assets.SubItem(0, 1));
    EXPECT_THAT(GameData::LoadData()->gameAsset.MyItemCnt, testing::ElementsAre(1, 2, 2));
}

TEST_F(PlayerAssetsTest, EachExchangeCostsMoreStarsUpToSeventy) {
    std::vector<int> costs;
    // The loop header grants 200 stars once, goes on while an exchange can be paid, and counts
    // each exchange so that the next one costs more. The costs add up to 5 + 7 + 15 + 30 + 70 + 70
    // = 197, which leaves the 3 stars shown at the end.
    for (assets.AddStar(200, false); assets.IsExchangesStar(); assets.AddExchangesStar(1, true)) {
        costs.push_back(assets.GetMaxExchangesStar());
        assets.SubStar(costs.back(), false, true);
    }
    EXPECT_THAT(costs, testing::ElementsAre(5, 7, 15, 30, 70, 70));
    EXPECT_EQ(assets.GetStarSting(), "[A0A0A0]3[-]");
}

}  // namespace
}  // namespace marzipan
