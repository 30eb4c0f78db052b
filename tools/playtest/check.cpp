/*
 * Validates stage files, either many at once with a JSON line for each fault, or a single one that
 * must be valid before it becomes a Stage.
 */
#include "playtest/check.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "core/data/stage_validation.h"
#include "platform/storage/files.h"
#include "playtest/driver.h"

namespace marzipan {
namespace {

// An unreadable file becomes a fault like any other, so both callers handle it without a case of
// its own.
std::vector<StageFault> FaultsOf(const std::optional<std::string>& text) {
    if (!text) return {{.problem = "cannot be read"}};
    return ValidateStageText(*text);
}

}  // namespace

bool CheckStageFiles(const std::vector<std::string>& files, std::ostream& out) {
    using Object = nlohmann::ordered_json;
    bool allValid = true;
    for (const std::string& file : files) {
        for (const StageFault& fault : FaultsOf(ReadFile(file))) {
            // A fault that belongs to no cell has null there, so every line carries the same four
            // keys.
            const Object line{{"file", file},
                              {"field", fault.field},
                              {"cell", fault.cell ? Object(*fault.cell) : Object()},
                              {"problem", fault.problem}};
            // The problem may quote bytes of a file that is not text.
            out << line.dump(-1, ' ', false, Object::error_handler_t::replace) << '\n';
            allValid = false;
        }
    }
    return allValid;
}

Stage ReadStageFile(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    const std::vector<StageFault> faults = FaultsOf(text);
    if (!faults.empty()) throw PlaytestError(file + ": " + faults.front().ToString());
    // The text is certainly present here: a missing one has already thrown as a fault.
    return FromJson<Stage>(*text);
}

}  // namespace marzipan
