#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// The developer log, on standard error. An error is a defect: it fails tests and playtests. What
/// can happen to a sound program (a full disk, no network) is a warning.
namespace base::log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Lines below this level are not printed; Info at first.
void SetLevel(Level level);
/// From now on lines also go to a file of bounded size, if it can be written.
void AlsoWriteTo(const std::filesystem::path& file);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the lines of a level and above while it lives.
class Capture {
public:
    explicit Capture(Level level = Level::Error);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// The lines since the last call.
    std::vector<std::string> Take();

private:
    friend void Write(Level level, std::string_view message);

    Level level;
    std::vector<std::string> lines;
};

}  // namespace base::log
