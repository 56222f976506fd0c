#include "core/boot/player_keeper.h"

#include <fmt/format.h>

#include <cerrno>

#include "base/text.h"
#include "core/audio/audio_manager.h"
#include "core/model/player_settings.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "engine/host/display.h"
#include "engine/render/quality.h"
#include "engine/storage/storage.h"
#include "engine/time/time.h"

namespace core {
namespace {

constexpr std::string_view kUnreadableSave = "Your old save could not be read. It is kept aside.";
constexpr std::string_view kQuestReached = "You've unlocked a new achievements!";
/// However often the save fails, the player is told no more often than this (s).
constexpr double kWriteWarningInterval = 60;

/// Why a write failed, in the player's words.
std::string WriteProblem(std::error_code reason)
{
    static constexpr std::pair<int, std::string_view> kProblems[] = {
        {ENOSPC, "the disk is full"},       {EDQUOT, "the disk is full"},
        {EROFS, "the folder is read-only"}, {EACCES, "the folder is read-only"},
        {EPERM, "the folder is read-only"},
    };
    const std::error_condition condition = reason.default_error_condition();
    for (const auto& [code, problem] : kProblems) {
        if (condition == std::error_condition(code, std::generic_category())) {
            return std::string(problem);
        }
    }
    const std::string problem = reason.message();
    return base::ToLower(problem.substr(0, 1)) + problem.substr(1);
}

void ApplyDisplay(const Settings& settings)
{
    engine::SetQuality({.level = static_cast<engine::QualityLevel>(settings.quality),
                        .halfResolution = settings.quality == QualityType::VeryLow,
                        .sharpFiltering = settings.quality >= QualityType::Medium});
    engine::display::SetFrameCap(settings.fps30 ? 30 : 60);
}

}  // namespace

REGISTER_COMPONENT(PlayerKeeper);

PlayerKeeper::PlayerKeeper() = default;

PlayerKeeper::~PlayerKeeper() = default;

void PlayerKeeper::OnRegistered()
{
    player = std::make_unique<PlayerManager>();
    player->settingsApplied.Add({this, &ApplyDisplay});
    player->questReached.Add({this, [] { ShowToast(kQuestReached); }});
    const bool lostProgress = player->Load();
    engine::Storage::Current().writeFailed.Add({this, &PlayerKeeper::OnWriteFailed});
    if (lostProgress) StartRoutine(Warn(std::string(kUnreadableSave)));
}

void PlayerKeeper::OnWriteFailed(std::error_code reason)
{
    // What the write held goes out with the next one that succeeds.
    const double now = engine::time::RealNow();
    if (now < nextWriteWarning) return;
    nextWriteWarning = now + kWriteWarningInterval;
    StartRoutine(Warn(fmt::format("Progress could not be saved: {}.", WriteProblem(reason))));
}

engine::Routine PlayerKeeper::Warn(std::string message)
{
    co_await engine::Until(&ToastCanShow);
    Audio().PlaySFX(SFXType::Error);
    ShowToast(message);
}

}  // namespace core
