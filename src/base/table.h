#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/enum_names.h"
#include "base/record.h"
#include "base/text.h"

namespace base {

/// One row of a table. A cell that is missing or of the wrong kind throws ContentError with the
/// file, row and column.
class TableRow {
public:
    struct Header {
        std::string file;
        std::vector<std::string> columns;
    };

    TableRow(std::shared_ptr<const Header> header, int line, std::vector<std::string> cells);

    const std::string& Text(std::string_view column) const;
    /// Whether the table has the column and this row's cell is filled.
    bool Has(std::string_view column) const;

    /// A number, text, named enumeration, Color (hex), bool (yes or no), or a std::vector of one
    /// of these, whose elements are separated by "|".
    template <class T>
    T Get(std::string_view column) const
    {
        return Parse<T>(column, Text(column));
    }

    template <class T>
    T GetOr(std::string_view column, T fallback) const
    {
        return Has(column) ? Get<T>(column) : fallback;
    }

    template <class T>
    T GetInRange(std::string_view column, T min, T max) const
    {
        const T value = Get<T>(column);
        if (value < min || value > max) Fail(column, fmt::format("is outside {} to {}", min, max));
        return value;
    }

    /// Fills each field from the column of its name; an empty cell leaves the default.
    template <Record T>
    T As() const
    {
        T record{};
        ForEachField(record, [this]<class Field>(std::string_view column, Field& field) {
            if (!Text(column).empty()) field = Get<Field>(column);
        });
        return record;
    }

    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

private:
    template <class T>
    T Parse(std::string_view column, std::string_view cell) const
    {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(cell);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (cell == "yes" || cell == "no") return cell == "yes";
        } else if constexpr (std::is_same_v<T, Color>) {
            if (const auto color = Color::FromHex(cell)) return *color;
        } else if constexpr (NamedEnum<T>) {
            if (const auto value = EnumFromName<T>(cell)) return *value;
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(NamedEnum<T>, "include the header that lists the enumeration's names");
        } else if constexpr (std::is_arithmetic_v<T>) {
            const auto number = ParseNumber<T>(cell);
            if (number && std::isfinite(*number)) return *number;
        } else {
            T list;
            for (const std::string& element : Split(cell, '|')) {
                list.push_back(Parse<typename T::value_type>(column, Trim(element)));
            }
            return list;
        }
        Fail(column, fmt::format("\"{}\" is not a valid value", cell));
    }

    std::shared_ptr<const Header> header;
    int line;
    std::vector<std::string> cells;
};

using Table = std::vector<TableRow>;

/// Reads comma-separated text whose first row names the columns. Empty lines and those that start
/// with "#" are skipped, blanks around a cell are dropped, and a cell may be in double quotes.
Table ParseTable(std::string_view text, std::string file);

/// The table at a content path such as "data/cars/cars.csv".
Table LoadTable(std::string_view path);

}  // namespace base
