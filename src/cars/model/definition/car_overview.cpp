/*
 * Keeps lists of light catalogue entries by class or category and loads a model's full definition
 * only when a caller asks for one. The builders fill the lists and the picture paths, sorting each
 * list by price, and the lookups then find models by place or by name. A place in a list is
 * therefore a rank by price, and it can shift when models are added or prices change.
 */
#include "cars/model/definition/car_overview.h"

#include <algorithm>
#include <iterator>

#include "base/log.h"
#include "base/random.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"

namespace cars {
namespace {

/// The place in class A of the tutorial's opponent, for a catalogue without tutorial cars.
constexpr int kFallbackTutorialIndex = 3;

int IndexOf(CarOverview::Models list, CarName carName)
{
    // The search compares names only, and the place it returns counts from 0.
    const auto found = std::ranges::find(list, carName, &CatalogueEntry::carName);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class Test>
std::vector<CatalogueEntry> Select(CarOverview::Models models, Test test)
{
    std::vector<CatalogueEntry> selected;
    std::ranges::copy_if(models, std::back_inserter(selected), test);
    return selected;
}

}  // namespace

CarOverview::Models CarOverview::GetCars(CarType type) const
{
    const auto* list = base::Find(cars, type);
    // The span views the stored vector without copying it, so it must not be kept across a builder
    // call that replaces that list.
    return list ? Models(*list) : Models();
}

const CarDefinition* CarOverview::GetCar(CarType type, int index) const
{
    // The tests run from the widest to the narrowest: the size of a list is read only once the
    // list is known to exist. Each failure logs its own message, and all of them end in the null
    // below.
    if (cars.empty()) {
        base::log::Error("<color=red>Eroare: </color>Nu exista msiani adaugate!");
    } else if (!cars.contains(type)) {
        base::log::Error("<color=red>Eroare: </color>{} nu exista in dictionar!", type);
    } else if (index < 0 || index >= std::ssize(cars.at(type))) {
        base::log::Error("<color=red>Eroare: </color>Masina cu indexul {} nu exista!", index);
    } else {
        return &LoadCarDefinition(GetCarName(type, index));
    }
    return nullptr;
}

const CarDefinition* CarOverview::GetCar(CarName carName, CarType type) const
{
    // Membership is tested on the entries alone, so a model outside the list is not loaded.
    return IndexOf(GetCars(type), carName) < 0 ? nullptr : &LoadCarDefinition(carName);
}

int CarOverview::GetCarIndex(CarType type, const CarDefinition& car) const
{
    return IndexOf(GetCars(type), car.carName);
}

const CarDefinition& CarOverview::GetRandomCar(CarType type) const
{
    const int index = base::RandomInt(0, static_cast<int>(GetCars(type).size()));
    return LoadCarDefinition(GetCarName(type, index));
}

const CarDefinition& CarOverview::GetTutorialRandomOpponent() const
{
    // Tutorial cars are preferred. Without them the opponent is the fourth entry of class A, so
    // that list needs at least four models or at() fails.
    if (!GetCars(CarType::Tutorial).empty()) return GetRandomCar(CarType::Tutorial);
    return LoadCarDefinition(GetCarName(CarType::Class_A, kFallbackTutorialIndex));
}

std::string CarOverview::GetCarSprite(CarName carName) const
{
    if (const std::string* path = base::Find(carsImage, carName)) return *path;
    base::log::Error(
        "<color=red>Eroare: </color>Pentru masina cu numele {} nu exista poza sau poza este "
        "gresita!",
        carName);
    return {};
}

void CarOverview::GetAndSortAllCarsCategory(Models models)
{
    for (const CarType type : base::EnumValues<CarType>()) {
        // Only the first of carTypes counts here, so tags do not place a model in a list. Every
        // type's list is replaced, even by an empty one, so GetAndSortCars and GetElectricCars
        // must run after this or their lists are lost.
        cars[type] = Sort(Select(
            models, [type](const CatalogueEntry& model) { return model.carTypes.at(0) == type; }));
    }
}

void CarOverview::GetAndSortCars(CarType type, Models models)
{
    cars[type] = Sort({models.begin(), models.end()});
}

void CarOverview::GetElectricCars(Models models)
{
    // Selection goes by engine type and not by class, so an electric model can stand both here and
    // in the list of its class.
    cars[CarType::Electric] = Sort(Select(models, [](const CatalogueEntry& model) {
        return model.engineType == CarComponentType::ElectricEngine;
    }));
}

void CarOverview::GetCarImages(Models models)
{
    for (const CatalogueEntry& model : models) {
        carsImage[model.carName] = CarPicturePath(model.carName);
    }
}

std::vector<CatalogueEntry> CarOverview::Sort(std::vector<CatalogueEntry> list)
{
    std::ranges::stable_sort(list, {}, &CatalogueEntry::coinsPrice);
    return list;
}

}  // namespace cars
