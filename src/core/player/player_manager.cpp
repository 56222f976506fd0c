#include "core/player/player_manager.h"

#include "core/player/saved_game.h"
#include "engine/host/display.h"
#include "engine/render/quality.h"
#include "engine/storage/storage.h"
#include "services/localization/localization.h"

namespace core {

REGISTER_COMPONENT(PlayerManager);

PlayerManager::PlayerManager() : game(std::make_unique<SavedGame>()) {}

PlayerManager::~PlayerManager() = default;

void PlayerManager::OnRegistered()
{
    *game = SavedGame::Load(engine::LocalSave());
    ApplySettings();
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
