/*
 * Sends each message, under one mutex, to a process-wide logger and to the captures registered at
 * that moment. The logger starts with standard error and may gain a file. Captures enlist
 * themselves when constructed and leave when destroyed, and their lines are guarded by the same
 * mutex.
 */
#include "base/log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace base::log {
namespace {

constexpr auto kPattern = "%Y-%m-%d %T.%e %^%l%$ %v";
constexpr std::size_t kMaxFileBytes = 1 << 20;

struct Log {
    Log()
    {
        logger.set_pattern(kPattern);
        logger.flush_on(spdlog::level::info);
    }

    std::mutex mutex;
    // The `_st` sinks do no locking of their own, so `mutex` must be held while logging.
    spdlog::logger logger{"holeshot", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<Capture*> captures;
};

Log& TheLog()
{
    static Log log;
    return log;
}

spdlog::level::level_enum Convert(Level level)
{
    // Indexed by `Level`, so the order must match that enumeration.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                 spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view message)
{
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().logger.log(Convert(level), message);
    for (Capture* capture : TheLog().captures) {
        // Independent of `SetLevel`: a capture also gets lines that are not printed.
        if (level >= capture->level) capture->lines.emplace_back(message);
    }
}

void SetLevel(Level level)
{
    TheLog().logger.set_level(Convert(level));
}

void AlsoWriteTo(const std::filesystem::path& file)
{
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, 1);
        // The logger's own `set_pattern` reached only the sinks it had then.
        sink->set_pattern(kPattern);
        // The lock ends with the try block, so `Warning` in the handler can take the mutex again
        // through `Write`.
        const std::scoped_lock lock(TheLog().mutex);
        TheLog().logger.sinks().push_back(std::move(sink));
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file: {}", error.what());
    }
}

Capture::Capture(Level level) : level(level)
{
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().captures.push_back(this);
}

Capture::~Capture()
{
    const std::scoped_lock lock(TheLog().mutex);
    std::erase(TheLog().captures, this);
}

std::vector<std::string> Capture::Take()
{
    const std::scoped_lock lock(TheLog().mutex);
    return std::exchange(lines, {});
}

}  // namespace base::log
