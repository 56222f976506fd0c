#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/record.h"
#include "base/text.h"

namespace server {

/// A statement with the placeholders $1, $2 and so on. Only a literal converts to it, so no input
/// can ever become part of one.
struct Statement {
    consteval Statement(const char* text) : text(text) {}

    const char* text;
};

/// Thrown for a text that one of the databases would cut short.
class UnstorableText : public std::runtime_error {
public:
    UnstorableText() : runtime_error("A text holds a character that cannot be stored") {}
};

/// A value for a placeholder. Flags are stored as 0 or 1, enumerations by name, times as ticks.
struct SqlArgument {
    SqlArgument(std::int64_t number) : number(number) {}
    SqlArgument(base::DateTime time) : number(time.Ticks()) {}
    SqlArgument(std::string_view text) : text(text), isText(true) {}
    template <base::NamedEnum E>
    SqlArgument(E value) : SqlArgument(base::EnumName(value))
    {
    }
    template <class T>
    SqlArgument(const std::optional<T>& value)
        : SqlArgument(value ? SqlArgument(*value) : SqlArgument(T{}))
    {
        isNull = !value;
    }

    std::int64_t number = 0;
    std::string_view text;
    bool isText = false;
    bool isNull = false;
};

/// Runs statements inside one transaction. A result's row is a plain value, or a record whose
/// fields take the columns in order; NULL leaves a field at its default.
class Sql {
public:
    virtual ~Sql() = default;

    /// Returns how many rows changed.
    template <class... Args>
    int Run(Statement statement, const Args&... args)
    {
        return Execute(statement, {SqlArgument(args)...}, 0, {});
    }

    template <class Row, class... Args>
    std::vector<Row> All(Statement statement, const Args&... args)
    {
        std::vector<Row> rows;
        Execute(statement, {SqlArgument(args)...}, ColumnsOf<Row>(), [&rows](Cells cells) {
            Row row{};
            Read(cells, row);
            rows.push_back(std::move(row));
        });
        return rows;
    }

    template <class Row, class... Args>
    std::optional<Row> First(Statement statement, const Args&... args)
    {
        auto rows = All<Row>(statement, args...);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    /// The one number that a count or sum gives.
    template <class... Args>
    int Count(Statement statement, const Args&... args)
    {
        return First<int>(statement, args...).value_or(0);
    }

protected:
    /// A row's values as text; null for NULL. The reader may move from them.
    using Cells = std::span<std::string* const>;

    virtual int Execute(Statement statement, std::initializer_list<SqlArgument> arguments,
                        std::size_t columns, const std::function<void(Cells)>& onRow) = 0;

private:
    template <class Row>
    static std::size_t ColumnsOf()
    {
        if constexpr (base::Record<Row>) {
            Row row{};
            std::size_t count = 0;
            base::ForEachField(
                row, [&]<class Field>(std::string_view, Field&) { count += ColumnsOf<Field>(); });
            return count;
        }
        return 1;
    }

    template <class T>
    static void Read(Cells& cells, T& value)
    {
        if constexpr (base::Record<T>) {
            base::ForEachField(value, [&](std::string_view, auto& field) { Read(cells, field); });
        } else {
            if (cells.front()) Parse(*cells.front(), value);
            cells = cells.subspan(1);
        }
    }

    template <class T>
    static void Parse(std::string& text, T& value)
    {
        if constexpr (std::same_as<T, std::string>) {
            value = std::move(text);
        } else if constexpr (base::NamedEnum<T>) {
            value = base::EnumFromName<T>(text).value();
        } else if constexpr (requires { value.has_value(); }) {
            Parse(text, value.emplace());
        } else {
            value = static_cast<T>(base::ParseNumber<std::int64_t>(text).value());
        }
    }
};

}  // namespace server
