#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/table_rows.h"
#include "core/singleton.h"
#include "core/text_ids.h"

namespace marzipan {

/// Holds the six resource tables, loaded once at start-up, and the interface language.
/// A loader stops at a bad row, logs it, and keeps the rows before it.
class TableDataManager : public Singleton<TableDataManager> {
public:
    using Language = marzipan::Language;

    std::vector<LocalizingT> m_LocalizingData;
    std::vector<DailyReward> m_DailyReward;
    std::vector<ShopList> m_ShopList;
    std::vector<BuyPrice> m_buyprice;
    std::vector<GPGSAchivement> m_achivement;
    std::vector<FreeBox> m_FreeBoxlist;

    Language CurrentLanguage() const { return m_currentLanguage; }
    /// Also switches the labels' right-to-left mode.
    void SetCurrentLanguage(Language language);
    /// Chooses the language with that code, if there is one, and stores the current language.
    void LocalTextSetting(std::string_view getlanguagetype);

    /// The text in the current language.
    const std::string& GetLocalizeText(int nIndex) const;
    const std::string& GetLocalizeText(Text id) const { return GetLocalizeText(static_cast<int>(id)); }

    void Load_LocalizingTable();
    void Load_Shop();
    void Load_DailyReward();
    void Load_BuyGold();
    void Load_Achivement();
    void Load_FreeBoxReward();

    /// Nothing when there is no such resource; throws when it is damaged.
    static std::optional<std::string> LoadFromResourceZip(std::string_view path);

private:
    Language m_currentLanguage = Language::EN;
};

/// The text in the current language.
const std::string& Localize(Text id);

}  // namespace marzipan
