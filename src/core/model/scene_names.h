/*
 * Keeps the scene names in one place and picks a race map at random from a short list of them. The
 * strings are identifiers, so case, spaces and underscores have to match the scenes exactly.
 */
#pragma once

#include <array>
#include <string_view>

namespace core {

/// The names that scenes are loaded by.
struct SceneNames {
    static constexpr std::string_view BOOT_SCENE = "Boot";
    static constexpr std::string_view MAIN_SCENE = "Garage";
    static constexpr std::string_view CHANGE_CAR = "ChangeCar";
    static constexpr std::string_view UPGRADE_CAR = "UpgradeCar";
    static constexpr std::string_view SHOWROOM = "GarageShowroom";
    static constexpr std::string_view CITY_NIGHT = "scene_NIGHTCity1";
    static constexpr std::string_view INDUSTRIAL = "scene_night 1_ind";
    static constexpr std::string_view DRAG_RACE_MAP = "DragRaceMap";
    static constexpr std::string_view CITY_NIGHT_2 = "scene_night";
    static constexpr std::string_view MULTIPLE_GARAGE = "MultipleGarage";
    static constexpr std::string_view DESERT_SCENE = "Desert";
    static constexpr std::string_view AIRPORT_SCENE = "airport_A";
    static constexpr std::string_view PORT_SCENE = "Port";

    // Only names listed here can be drawn; INDUSTRIAL, CITY_NIGHT_2 and DRAG_RACE_MAP are left
    // out. The array takes its length from the list.
    static constexpr std::array kRaceMaps = {CITY_NIGHT, DESERT_SCENE, AIRPORT_SCENE, PORT_SCENE};

    /// One of the four race maps, each as likely as the others.
    static std::string_view GetRandomMap();
};

}  // namespace core
