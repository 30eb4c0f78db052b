/*
 * Runs a script against a driven game, line by line. RunScript strips comments and trailing
 * blanks, RunLine looks the first word up in kCommands, and the command reads its arguments from
 * the Call, which keeps the place reached in the line. Whatever goes wrong, from a missing word to
 * an expectation that is not met, is thrown, and RunScript ends the script there with the line's
 * number and text.
 */
#include "playtest/script.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/online/faults.h"
#include "playtest/bot.h"
#include "playtest/check.h"
#include "playtest/state_dump.h"

namespace marzipan {
namespace {

using Json = nlohmann::json;

/// One line of a script, as its command sees it.
class Call {
public:
    Call(Driver& game, std::ostream& output, const std::string& line) : driver(game), out(output), m_words(line) {}

    template <class T>
    T Read(const char* what) {
        T value{};
        if (!(m_words >> value)) throw PlaytestError(fmt::format("expected {}", what));
        return value;
    }
    // The braces fix the order of reading, the column before the row.
    CellPosition Cell() { return {Read<int>("a column"), Read<int>("a row")}; }
    // Scripts count y from the top, the game from the bottom: on a screen 1136 high, y 100 becomes
    // 1036.
    Vector2 Pixel() { return {Read<float>("x"), Screen::Size().y - Read<float>("y")}; }
    /// All that is left, which may hold blanks.
    std::string Rest(const char* what) {
        // The first word comes through Read, so blanks before it are skipped and an empty rest is
        // an error.
        std::string rest = Read<std::string>(what), more;
        std::getline(m_words, more);
        return rest + more;
    }
    bool AtEnd() { return (m_words >> std::ws).eof(); }

