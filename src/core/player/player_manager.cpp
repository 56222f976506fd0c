#include "core/player/player_manager.h"

#include <fmt/format.h>

#include <cerrno>

#include "base/text.h"
#include "core/audio/audio_manager.h"
#include "core/player/saved_game.h"
#include "core/popups/in_game_notification.h"
#include "engine/host/display.h"
#include "engine/render/quality.h"
#include "engine/storage/storage.h"
#include "engine/time/time.h"
#include "services/localization/localization.h"

namespace core {
namespace {

constexpr std::string_view kUnreadableSave = "Your old save could not be read. It is kept aside.";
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

}  // namespace

REGISTER_COMPONENT(PlayerManager);

PlayerManager::PlayerManager() : game(std::make_unique<SavedGame>()) {}

PlayerManager::~PlayerManager() = default;

void PlayerManager::OnRegistered()
{
    bool lostProgress = false;
    *game = SavedGame::Load(engine::LocalSave(), &lostProgress);
    ApplySettings();
    engine::Storage::Current().writeFailed.Add({this, &PlayerManager::OnWriteFailed});
    if (lostProgress) StartRoutine(Warn(std::string(kUnreadableSave)));
}

void PlayerManager::OnWriteFailed(std::error_code reason)
{
    // What the write held goes out with the next one that succeeds.
    const double now = engine::time::RealNow();
    if (now < nextWriteWarning) return;
    nextWriteWarning = now + kWriteWarningInterval;
    StartRoutine(Warn(fmt::format("Progress could not be saved: {}.", WriteProblem(reason))));
}

engine::Routine PlayerManager::Warn(std::string message)
{
    co_await engine::Until(&ToastCanShow);
    Audio().PlaySFX(SFXType::Error);
    ShowToast(message);
}

void PlayerManager::Save(std::initializer_list<std::string_view> keys)
{
    game->Store(keys, engine::LocalSave());
}

void PlayerManager::SaveAll()
{
    game->Store(SavedGame::kPlayerSections, engine::LocalSave());
}

void PlayerManager::SaveRate()
{
    engine::LocalSave().Write(SavedGame::kRateSection, *game->SectionJson(SavedGame::kRateSection));
}

void PlayerManager::ApplySettings()
{
    const Settings& settings = game->profile.settings;
    engine::SetQuality({.level = static_cast<engine::QualityLevel>(settings.quality),
                        .halfResolution = settings.quality == QualityType::VeryLow,
                        .sharpFiltering = settings.quality >= QualityType::Medium});
    engine::display::SetFrameCap(settings.fps30 ? 30 : 60);
    services::SetLanguage(base::EnumName(settings.language));
}

Profile& PlayerManager::GetProfile()
{
    return game->profile;
}

Cars& PlayerManager::GetCars()
{
    return game->cars;
}

modes::RaceSriesData& PlayerManager::GetRaceSriesData()
{
    return game->raceSriesData;
}

modes::LadderData& PlayerManager::GetLadderData()
{
    return game->ladderData;
}

modes::CareerData& PlayerManager::GetCareerData()
{
    return game->careerData;
}

modes::DailyBattleData& PlayerManager::GetDailyBattle()
{
    return game->dailyBattle;
}

modes::SpecialEventsData* PlayerManager::GetSpecialEventsData()
{
    return game->specialEvents ? &*game->specialEvents : nullptr;
}

std::vector<menu::JobsDataPlayer>& PlayerManager::GetJobsDataPlayers()
{
    return game->jobsDatas;
}

menu::JobsDataPlayer& PlayerManager::GetJobsDataPlayer(menu::JobsType type)
{
    return game->jobsDatas.at(base::Index(type));
}

menu::RateData& PlayerManager::GetRateData()
{
    return game->rateData;
}

PlayerManager& Player()
{
    return PlayerManager::Required();
}

}  // namespace core
