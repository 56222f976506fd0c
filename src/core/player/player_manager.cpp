/*
 * Owns the saved game and gives the rest of the program access to it, through a pointer to the
 * current manager. The accessors return references or pointers into that one object, so edits take
 * effect in memory at once and reach storage only through the save methods. Loading replaces the
 * contents and then applies the settings.
 */
#include "core/player/player_manager.h"

#include <stdexcept>

#include "base/enum_names.h"

#include "core/player/saved_game.h"
#include "engine/storage/storage.h"
#include "services/localization/localization.h"

namespace core {
namespace {

PlayerManager* current = nullptr;

}  // namespace

PlayerManager::PlayerManager() : game(std::make_unique<SavedGame>())
{
    // A second manager built while one is current does not take over, and its destructor leaves
    // the pointer alone.
    if (!current) current = this;
}

PlayerManager::~PlayerManager()
{
    if (current == this) current = nullptr;
}

PlayerManager* PlayerManager::Instance()
{
    return current;
}

PlayerManager& PlayerManager::Required()
{
    if (!current) throw std::logic_error("there is no player");
    return *current;
}

bool PlayerManager::Load()
{
    // The load below assigns into the existing object, so a reference to the profile stays valid
    // and shows the loaded values.
    bool lostProgress = false;
    *game = SavedGame::Load(engine::LocalSave(), &lostProgress);
    ApplySettings();
    return lostProgress;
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
    // Listeners run before the language changes.
    settingsApplied(settings);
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
    // `at` throws std::out_of_range if the list has no entry at the type's index, as when it is
    // empty.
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
