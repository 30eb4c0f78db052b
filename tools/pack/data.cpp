// Settings, pages, tables and stages: checked as the game will read them, then copied or zipped.

#include <map>

#include <fmt/core.h>

#include "core/data/piece_tables.h"
#include "core/data/stage_validation.h"
#include "core/data/table_reader.h"
#include "core/data/table_rows.h"
#include "core/data/zip_manager.h"
#include "pack/packer.h"
#include "platform/storage/files.h"
#include "platform/storage/zip.h"
#include "platform/system/settings.h"

namespace marzipan::pack {
namespace {

/// Throws when the game could not use the text.
using Check = void (*)(std::string_view text);

// Parses the table into rows that are then dropped; only a fault counts. The reader counts from 0
// and the message from 1.
template <class Row>
void CheckTable(std::string_view text) {
    std::vector<Row> rows;
    if (const auto error = ReadTable(text, rows)) {
        throw std::runtime_error(
            fmt::format("line {}, column {}: {}", error->row + 1, error->column + 1, error->problem));
    }
    // Blank lines at the very end pass: "a\n\nb" is refused, "a\nb\n\n" is not.
    if (const std::size_t gap = text.find("\n\n"); gap != text.npos && !Trim(text.substr(gap)).empty()) {
        throw std::runtime_error(fmt::format("line {} is empty, which hides the rows after it", rows.size() + 1));
    }
}

// The result is thrown away: a table is refused when parsing it or InitTotal throws.
template <class Table>
void CheckPieceTable(std::string_view text) {
    FromJson<Table>(text).InitTotal();
}

// Gathers all faults, one to a line, which RunTasks splits into separate errors.
void CheckStage(std::string_view text) {
    std::string faults;
    for (const StageFault& fault : ValidateStageText(text)) faults += fault.ToString() + "\n";
    if (!faults.empty()) throw std::runtime_error(faults);
}

// A file named by a number is a stage; any other must be in the map, so a misspelt name is
// reported and not packed.
Check CheckFor(const fs::path& file) {
    // Built once, by the first thread to get here, and only read after that.
    static const std::map<std::string, Check> kChecks = {
        {"Text", CheckTable<LocalizingT>},
        {"01_store", CheckTable<ShopList>},
        {"02_gpgs", CheckTable<GPGSAchivement>},
        {"03_daily_reward", CheckTable<DailyReward>},
        {"04_buyprice", CheckTable<BuyPrice>},
        {"05_freeBox", CheckTable<FreeBox>},
        {"MysteryData", CheckPieceTable<MysteryData>},
        {"S_TreeData", CheckPieceTable<S_TreeData>},
    };
    if (ParseNumber<unsigned>(file.stem().native())) return CheckStage;
    const auto check = kChecks.find(file.stem());
    if (check == kChecks.end()) throw std::runtime_error("the game reads no file of this name");
    return check->second;
}

// `to` is put straight in front of the name, so it must end in a slash.
void QueueZipped(Packer& packer, const fs::path& from, const std::string& to, const std::string& password) {
    for (const fs::path& file : FilesOf(packer.Data() / from, ".txt")) {
        // Captures copies, as the task runs after this function has returned.
        packer.Add(file, [=, &packer] {
            const std::string text = ReadSource(file), name = file.filename();
            // The byte order mark is skipped for the check only; the archive gets the text as it
            // was read.
            CheckFor(file)(SkipByteOrderMark(text));
            packer.Emit(to + file.stem().string() + ".zip",
                        packer.Cached(Packer::Key({"zip 1", name, text, password}),
                                      [&] { return Zip::Pack(name, text, password); }));
        });
    }
}

void QueueCopy(Packer& packer, const fs::path& file, const std::string& to) {
    packer.Add(file, [=, &packer] { packer.Emit(to + file.filename().string(), ReadSource(file)); });
}

}  // namespace

void QueueData(Packer& packer) {
    const fs::path settings = packer.Data() / "settings.json";
    // Loaded here and not in a task, since the password below is needed before any task runs.
    Settings::Load(settings);
    QueueCopy(packer, settings, "");
    for (const fs::path& page : EntriesOf(packer.Data() / "pages")) QueueCopy(packer, page, "pages/");

    const std::string password = ZipManager::PasswordOf(Settings::String("zipCode"));
    QueueZipped(packer, "tables", "Table/", password);
    QueueZipped(packer, "Assets/Data/Stage/A", "Data/Stage/", password);
    // FilesOf does not look into subfolders, so this one needs its own call.
    QueueZipped(packer, "Assets/Data/Stage/A/Item", "Data/Stage/Item/", password);
}

}  // namespace marzipan::pack
