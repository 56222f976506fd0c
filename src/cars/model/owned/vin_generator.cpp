/*
 * Assembles a 17-character number from three random parts: 3 characters for the maker, 6 for the
 * vehicle and 8 for year, plant and serial number. The ninth character is at first only a filler
 * digit. MakeValid has to run last, since it computes the check digit from the other characters
 * and writes it over the filler.
 */
#include "cars/model/owned/vin_generator.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "base/random.h"
#include "base/text.h"

namespace cars {
namespace {

/// A VIN has no I, O or Q, and a year code no U, Z or 0 either.
constexpr std::string_view kVinCharacters = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789";
// Both halves are cut at the '0', so the letters must stay ahead of the digits in the full set.
constexpr std::string_view kAlphaCharacters = kVinCharacters.substr(0, kVinCharacters.find('0'));
constexpr std::string_view kNumericCharacters = kVinCharacters.substr(kVinCharacters.find('0'));
// Thirty characters, so a year code repeats after 30 years.
constexpr std::string_view kYearCharacters = "ABCDEFGHJKLMNPRSTVWXY123456789";

// One weight for each position. The check digit's own weight is 0, so whatever fills its place
// does not affect the sum.
constexpr std::array kMultipliers{8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::size_t kCheckDigitIndex = 8;
// Indexed by a remainder of division by 11; a remainder of 10 is written as X.
constexpr std::string_view kCheckDigits = "0123456789X";
constexpr char kPlantCode = 'A';
constexpr int kSerialNumbers = 1'000'000;

struct Manufacturer {
    std::string_view make;
    std::string_view identifiers;  ///< Separated by blanks.
};

// Each identifier has exactly three characters, which keeps the check digit at its index in the
// assembled number.
constexpr auto kManufacturerMap = std::to_array<Manufacturer>({
    {"Dodge", "1B3 1D3 2B3 2B7 2D3 3D3 3D4"},
    {"Chrysler", "1C3 1C4 1C6 2A4 2C3 3C4"},
    {"Ford Motor Company", "1FA 1FB 1FC 1FD 1FM 1FT 2FA 2FB 2FC 2FM 2FT 3FA 3FE"},
    {"Freightliner", "1FU 1FV 2FU 2FV"},
    {"FWD Corp.", "1F9"},
    {"General Motors", "1G9 2Gx 3G9"},
    {"Chevrolet Truck", "1GC"},
    {"GMC Truck", "1GT"},
    {"Chevrolet", "1G1 2G1"},
    {"Pontiac", "1G2 1GM 2G2"},
    {"Oldsmobile", "1G3 2G3"},
    {"Buick", "1G4 2G4"},
    {"Cadillac", "1G6 1GY"},
    {"Saturn", "1G8"},
    {"Honda", "1H9 2HG 2HK 2HJ 3H9"},
    {"Harley-Davidson", "1HD"},
    {"Jeep", "1J4 1J8"},
    {"Lincoln", "1L9 5L9"},
    {"Mercury", "1ME 2M9 4M9"},
    {"Mack Truck", "1M1 1M2 1M3 1M4"},
    {"Mynatt Truck & Equipment", "1M9"},
    {"Nissan", "1N9 3N9 5N1"},
    {"NUMMI", "1NX"},
    {"Plymouth", "1P3 2P3 3P3"},
    {"Roadrunner Hay Squeeze", "1R9"},
    {"Volkswagen", "1VW 2V4 2V8 3VW"},
    {"Kenworth", "1XK"},
    {"Peterbilt", "1XP"},
    {"Mazda (AutoAlliance International)", "1YV"},
    {"Ford (AutoAlliance International)", "1ZV"},
    {"Bombardier Recreational Products", "2BP"},
    {"CAMI", "2CN"},
    {"Sterling", "2FZ"},
    {"Gnome Homes", "2G9"},
    {"Hyundai", "2HM 5NP"},
    {"Nova Bus", "2NV 4RK"},
    {"Toyota", "2T9 4T9"},
    {"Triple E LTD", "2TP"},
    {"Western Star", "2WK 2WL 2WM"},
    {"BRP (all-terrain vehicles)", "3JB"},
    {"Mazda", "3MD 3MZ 4F9"},
    {"Mercedes-Benz", "4JG"},
    {"Subaru-Isuzu Automotive", "4S9"},
    {"Lumen Motors", "4T9"},
    {"Arctic Cat Inc.", "4UF"},
    {"BMW", "4US"},
    {"Frt-Thomas Bus", "4UZ"},
    {"Volvo", "4V1 4V2 4V3 4V4 4V5 4V6 4VL 4VM 4VZ"},
    {"Zero Motorcycles", "538"},
    {"Honda Alabama", "5F9"},
    {"Honda Ohio", "5J9"},
    {"Toyota - trucks", "5T9"},
    {"Tesla Inc.", "5YJ"},
});

}  // namespace

std::string VINGenerator::GetVin(int modelYear, std::string_view make)
{
    std::string vin = GetWmi(make);
    vin += GetVds();
    vin += GetVis(modelYear);
    return MakeValid(std::move(vin));
}

bool VINGenerator::IsMake(std::string_view make)
{
    return std::ranges::count(kManufacturerMap, make, &Manufacturer::make) > 0;
}

char VINGenerator::ModelYearToLetter(int modelYear)
{
    // 2010 leaves 0 and gives A, 2024 leaves 14 and gives R, and 2040 gives A again. The unsigned
    // cast keeps the index in range even for a negative year.
    return kYearCharacters[static_cast<unsigned>(modelYear) % kYearCharacters.size()];
}

std::string VINGenerator::GetWmi(std::string_view make)
{
    const auto found = std::ranges::find(kManufacturerMap, make, &Manufacturer::make);
    // The make must match an entry exactly, including case and punctuation.
    if (found == kManufacturerMap.end()) {
        throw std::invalid_argument(fmt::format("'{}' is not a valid make identifier.", make));
    }
    const auto identifiers = base::Split(found->identifiers, ' ');
    return base::RandomElement(identifiers);
}

std::string VINGenerator::GetVds()
{
    std::string descriptor;
    // Two letters, two digits, one of either and a digit. The last one lands at index 8, after
    // three characters of the maker and five from here, where the check digit goes.
    for (const std::string_view characters :
         {kAlphaCharacters, kAlphaCharacters, kNumericCharacters, kNumericCharacters,
          kVinCharacters, kNumericCharacters}) {
        descriptor += base::RandomElement(characters);
    }
    return descriptor;
}

std::string VINGenerator::GetVis(int modelYear)
{
    // The serial number is padded with zeros to keep the length at eight: for 2010 and serial
    // number 42 this gives AA000042.
    return fmt::format("{}{}{:06}", ModelYearToLetter(modelYear), kPlantCode,
                       base::RandomInt(0, kSerialNumbers));
}

std::string VINGenerator::MakeValid(std::string vin)
{
    std::size_t sum = 0;
    for (std::size_t i = 0; i < kMultipliers.size(); ++i) {
        // Seventeen ones add up to the sum of the weights, 89, which leaves 1 when divided by 11,
        // so their check digit is 1. A text that is too short makes at() throw std::out_of_range.
        sum += VinCharacterToNumber(vin.at(i)) * kMultipliers[i];
    }
    vin[kCheckDigitIndex] = kCheckDigits[sum % kCheckDigits.size()];
    return vin;
}

// A gives 1, R gives 9, S gives 2 and Z gives 9. Characters other than digits and capital letters
// count as 0.
int VINGenerator::VinCharacterToNumber(char character)
{
    if (character >= '0' && character <= '9') return character - '0';
    if (character < 'A' || character > 'Z') return 0;
    // The letters count 1 to 9 over and over, except that the last round starts with S at 2.
    return (character - 'A' + (character >= 'S' ? 1 : 0)) % 9 + 1;
}

}  // namespace cars
