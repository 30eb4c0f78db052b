#pragma once

#include <array>
#include <string>

// The rows of the resource tables. `VisitColumns` lists a row's columns in table order.
namespace marzipan {

/// In the order of the text table's columns. The number is what the preferences store.
enum class Language { KO, EN, JA, ZH_TW, ZH_CN, HI, AR, RU, DE, PL, FR, IT, ES, PT, TR, TH, VI, ID, MS, UK, RO, NL };

inline constexpr std::array<std::string_view, 22> kLanguageCodes = {
    "ko", "en", "ja", "zh_tw", "zh_cn", "hi", "ar", "ru", "de", "pl", "fr",
    "it", "es", "pt", "tr",    "th",    "vi", "id", "ms", "uk", "ro", "nl"};

/// One text in every language.
struct LocalizingT {
    int index = 0;
    std::array<std::string, kLanguageCodes.size()> texts;  // by Language

    void VisitColumns(auto&& visit) { visit(index, texts); }
};

/// One offer of the shop.
struct ShopList {
    int index = 0;
    int saletype = 0;   // the list that shows it
    std::string price;  // shown when there is no store product
    int gold = 0, salegold = 0;
    int item1 = 0, item2 = 0, item3 = 0;              // hammers, bombs, lightnings
    int saleitem1 = 0, saleitem2 = 0, saleitem3 = 0;  // in hot time, where above 0
    int display = 0;                                  // 1 "most popular", 2 "best value"
    int productkind = 0;                              // a ProductKind, or 0

    void VisitColumns(auto&& visit) {
        visit(index, saletype, price, gold, salegold, item1, item2, item3, saleitem1, saleitem2, saleitem3, display,
              productkind);
    }
};

struct DailyReward {
    int index = 0;
    int type = 0;  // 0: `reward` gold; 1: one booster of index `reward`
    int reward = 0;

    void VisitColumns(auto&& visit) { visit(index, type, reward); }
};

/// A price in gold. Rows count by position: 1 to 3 are the continues, 4 to 6 the boosters.
struct BuyPrice {
    int index = 0;
    std::string type;
    int typeindex = 0;
    int buyprice = 0;

    void VisitColumns(auto&& visit) { visit(index, type, typeindex, buyprice); }
};

/// One step of an achievement; the steps of a group stand together, in order.
struct GPGSAchivement {
    int type = 0;  // 0 stages, 1 stars, 2 combos, 3 score
    int value = 0;

    void VisitColumns(auto&& visit) { visit(type, value); }
};

/// One prize of the reward box, with its weights in the two draws.
struct FreeBox {
    int index = 0;
    int type = 0;
    std::string kind;
    int reward = 0;
    int rate1 = 0, rate2 = 0;
    int accumulateRate1 = 0, accumulateRate2 = 0;  // running sums, written before a draw

    void VisitColumns(auto&& visit) { visit(index, type, kind, reward, rate1, rate2); }
};

}  // namespace marzipan
