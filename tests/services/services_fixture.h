#pragma once

#include <sstream>

#include "platform/online/local_reporting.h"
#include "platform/storage/user_data.h"
#include "platform/system/settings.h"
#include "platform/widgets/widgets.h"
#include "support/map_fixture.h"
#include "support/top_window.h"
#include "ui/windows/message_windows.h"

namespace marzipan {

/// The lines of the event log that hold `text`, from their "kind" on.
inline std::vector<std::string> Events(std::string_view text) {
    std::vector<std::string> found;
    std::istringstream log(UserData::Read(LocalReporting::kFile).value_or(""));
    for (std::string line; std::getline(log, line);) {
        if (line.find(text) != std::string::npos) found.push_back(line.substr(line.find("\"kind\"")));
    }
    return found;
}

inline std::vector<std::string> AttributionEvents(const std::string& token) {
    return Events("\"token\":\"" + Settings::String("attribution.tokens." + token) + "\"");
}

/// The game on its map, with the local services behaving well.
class ServicesFixture : public MapFixture {
protected:
    /// Taps each in turn, and lets the game come to rest after it.
    void Press(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            driver.Tap(name);
            driver.Settle();
        }
    }

    static int Gold() { return Progress().gameAsset.MyGold; }
    static bool IsShown(std::string_view name) { return Scene::Current().Root().Find(name)->ActiveInHierarchy(); }

    /// Dismisses the notice that is open, and gives its text.
    std::string TakeNotice() {
        if (TopWindow() != "notice_window") return "no notice, but: " + TopWindow();
        std::string text = Windows().GetWindow<NoticeWindow>(WindowIds::notice_window)->m_noticeTxt->GetText();
        Press({"OK"});
        return text;
    }
};

}  // namespace marzipan
