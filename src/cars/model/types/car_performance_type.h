#pragma once

#include <array>

#include "base/enum_names.h"

namespace cars {

/// The keys of a table of results. `Double_Quarter_Mile` is the eighth of a mile.
NAMED_ENUM(CarPerformanceType, Ft_60, One_Mile, Half_Mile, Quarter_Mile, Double_Quarter_Mile,
           Finish, Time0To100, Time0To200, Time80To160, Time100To200, RaceWin, RaceLoose,
           TotalRace);

/// The distances at which a run is timed, nearest first.
inline constexpr std::array kTimedDistances{
    CarPerformanceType::Ft_60, CarPerformanceType::Double_Quarter_Mile,
    CarPerformanceType::Quarter_Mile, CarPerformanceType::Half_Mile, CarPerformanceType::One_Mile};

/// The builds in which the balancing strip times a model.
NAMED_ENUM(CarPerformanceSubType, Stock, Stage_1, Stage_2, Stage_3, Stage_4, Stage_5, Stage_1_Turbo,
           Stage_2_Turbo, Stage_3_Turbo, Stage_4_Turbo, Stage_5_Turbo, Stage_1_Supercharger,
           Stage_2_Supercharger, Stage_3_Supercharger, Stage_4_Supercharger, Stage_5_Supercharger,
           Stage_1_Procharger, Stage_2_Procharger, Stage_3_Procharger, Stage_4_Procharger,
           Stage_5_Procharger, Stage_1_Nos, Stage_2_Nos, Stage_3_Nos, Stage_4_Nos, Stage_5_Nos,
           Stage_1_Turbo_Nos, Stage_2_Turbo_Nos, Stage_3_Turbo_Nos, Stage_4_Turbo_Nos,
           Stage_5_Turbo_Nos, Stage_1_Supercharger_Nos, Stage_2_Supercharger_Nos,
           Stage_3_Supercharger_Nos, Stage_4_Supercharger_Nos, Stage_5_Supercharger_Nos,
           Stage_1_Procharger_Nos, Stage_2_Procharger_Nos, Stage_3_Procharger_Nos,
           Stage_4_Procharger_Nos, Stage_5_Procharger_Nos, Stage_5_Procharger_Nos_Final_Drive,
           Stage_5_Supercharger_Nos_Final_Drive, Stage_5_Turbo_Nos_Final_Drive,
           Stage_5_Nos_Final_Drive, Stage_5_Final_Drive, Stage_5_Procharger_Final_Drive,
           Stage_5_Turbo_Final_Drive, Stage_5_Supercharger_Final_Drive);

}  // namespace cars