    Driver& driver;
    std::ostream& out;

private:
    std::istringstream m_words;
};

void StartStage(Call& call) {
    const std::string stage = call.Rest("a stage number or file");
    // Digits alone, as in 12, mean a packaged stage; any other character, as in 12.json, makes it
    // a file.
    if (std::ranges::all_of(stage, [](char c) { return c >= '0' && c <= '9'; })) {
        call.driver.StartStage(std::stoi(stage));
    } else {
        call.driver.StartStage(ReadStageFile(stage));
    }
}

void Solve(Call& call) {
    const PlayResult result = Bot(call.driver, Policy::Greedy).Solve();
    // A stage that is lost by the rules has no reason, and passes here.
    if (!result.reason.empty()) throw PlaytestError(fmt::format("{}: {}", NameOf(result.outcome), result.reason));
}

void Move(Call& call) {
    // Asked first, so that a busy board is not reported as one without moves.
    if (!Driver::IsBoardAtRest()) throw PlaytestError("the board takes no move now");
    if (!Bot(call.driver, Policy::Greedy).Move()) throw PlaytestError("there is no possible move");
}

void SetMovesLeft(Call& call) {
    if (!Driver::IsBoardAtRest()) throw PlaytestError("the board takes no move now");
    // The limit has to be in place when MoveLimitInit is called.
    MatchManager::Instance->m_CSD->limit_Move = call.Read<int>("a number of moves");
    MissionManager::Instance->MoveLimitInit();
}

/// `expect gold 45`, `expect windows ["pause_window"]`, `expect goals/0/count 12`, `expect state WorldMap`.
void Expect(Call& call) {
    const std::string path = call.Read<std::string>("a field of the dump"), text = call.Rest("a value");
    // Text that is not JSON stands for itself, so WorldMap needs no quotes, while 45 is a number
    // and does not equal the string "45".
    const Json expected = Json::accept(text) ? Json::parse(text) : Json(text);
    // A field that is absent reads as null.
    const Json actual = Json::parse(DumpState()).value(Json::json_pointer("/" + path), Json());
    if (actual != expected) throw PlaytestError(fmt::format("{} is {}", path, actual.dump()));
}

void Swap(Call& call) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const CellPosition from = call.Cell();
    call.driver.Swap(from, call.Cell());
}

void Drag(Call& call) {
    constexpr int kFrames = 12;
    // Read ahead of the call for the same reason as in Swap.
    const Vector2 from = call.Pixel();
    call.driver.Drag(from, call.Pixel(), kFrames);
}

void Resize(Call& call) {
    const std::optional<PixelSize> size = ParsePixelSize(call.Read<std::string>("a size"));
    if (!size) throw PlaytestError("expected a size such as 640x1136");
    Screen::Resize(size->width, size->height);
}

/// The bands of the screen that a notch or the system's bars cover, in pixels.
void SetInsets(Call& call) {
    const int top = call.Read<int>("the top band's height"), bottom = call.Read<int>("the bottom band's height");
    // At least one row of pixels must stay free: on a screen 1136 high, 500 and 636 are refused.
    if (top < 0 || bottom < 0 || top + bottom >= Screen::Height()) throw PlaytestError("the bands leave no screen");
    Screen::SetUnsafeBands(top, bottom);
}

/// `service ads_show fail`, `service games late`, `service all ok`.
void Service(Call& call) {
    const auto name = call.Read<std::string>("a service call");
    const auto fault = EnumFromName<ServiceFault>(call.Read<std::string>("ok, fail, silent, late or overdue"));
    if (!fault) throw PlaytestError("expected ok, fail, silent, late or overdue");
    if (!ServiceFaults::Set(name, *fault)) throw PlaytestError("there is no such service call");
}

// A command has to read all of its words, as RunLine rejects a line with some left over.
const std::map<std::string, void (*)(Call&), std::less<>> kCommands{
    {"wait", [](Call& call) { call.driver.Wait(call.Read<int>("a number of frames")); }},
    {"settle", [](Call& call) { call.driver.Settle(); }},
    {"tap", [](Call& call) { call.driver.Tap(call.Rest("a name")); }},
    {"cell", [](Call& call) { call.driver.TapCell(call.Cell()); }},
    {"swap", Swap},
    {"drag", Drag},
    {"back", [](Call& call) { call.driver.Back(); }},
    {"background", [](Call& call) { call.driver.Background(); }},
    {"foreground", [](Call& call) { call.driver.Foreground(); }},
    {"resize", Resize},
    {"inset", SetInsets},
    {"clock", [](Call& call) { Clock::Jump(TimeSpan::FromSeconds(call.Read<int>("a number of seconds"))); }},
    {"service", Service},
    {"stage", StartStage},
    {"tutorial", [](Call& call) { call.driver.StartTutorial(call.Read<int>("a stage number")); }},
    {"moves", SetMovesLeft},
    {"move", Move},
    {"solve", Solve},
    {"shot", [](Call& call) { call.driver.Shot(call.Rest("a file")); }},
    {"dump", [](Call& call) { call.out << DumpState() << std::endl; }},
    {"expect", Expect},
};

void RunLine(Driver& driver, std::ostream& out, const std::string& line) {
    Call call(driver, out, line);
    if (call.AtEnd()) return;
    const auto command = kCommands.find(call.Read<std::string>("a command"));
    if (command == kCommands.end()) throw PlaytestError("there is no such command");
    command->second(call);
    // Found after the command has run, so its effect on the game has already taken place.
    if (!call.AtEnd()) throw PlaytestError("there are words left over");
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        // Without a # the position is npos, and min turns it into the line's end, where nothing is
        // erased. A # starts a comment even inside a name or a value.
        line.erase(std::min(line.find('#'), line.size()));
        // On a blank line npos + 1 wraps round to 0, so all of it goes. The carriage return is
        // there for scripts with Windows line ends.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        try {
            RunLine(driver, out, line);
        } catch (const std::exception& error) {
            // Exceptions of the standard library and the JSON library come through here too, so a
            // stage number too large for stoi is also reported with its line.
            throw PlaytestError(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
    if (script.bad()) throw PlaytestError("the script cannot be read");
}

}  // namespace marzipan
