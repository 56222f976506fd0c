#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "core/model/profile.h"
#include "menu/model/jobs_data.h"

namespace cars {
enum class CarName : std::int32_t;
enum class CarType : std::int32_t;
struct BoughtCar;
struct BoughtCarEngines;
}  // namespace cars

namespace menu {
struct RateData;
}

namespace modes {
enum class SpecialEventsStatus : std::int32_t;
struct CareerData;
struct DailyBattleData;
struct LadderData;
struct RaceSeriesReward;
struct RaceSriesData;
struct SpecialEventsData;
}  // namespace modes

namespace core {

enum class CourierType : std::int32_t;
enum class FuellType : std::int32_t;
enum class Unit : std::int32_t;
struct Cars;
struct SavedGame;

/// Owns the player's state for the life of the game. Screens change its records in place and then
/// name what they changed to `Save`; no operation saves unless it says so. It shows nothing: what
/// the player is to see or hear it raises as events, which the one who keeps it tells.
class PlayerManager {
public:
    /// Becomes the current player if there is none yet, with a fresh game until `Load`.
    PlayerManager();
    ~PlayerManager();
    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;

    /// Null while none lives.
    static PlayerManager* Instance();
    /// For callers that cannot go on without one; throws while none lives.
    static PlayerManager& Required();

    /// Reads the local save and applies its settings. True if progress was lost to damage, which
    /// the player is to be told as soon as a toast can show.
    bool Load();

    Profile& GetProfile();
    Cars& GetCars();
    modes::RaceSriesData& GetRaceSriesData();
    modes::LadderData& GetLadderData();
    modes::CareerData& GetCareerData();
    modes::DailyBattleData& GetDailyBattle();
    modes::SpecialEventsData* GetSpecialEventsData();  ///< Null until an event is drawn.
    std::vector<menu::JobsDataPlayer>& GetJobsDataPlayers();
    menu::JobsDataPlayer& GetJobsDataPlayer(menu::JobsType type);
    menu::RateData& GetRateData();

    /// All the records at once, to send or replace as a cloud copy.
    SavedGame& GetSavedGame() { return *game; }

    Unit& GetUnit() { return GetProfile().settings.unit; }
    float& CoinsAmonut() { return GetProfile().coinsAmount; }
    float& BraskCoinsAmonut() { return GetProfile().braskCoinsAmount; }

    /// Writes these sections in one step: any of "Profile", "Cars", "Jobs", "RaceSeries", "Ladder",
    /// "Career", "DailyBattle", "SpecialEvents" and "Stake". Other keys are ignored; a failure is
    /// logged.
    void Save(std::initializer_list<std::string_view> keys);
    void SaveAll();
    void SaveRate();

    /// Applies the profile's quality, frame rate and language.
    void ApplySettings();
    /// Raised by `ApplySettings` for what the player's display is to follow.
    base::Event<const Settings&> settingsApplied;

    // Quests.

    /// Reports progress on a quest. True if that reached its goal, which `questReached` announces.
    bool UpdateJobs(menu::JobsType type, double progress = 1);
    bool UpdateJobs(menu::JobsType type, double progress, const menu::JobsData::Helper* data);
    /// Pays the reached level, starts the next and saves.
    void ClaimJobs(menu::JobsType type, int braskCoins, int points);
    bool CheckJobsToClaim();
    void CreateJobsSave();

    /// Raised when a quest begins to wait for its claim; the player is told with a toast.
    base::Event<> questReached;

    // Whether a promotion is due. Whoever shows one sets its flag below.

    bool CanShowFuellPopup() const;
    bool CanShowJoinDiscord() const;
    bool CanShowAdOffer() const;
    bool CanShowParkingPopup() const;
    bool CanShowCourierPopup() const;

    // Cars, fuel, parking and engines. The caller has checked that the player can pay.

    bool CheckExistingCarVIN(const std::string& carVIN);
    /// References to other owned cars do not survive this.
    void AdNewCar(cars::BoughtCar car, std::string carVIN, bool equipCar);
    /// Takes fuel from the equipped car and starts its refill clock unless that is running.
    void ReduceFuellAmount(int amount);
    /// `lots` is the new total and `price` is in Duzir Eridi.
    void AdParkingLots(int lots, float price, FuellType fuel, int tickets);
    /// These three are false, and change nothing, if no engine of the type is stored.
    bool SellEngine(float price, cars::CarComponentType type);
    bool RemoveReduceEngineQuantity(cars::CarComponentType type);
    bool InstallNewEngine(cars::BoughtCarEngines engine, cars::CarComponentType type);
    /// Also brings forward the orders that are on their way.
    void UpgradeCourier(CourierType type);

    // The records of the modes. Dates are UTC ticks.

    void NewRaceSeiresData(std::string finishDate, std::vector<modes::RaceSeriesReward> rewards);
    void ClaimRaceSeriesReward(int rewardNumber);
    void ReduceRaceSeriesTime(std::string newFinishDate);
    void SetSpecialEvent(const modes::SpecialEventsData& event);
    /// As `SetSpecialEvent`, and saves it.
    void SetSpecialEventsData(const modes::SpecialEventsData& event);
    /// Saves. An empty date, the status `None` and the opponent -1 leave their part as it is.
    void UpdateSpecialEventsData(std::string finishDate, modes::SpecialEventsStatus status,
                                 int currentOpponent);
    void AdDailyBatlleData(cars::CarName car, cars::CarType carType, std::string finishDate);
    void CalimedDailyReward();

    // State of this run of the game; none of it is saved.

    bool isVip = false;
    bool showFuellPopup = false;
    bool showJoinDiscord = false;
    bool showAdOffer = false;
    bool showParkingPopup = false;
    bool showCourierPopup = false;
    bool showAdAfterTutorial = false;
    bool chooseCarTutorial = false;  ///< The tutorial has reached the choice of a car.
    int rateLevel = 0;               ///< Times the rate prompt was offered.
    int countRace = 0;
    int countEnter = 0;  ///< Entries to the hub.
    int countLoseRace = 0;
    int countRaceForRate = 0;
    int countUpgradeEnter = 0;
    int countShowroomEnter = 0;
    std::string tutorialMap;
    menu::PlayTimeProgress playTime;

private:
    std::unique_ptr<SavedGame> game;
};

/// The player manager, which exists in every scene.
PlayerManager& Player();

}  // namespace core
