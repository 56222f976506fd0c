#include "bench.h"
#include "cars/model/owned/prepared_car.h"
#include "core/player/saved_game.h"
#include "engine/storage/save_file.h"
#include "support/temporary_folder.h"

namespace {

constexpr int kCarCount = 50;
constexpr int kRepeats = 21;

core::SavedGame FullGarage()
{
    const cars::UpgradeLevel everything{
        .stages = cars::kMostStages, .system = cars::CarComponentType::Turbo, .nitro = true};
    const auto design =
        cars::CarDesign::Painted("#FF4A1C", "#FF0000", "#202020", "#000000", "#FFFFFF");

    core::SavedGame game;
    game.profile.tutorialComplete = true;
    for (int i = 0; i < kCarCount; ++i) {
        const auto model = static_cast<cars::CarName>(3 * i);
        game.cars.cars.emplace(fmt::format("VIN{:014}", i),
                               cars::PrepareCar(model, everything, design));
    }
    return game;
}

void TimeSaveAndLoad()
{
    const core::SavedGame game = FullGarage();
    const support::TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "save.json";
    engine::SaveFile file(path, engine::Flush::Skip);

    std::vector<double> saves;
    std::vector<double> loads;
    int carsLoaded = 0;
    for (int i = 0; i < kRepeats; ++i) {
        saves.push_back(bench::Milliseconds([&] { game.Store(game.kPlayerSections, file); }));
        loads.push_back(bench::Milliseconds([&] {
            engine::SaveFile reopened(path);
            carsLoaded = core::SavedGame::Load(reopened).cars.Count();
        }));
    }
    bench::Report("cars", carsLoaded, "cars");
    bench::Report("file_size", static_cast<double>(std::filesystem::file_size(path)) / 1024, "KiB");
    bench::Report("save_ms", bench::Percentile(saves, 0.5), "ms");
    bench::Report("load_ms", bench::Percentile(loads, 0.5), "ms");
}

const bench::Registration registration("save", "Saves and loads a garage of 50 fully upgraded cars",
                                       TimeSaveAndLoad);

}  // namespace
