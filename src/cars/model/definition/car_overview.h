#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "cars/model/types/car_component_type.h"
#include "cars/model/types/car_name.h"
#include "cars/model/types/car_type.h"

namespace cars {

struct CarDefinition;

/// What the catalogue knows of a model without loading its definition.
struct CatalogueEntry {
    CarName carName{};
    int coinsPrice = 0;
    std::vector<CarType> carTypes;  ///< The class, then tags.
    CarComponentType engineType{};
};

/// The catalogue of models: for each class or category a list, cheapest first.
struct CarOverview {
    using Models = std::span<const CatalogueEntry>;

    base::OrderedMap<CarType, std::vector<CatalogueEntry>> cars;
    base::OrderedMap<CarName, std::string> carsImage;  ///< Resource paths.

    /// Empty when there is no such list.
    Models GetCars(CarType type) const;
    /// Logs an error and returns null when there is no such place.
    const CarDefinition* GetCar(CarType type, int index) const;
    /// Null when the model is not in that list.
    const CarDefinition* GetCar(CarName carName, CarType type) const;
    /// -1 when the model is not in that list.
    int GetCarIndex(CarType type, const CarDefinition& car) const;
    CarName GetCarName(CarType type, int index) const { return cars.at(type).at(index).carName; }
    /// The list must not be empty.
    const CarDefinition& GetRandomCar(CarType type) const;
    const CarDefinition& GetTutorialRandomOpponent() const;
    /// Logs an error and returns an empty path when the model has no picture.
    std::string GetCarSprite(CarName carName) const;

    // The builders, with which the forge fills the catalogue from all models.
    /// Makes every type's list of the models that have it as their class.
    void GetAndSortAllCarsCategory(Models models);
    /// Makes one type's list of all the given models.
    void GetAndSortCars(CarType type, Models models);
    void GetElectricCars(Models models);
    void GetCarImages(Models models);
    /// Cheapest first; models of one price keep their order.
    static std::vector<CatalogueEntry> Sort(std::vector<CatalogueEntry> list);
};

}  // namespace cars
