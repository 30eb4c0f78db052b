#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/parse.h"

namespace marzipan {

/// Where a table broke off. Both numbers count from 0.
struct TableError {
    std::size_t row = 0, column = 0;
    std::string problem;
    std::string line;
};

/// Takes the columns of one line, from the left. Throws std::runtime_error for one that is missing or no number.
class ColumnReader {
public:
    explicit ColumnReader(std::string_view line) : m_columns(Split(line, '|')) {}

    std::size_t ColumnsRead() const { return m_read; }

    void Read(std::string& text) {
        text = Next();
        ++m_read;
    }

    void Read(int& number) {
        const auto parsed = ParseNumber<int>(Next());
        if (!parsed) throw std::runtime_error("expected a whole number");
        number = *parsed;
        ++m_read;
    }

    template <class T, std::size_t N>
    void Read(std::array<T, N>& columns) {
        for (T& column : columns) Read(column);
    }

private:
    std::string_view Next() const {
        if (m_read == m_columns.size()) throw std::runtime_error("the column is missing");
        return m_columns[m_read];
    }

    std::vector<std::string_view> m_columns;
    std::size_t m_read = 0;
};

/// Appends a row for each line up to the first empty one. A bad line ends the table; the rows before it stay.
template <class Row>
std::optional<TableError> ReadTable(std::string_view text, std::vector<Row>& rows) {
    for (std::size_t number = 0; std::string_view line : Split(text, '\n')) {
        if (line.empty()) break;
        ColumnReader reader(line);
        try {
            Row row;
            row.VisitColumns([&](auto&... columns) { (reader.Read(columns), ...); });
            rows.push_back(std::move(row));
        } catch (const std::runtime_error& error) {
            return TableError{number, reader.ColumnsRead(), error.what(), std::string(line)};
        }
        ++number;
    }
    return std::nullopt;
}

}  // namespace marzipan
