/*
 * Lists the fuzz targets, each pairing a function that feeds raw bytes to one reader of the game
 * with a function that makes its starting inputs. A run function returns false only when the bytes
 * are refused in an expected way; any other exception or failed check gets out and counts as a
 * finding. Saves that can be read are also played through a Driver, since reading them is only
 * half the danger. SeedsOf joins a target's generated seeds with the inputs kept on disk under its
 * name.
 */
#include "fuzz/fuzz_targets.h"

#include <algorithm>
#include <filesystem>

#include "core/data/stage_validation.h"
#include "core/data/table_reader.h"
#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/table_data_manager.h"
#include "fuzz/odd_stage.h"
#include "platform/storage/files.h"
#include "platform/storage/zip.h"
#include "platform/system/check.h"
#include "platform/system/log.h"
#include "platform/system/settings.h"
#include "platform/text/text_block.h"
#include "playtest/driver.h"

namespace marzipan {
namespace {

using Seeds = std::vector<std::string>;

constexpr int kStagesBetweenSeeds = 13;
constexpr int kMovesOnAnOddStage = 6;
constexpr std::string_view kTables[] = {"01_store", "02_gpgs", "03_daily_reward", "04_buyprice", "05_freeBox", "Text"};
constexpr std::string_view kPieceTables[] = {"Data/Stage/Item/MysteryData", "Data/Stage/Item/S_TreeData"};

/// Indentation only gives the fuzzer more bytes that don't matter.
std::string Compact(std::string json) {
    // JSON strings must escape tabs and line breaks, so raw ones only ever stand between values.
    // Spaces stay, because they may belong to a string.
    std::erase_if(json, [](char c) { return c == '\t' || c == '\n'; });
    return json;
}

std::string Packaged(std::string_view path) {
    return ZipManager::ReadResource(path).value();
}

// Stages.

bool ReadStage(std::string_view input) {
    if (!ValidateStageText(input).empty()) return false;
    // What the editor can open, it must be able to save and open again.
    const std::string written = ToJson(FromJson<Stage>(input));
    // Compares two written texts rather than the input, which may differ in spacing and still be
    // valid.
    MZ_CHECK(ToJson(FromJson<Stage>(written)) == written);
    return true;
}

Seeds StageSeeds() {
    Seeds seeds;
    // Takes stages 1, 14, 27 and so on, and ends at the first number that has no stage.
    for (int number = 1; const auto stage = DataManager::LoadStage(number); number += kStagesBetweenSeeds) {
        seeds.push_back(Compact(ToJson(*stage)));
    }
    return seeds;
}

// Any bytes are a usable recipe, even none, so nothing is refused here. A play that hangs or
// breaks shows as the exception from PlayMoves.
bool PlayOddStage(std::string_view input) {
    Driver driver;
    PlayMoves(driver, OddStage(input), kMovesOnAnOddStage);
    return true;
}

// Tables and archives.

template <class Row>
bool IsTableOf(std::string_view input) {
    std::vector<Row> rows;
    return !ReadTable(input, rows);
}

template <class Table>
bool IsPieceTable(std::string_view input) {
    // Only JsonError is a refusal. Whatever else parsing or InitTotal throws gets out.
    try {
        FromJson<Table>(input).InitTotal();
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

bool ReadAnyTable(std::string_view input) {
    // The braced list evaluates all its elements, so every reader sees the input even after one
    // has accepted it. Joining them with || would stop at the first success.
    return std::max({IsTableOf<ShopList>(input), IsTableOf<GPGSAchivement>(input), IsTableOf<DailyReward>(input),
                     IsTableOf<BuyPrice>(input), IsTableOf<FreeBox>(input), IsTableOf<LocalizingT>(input),
                     IsPieceTable<MysteryData>(input), IsPieceTable<S_TreeData>(input)});
}

Seeds TableSeeds() {
    constexpr std::size_t kLongEnough = 1000;
    Seeds seeds;
    for (const std::string_view table : kTables) {
        const std::string text = Packaged(fmt::format("Table/{}", table));
        // Cuts at the first line break from byte 1000 on, so the last row stays whole: with breaks
        // at 960 and 1040, the seed is 1040 bytes long. If no break follows, find gives npos and
        // the whole text is kept.
        seeds.push_back(text.substr(0, text.find('\n', kLongEnough)));
    }
    for (const std::string_view table : kPieceTables) seeds.push_back(Compact(Packaged(table)));
    return seeds;
}

bool ReadArchive(std::string_view input) {
    try {
        return ZipManager::UnZipText(input, Settings::String("zipCode")).has_value();
    } catch (const Zip::Error&) {
        return false;
    }
}

Seeds ArchiveSeeds() {
    return {Resources::Read("Data/Stage/1.zip").value(), Resources::Read("Table/04_buyprice.zip").value(),
            Zip::Pack("open.txt", "An archive may have no password.", "")};
}

// Saves. Any that can be read must also be fit to play with.

/// Starts the game with what `store` saves, and goes from the map into the next stage.
void PlayWith(const Action& store) {
    Driver driver;
    // The saves must be stored before StartUp, or the game would start without them.
    store();
    driver.StartUp();
    driver.Settle();
    // Closes windows one by one, settling before each new look. Reaching a stage ends the loop
    // too, so that Back isn't pressed during play.
    while (!Driver::Windows().empty() && !GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) {
        driver.Back();
        driver.Settle();
    }
    if (std::ranges::count(Driver::Buttons(), "Play")) driver.Tap("Play");
    driver.Settle();
}

// SaveSeeds fetches the record of stage 2 with at(), which throws if the loop here leaves it out.
GameData SomeProgress() {
    GameData progress{
        .gameInfo = {3}, .gameAsset = {.MyGold = 70, .MyStar = 5}, .gameOption = {.GamePlayFirst = false}};
    for (const int stage : {1, 2, 3}) progress.stageSaveDatas[stage] = {stage, 9000, 2, 1, 4, 2, 1};
    return progress;
}

/// The input stands for a stored entry, and for the text inside one: the progress and a stage's record at once.
bool ReadSave(std::string_view input) {
    // The results are dropped: these two calls only have to survive the bytes.
    SecurityPlayerPrefs::Decrypt(input);
    SecurityPlayerPrefs::DecryptBytes(input);
    const auto store = [input] {
        for (const char* key : {"GameData", "SSD_2", "SSD_3"}) SecurityPlayerPrefs::SetString(key, input);
    };
    store();
    // Refuses unreadable progress before the much slower play.
    if (!GameData::LoadData()) return false;
    PlayWith(store);
    return true;
}

Seeds SaveSeeds() {
    const std::string progress = Compact(ToJson(SomeProgress()));
    const std::string record = Compact(ToJson(SomeProgress().stageSaveDatas.at(2)));
    // Joins two objects into one that has the fields of both: {"a":1} and {"b":2} give
    // {"a":1,"b":2}. This needs the closing brace to be the last character, which Compact ensures
    // by dropping line breaks.
    return {progress, progress.substr(0, progress.size() - 1) + "," + record.substr(1)};
}

bool ReadCloudSave(std::string_view input) {
    const auto save = GameDataSave::ReadComplete(input);
    if (save) PlayWith([&] { save->SavePlayerPrefs(); });
    return save.has_value();
}

Seeds CloudSeeds() {
    return {Compact(ToJson(GameDataSave(SomeProgress())))};
}

// Labels.

bool LayOutLabel(std::string_view input) {
    TextBlock block;
    block.style.box = {300, 120};
    block.SetText(input);
    // The direction is set outside the block and outlasts this call, so ending with false leaves
    // each following input the same start.
    for (const bool rightToLeft : {true, false}) {
        SetRightToLeft(rightToLeft);
        block.LinkAt(block.Layout().bounds.Center());
    }
    return true;
}

Seeds LabelSeeds() {
    std::vector<LocalizingT> rows;
    ReadTable(Packaged("Table/Text"), rows);
    // The packaged table must hold this row, whose texts all become seeds.
    const auto question = std::ranges::find(rows, static_cast<int>(Text::QuitInfo), &LocalizingT::index);
    Seeds seeds(question->texts.begin(), question->texts.end());
    seeds.push_back("[ff8800]Was [s]900[/s][-]\n[url=terms][0000ff]the terms[/url] [x]");
    // A noncharacter, which the line breaker once took for the end of the text, among broken sequences.
    seeds.emplace_back("\x80\xe5\xe5\x97\xb5\xb5\x97\xef\xbf\xbf\xef\xff\xff\x08\xff\xe0\xff", 17);
    return seeds;
}

// A name is also the folder of the target's found inputs, so renaming a target means renaming its
// folder.
constexpr FuzzTarget kTargets[] = {
    {"stage", ReadStage, StageSeeds},       {"play", PlayOddStage, OddStageSeeds}, {"table", ReadAnyTable, TableSeeds},
    {"archive", ReadArchive, ArchiveSeeds}, {"save", ReadSave, SaveSeeds},         {"cloud", ReadCloudSave, CloudSeeds},
    {"markup", LayOutLabel, LabelSeeds},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

std::vector<std::string> SeedsOf(const FuzzTarget& target) {
    Seeds seeds = target.seeds();
    const std::filesystem::path folder = std::filesystem::path(MARZIPAN_FOUND_INPUTS) / target.name;
    std::error_code absent;
    std::vector<std::filesystem::path> found;
    // With an error code, a missing folder gives an empty range instead of an exception, so a
    // target without found inputs just has its generated seeds.
    for (const auto& entry : std::filesystem::directory_iterator(folder, absent)) found.push_back(entry.path());
    // Directory order is unspecified. Sorting keeps a seed's number, which the test prints on
    // failure, the same from run to run.
    std::ranges::sort(found);
    for (const auto& file : found) seeds.push_back(ReadFile(file).value());
    return seeds;
}

}  // namespace marzipan
