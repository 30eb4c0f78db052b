/*
 * Holds the settings as one JSON tree that is read on first use, replaced by `Load` and patched by
 * the overrides. The getters look a key up through `Find` and return copies, so their results
 * outlast any later change to the tree.
 */
#include "platform/system/settings.h"

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"
#include "platform/storage/resources.h"
#include "platform/system/parse.h"

namespace marzipan::Settings {
namespace {

using nlohmann::json;

std::optional<json> loaded;

json ParseObject(std::string_view text, const std::string& origin) {
    // Without exceptions a syntax error gives a discarded value, which is no object either, so one
    // check covers both cases.
    json object = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) throw std::runtime_error(origin + " is not a JSON object");
    return object;
}

json ParseFile(const std::string& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read the settings file " + file);
    return ParseObject(*text, "the settings file " + file);
}

json& All() {
    if (!loaded) loaded.emplace(ParseFile(Resources::PathOf("settings.json")));
    return *loaded;
}

const json& Find(std::string_view key) {
    // Static because a reference to it is returned. Null passes none of the getters' type checks
    // and has no elements to loop over.
    static const json kAbsent;
    const json* node = &All();
    for (std::string_view name : Split(key, '.')) {
        // On a value that is not an object `find` gives the end, so "a.b" is absent when "a" is a
        // number.
        const auto member = node->find(name);
        if (member == node->end()) return kAbsent;
        node = &*member;
    }
    return *node;
}

}  // namespace

std::string String(std::string_view key, std::string_view fallback) {
    const json& value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int Int(std::string_view key, int fallback) {
    const json& value = Find(key);
    // A number written with a fraction, such as 2.0, is no integer here and gives the fallback.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

double Number(std::string_view key, double fallback) {
    const json& value = Find(key);
    return value.is_number() ? value.get<double>() : fallback;
}

bool Bool(std::string_view key, bool fallback) {
    const json& value = Find(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

std::vector<std::string> Strings(std::string_view key) {
    std::vector<std::string> strings;
    for (const json& element : Find(key)) {
        if (element.is_string()) strings.push_back(element.get<std::string>());
    }
    return strings;
}

void Load(const std::string& file) {
    // The file is parsed before the old tree is replaced, so a failure leaves the settings as they
    // were.
    loaded.emplace(ParseFile(file));
}

void Override(const std::string& file) {
    // A merge patch descends into nested objects, replaces arrays whole and removes a key whose
    // new value is null.
    All().merge_patch(ParseFile(file));
}

void OverrideWithText(std::string_view text) {
    All().merge_patch(ParseObject(text, "the settings text"));
}

void Reset() {
    loaded.reset();
}

}  // namespace marzipan::Settings
