#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/clock.h"
#include "platform/system/named_enum.h"

/// Lists, inside a record, the fields that are stored, in file order. The list serves reading and writing:
///
///     struct Goal {
///         Kind kind = Kind::Red;
///         int count = 0;
///         MZ_JSON_FIELDS(kind, count)
///     };
///
/// A field is a bool, a number, a string, a DateTime, a named enumeration, a record, or a vector, array or optional
/// of these. An empty optional or string is not written, nor is a field for which the record's
/// `bool Omits(std::string_view field) const` is true.
#define MZ_JSON_FIELDS(...)                                       \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
    void VisitFields(auto&& visit) {                              \
        visit(__VA_ARGS__);                                       \
    }                                                             \
    void VisitFields(auto&& visit) const {                        \
        visit(__VA_ARGS__);                                       \
    }

namespace marzipan {

/// The text is no JSON, or not that of the record. The message names the field: "items[12]: ...".
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class T>
concept JsonRecord = requires { T::kFieldNames; };

template <JsonRecord T>
const std::vector<std::string_view>& FieldNamesOf() {
    static const auto names = SplitNames(T::kFieldNames);
    return names;
}

/// Writes every member and element on a line of its own, indented by tabs, with no space around the colon.
class JsonWriter {
public:
    std::string Take() { return std::move(m_text); }

    void Write(bool value) { m_text += value ? "true" : "false"; }
    void Write(std::integral auto value) { m_text += std::to_string(value); }
    void Write(double value);
    void Write(const std::string& value);
    void Write(DateTime value) { Write(value.ToString()); }

    void Write(NamedEnum auto value) {
        const std::string name(NameOf(value));
        name.empty() ? Write(static_cast<int>(value)) : Write(name);
    }

    template <class T>
    void Write(const std::optional<T>& value) {
        value ? Write(*value) : void(m_text += "null");
    }

    template <class List>
        requires requires(List list) { list.begin(); }
    void Write(const List& list) {
        Open('[');
        for (const typename List::value_type& element : list) {
            NextLine();
            Write(element);
        }
        Close(']');
    }

    template <JsonRecord T>
    void Write(const T& record) {
        Open('{');
        auto name = FieldNamesOf<T>().begin();
        record.VisitFields([&](const auto&... fields) { (WriteField(record, *name++, fields), ...); });
        Close('}');
    }

private:
    template <class T, class Field>
    void WriteField(const T& record, std::string_view name, const Field& field) {
        if constexpr (requires { record.Omits(name); }) {
            if (record.Omits(name)) return;
        }
        if constexpr (requires { field.has_value(); }) {
            if (!field) return;
        }
        if constexpr (std::same_as<Field, std::string>) {
            if (field.empty()) return;
        }
        NextLine();
        m_text.append("\"").append(name).append("\":");
        Write(field);
    }

    void Open(char bracket);
    void NextLine();
    void Close(char bracket);

    std::string m_text;
    std::size_t m_depth = 0;
};

/// A place in a parsed text. A key that is absent or null leaves its field as it was; unknown keys are ignored.
class JsonReader {
public:
    /// With `Required`, a key that is absent or null is an error instead.
    enum class Fields { Optional, Required };

    explicit JsonReader(std::string_view text, Fields fields = Fields::Optional);

    void Read(bool& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(DateTime& value) const;

    template <std::signed_integral T>
    void Read(T& value) const {
        value = static_cast<T>(Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

    template <NamedEnum E>
    void Read(E& value) const {
        value = static_cast<E>(Enumerator(DescribeEnum(value)));
    }

    template <class T>
    void Read(std::optional<T>& value) const {
        Read(value.emplace());
    }

    template <class T>
    void Read(std::vector<T>& list) const {
        list.clear();
        for (std::size_t i = 0, length = Length(); i < length; ++i) {
            T element{};
            Element(i).Read(element);
            list.push_back(std::move(element));
        }
    }

    template <class T, std::size_t N>
    void Read(std::array<T, N>& list) const {
        ExpectLength(N);
        for (std::size_t i = 0; i < N; ++i) Element(i).Read(list[i]);
    }

    template <JsonRecord T>
    void Read(T& record) const {
        auto name = FieldNamesOf<T>().begin();
        record.VisitFields([&](auto&... fields) { (ReadField(*name++, fields), ...); });
    }

private:
    JsonReader(const JsonReader& parent, const void* node, std::string_view key, std::size_t index)
        : m_node(node), m_parent(&parent), m_key(key), m_index(index), m_fields(parent.m_fields) {}

    void ReadField(std::string_view name, auto& field) const {
        if (const auto member = Member(name)) member->Read(field);
    }

    std::optional<JsonReader> Member(std::string_view key) const;
    JsonReader Element(std::size_t index) const;
    std::size_t Length() const;
    void ExpectLength(std::size_t length) const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    int Enumerator(std::span<const EnumMember> members) const;
    std::string Path() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    // The parser's types stay out of this header, because they take seconds to compile.
    std::shared_ptr<const void> m_document;  // held by the root alone
    const void* m_node = nullptr;
    const JsonReader* m_parent = nullptr;
    std::string_view m_key;  // empty for an element of an array
    std::size_t m_index = 0;
    Fields m_fields;
};

template <class T>
std::string ToJson(const T& record) {
    JsonWriter writer;
    writer.Write(record);
    return writer.Take();
}

/// Throws JsonError.
template <class T>
T FromJson(std::string_view text) {
    T record{};
    JsonReader(text).Read(record);
    return record;
}

/// `text` as a JSON string, quotation marks included.
std::string QuoteJson(std::string_view text);

}  // namespace marzipan
