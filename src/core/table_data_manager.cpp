/*
 * Reads the resource tables into typed rows and looks up interface texts by number and language.
 * Each loader gives its path and its list to one template, which reports a damaged archive in the
 * same form as a bad row, so the loaders only have to log. The language is kept as a number, which
 * picks the column of a text row and is stored in the preferences, and is matched with a code
 * where one is needed. Lookups give a placeholder until the text table is loaded.
 */
#include "core/table_data_manager.h"

#include <algorithm>

#include "core/data/table_reader.h"
#include "core/data/zip_manager.h"
#include "core/debug.h"
#include "core/security_player_prefs.h"
#include "platform/text/fonts.h"

namespace marzipan {
namespace {

/// A damaged archive counts as a bad first row.
template <class Row>
std::optional<TableError> LoadTable(std::string_view path, std::string_view loader, std::vector<Row>& rows) {
    try {
        if (const auto text = TableDataManager::LoadFromResourceZip(path)) return ReadTable(*text, rows);
    } catch (const std::runtime_error& error) {
        return TableError{.problem = error.what()};
    }
    // A missing table is logged but isn't an error, so the caller sees the same result as for a
    // good one.
    Util::Debug::Log(fmt::format("{} null", loader));
    return std::nullopt;
}

/// A stored number may name no language.
std::size_t ColumnOf(Language language) {
    // A negative number wraps to a huge one, so -1 fails the range check too and falls back to
    // English.
    const auto column = static_cast<std::size_t>(language);
    return column < kLanguageCodes.size() ? column : static_cast<std::size_t>(Language::EN);
}

}  // namespace

void TableDataManager::SetCurrentLanguage(Language language) {
    m_currentLanguage = language;
    SetRightToLeft(language == Language::AR);
    SetTextLanguage(kLanguageCodes[ColumnOf(language)]);
}

void TableDataManager::LocalTextSetting(std::string_view getlanguagetype) {
    if (const auto code = std::ranges::find(kLanguageCodes, getlanguagetype); code != kLanguageCodes.end()) {
        // The position in the list becomes the language, so `kLanguageCodes` must keep the order
        // of the enum.
        SetCurrentLanguage(static_cast<Language>(code - kLanguageCodes.begin()));
    }
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(m_currentLanguage));
}

// Returns a reference: the placeholders are static for that reason, and a found text lasts only
// until the table changes. Of rows with the same index, the first counts.
const std::string& TableDataManager::GetLocalizeText(int nIndex) const {
    static const std::string kNotLoaded = "NULL Not Load", kUnknown = "NULL Data";
    if (m_LocalizingData.empty()) return kNotLoaded;
    const auto row = std::ranges::find(m_LocalizingData, nIndex, &LocalizingT::index);
    if (row == m_LocalizingData.end()) {
        Util::Debug::LogError(fmt::format("{} : Localizing Data NULL", nIndex));
        return kUnknown;
    }
    return row->texts[ColumnOf(m_currentLanguage)];
}

void TableDataManager::Load_LocalizingTable() {
    // If the table then proves missing, lookups say that nothing is loaded instead of serving old
    // texts.
    m_LocalizingData.clear();
    if (const auto error = LoadTable("Table/Text", "Load_LocalizingTable", m_LocalizingData)) {
        Util::Debug::LogError(
            fmt::format("Error : {}Cnt : {}  Load_LocalizingTable: {}", error->row, error->column, error->problem));
        Util::Debug::LogError(error->line);
    }
}

void TableDataManager::Load_Shop() {
    // A filled result is the error, so the condition holds on failure.
    if (LoadTable("Table/01_store", "Load_Shop", m_ShopList)) Util::Debug::LogError("Load_Shop");
}

void TableDataManager::Load_DailyReward() {
    if (LoadTable("Table/03_daily_reward", "Load_DailyReward", m_DailyReward))
        Util::Debug::LogError("Load_DailyReward");
}

void TableDataManager::Load_BuyGold() {
    if (LoadTable("Table/04_buyprice", "Load_BuyGold", m_buyprice)) Util::Debug::LogError("Load_BuyGold error");
}

void TableDataManager::Load_Achivement() {
    if (LoadTable("Table/02_gpgs", "Load_Achivement", m_achivement)) Util::Debug::LogError("Load_Achivement error");
}

void TableDataManager::Load_FreeBoxReward() {
    if (LoadTable("Table/05_freeBox", "Load_FreeBoxReward", m_FreeBoxlist)) Util::Debug::LogError("Load_cp error");
}

std::optional<std::string> TableDataManager::LoadFromResourceZip(std::string_view path) {
    return ZipManager::ReadResource(path);
}

// The manager is made on demand, so a call that comes before loading gets the placeholder.
const std::string& Localize(Text id) {
    return TableDataManager::Instance->GetLocalizeText(id);
}

}  // namespace marzipan
