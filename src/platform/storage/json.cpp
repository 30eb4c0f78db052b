/*
 * Turns records into indented JSON text and back, keeping the nlohmann types behind untyped
 * pointers. The writer appends to one string, whose last character decides on commas and line
 * breaks. The reader parses once; a nested reader points at a node of the root's document and at
 * its parent reader, so both must outlive it. That chain of parents gives error messages their
 * path.
 */
#include "platform/storage/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace marzipan {
namespace {

using nlohmann::json;

const json& Node(const void* node) {
    return *static_cast<const json*>(node);
}

}  // namespace

std::string QuoteJson(std::string_view text) {
    // Invalid UTF-8 becomes the replacement character instead of an exception; other non-ASCII
    // text stays as it is.
    return json(text).dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

void JsonWriter::Write(double value) {
    // The library writes infinities and NaN as null, which `Member` later takes for an absent key.
    m_text += json(value).dump();
}

void JsonWriter::Write(const std::string& value) {
    m_text += QuoteJson(value);
}

void JsonWriter::Open(char bracket) {
    m_text += bracket;
    ++m_depth;
}

void JsonWriter::NextLine() {
    // Right after an opening bracket no comma is due. A string value ends in a quotation mark, so
    // a bracket inside it cannot mislead this test.
    if (m_text.back() != '{' && m_text.back() != '[') m_text += ',';
    m_text.append("\n").append(m_depth, '\t');
}

void JsonWriter::Close(char bracket) {
    --m_depth;
    // An empty list or record stays on one line, as [] or {}.
    if (m_text.back() != '{' && m_text.back() != '[') m_text.append("\n").append(m_depth, '\t');
    m_text += bracket;
}

JsonReader::JsonReader(std::string_view text, Fields fields) : m_fields(fields) {
    try {
        m_document = std::make_shared<json>(json::parse(text));
    } catch (const json::exception& error) {
        // The message begins with the library's own code in brackets.
        const std::string_view message = error.what();
        // Without a space, npos + 1 wraps to 0 and the whole message is kept.
        throw JsonError(std::string(message.substr(message.find(' ') + 1)));
    }
    m_node = m_document.get();
}

void JsonReader::Read(bool& value) const {
    if (!Node(m_node).is_boolean()) Fail("expected true or false");
    value = Node(m_node).get<bool>();
}

void JsonReader::Read(double& value) const {
    if (!Node(m_node).is_number()) Fail("expected a number");
    value = Node(m_node).get<double>();
}

void JsonReader::Read(std::string& value) const {
    if (!Node(m_node).is_string()) Fail("expected a text");
    value = Node(m_node).get<std::string>();
}

void JsonReader::Read(DateTime& value) const {
    std::string text;
    Read(text);
    const auto parsed = DateTime::Parse(text);
    if (!parsed) Fail("expected a date and time");
    value = *parsed;
}

std::optional<JsonReader> JsonReader::Member(std::string_view key) const {
    const json& object = Node(m_node);
    if (!object.is_object()) Fail("expected an object");
    const auto member = object.find(key);
    if (member != object.end() && !member->is_null()) return JsonReader(*this, &*member, key, 0);
    if (m_fields == Fields::Required) Fail(std::string(key) + " is missing");
    return std::nullopt;
}

JsonReader JsonReader::Element(std::size_t index) const {
    // Relies on the caller having run `Length` or `ExpectLength`, which prove that the node is an
    // array and give the bound for the index.
    return {*this, &Node(m_node)[index], {}, index};
}

std::size_t JsonReader::Length() const {
    if (!Node(m_node).is_array()) Fail("expected an array");
    return Node(m_node).size();
}

void JsonReader::ExpectLength(std::size_t length) const {
    if (Length() != length) Fail(fmt::format("has {} entries instead of {}", Length(), length));
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    const json& node = Node(m_node);
    if (!node.is_number_integer()) Fail("expected a whole number");
    // The parser stores numbers without a minus sign as unsigned and the others as signed, so one
    // limit is enough for each: in an 8-bit field, 200 fails against 127 and -200 against -128.
    const bool fits = node.is_number_unsigned() ? node.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                                : node.get<std::int64_t>() >= min;
    if (!fits) Fail("the number is out of range");
    return node.get<std::int64_t>();
}

int JsonReader::Enumerator(std::span<const EnumMember> members) const {
    const json& node = Node(m_node);
    if (!node.is_string() && !node.is_number_integer()) Fail("expected the name or number of a kind");
    for (const EnumMember& member : members) {
        // A name must match exactly, case included; a number passes if some member has that value.
        if (node.is_string() ? node.get_ref<const std::string&>() == member.name : node == member.value) {
            return member.value;
        }
    }
    Fail("unknown kind " + node.dump());
}

std::string JsonReader::Path() const {
    if (!m_parent) return {};
    const std::string parent = m_parent->Path();
    // An empty key marks an array element: key `items`, element 12 and key `kind` give
    // "items[12].kind".
    if (m_key.empty()) return fmt::format("{}[{}]", parent, m_index);
    return fmt::format("{}{}{}", parent, parent.empty() ? "" : ".", m_key);
}

void JsonReader::Fail(std::string_view problem) const {
    throw JsonError(m_parent ? fmt::format("{}: {}", Path(), problem) : std::string(problem));
}

}  // namespace marzipan
