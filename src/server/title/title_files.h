/*
 * Reads a whole file as text, a table or a typed value; both parsers take their input from the
 * plain reader, so a missing file fails alike in each.
 */
#pragma once

#include <filesystem>
#include <string>

#include "base/content.h"
#include "base/json.h"
#include "base/table.h"

/// Reads the server's editable files. Whatever is missing or wrong throws base::ContentError.
namespace server::files {

inline std::string Text(const std::filesystem::path& file)
{
    auto text = base::ReadFile(file);
    if (!text) throw base::ContentError("missing file: " + file.string());
    return std::move(*text);
}

inline base::Table Table(const std::filesystem::path& file)
{
    return base::ParseTable(Text(file), file.string());
}

template <class T>
T Json(const std::filesystem::path& file)
{
    auto value = base::FromJson<T>(Text(file));
    // FromJson sees only the text, so the path is added here.
    if (!value) throw base::ContentError(file.string() + ": " + value.Error());
    return std::move(*value);
}

}  // namespace server::files
