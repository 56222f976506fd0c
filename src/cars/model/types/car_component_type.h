#pragma once

#include <array>

#include "base/enum_names.h"

namespace cars {

/// The sections of an engine, its systems, the other components, the kinds of engine, and from
/// `B16A` on the codes of the swap engines.
NAMED_ENUM(CarComponentType, None, TopEnd, BottomEnd, Electrical, Fuelling, Exahust, Turbo,
           Supercharger, Procharger, Nos, Meth, Gearbox, Brakes, Suspension, Drivetrain, Tires,
           Chassis, ElectricEngine, Overcharge, Engine, General, Performance, DieselEgnie,
           GasolineEngine, EngineSwap, StockEngine, B16A, C30A, B18C, F20C, K20A, K20C1, T1JZGE,
           T1JZGTE, T2JZGE, T2JZGTE, T8GRFXS, T2UZFE, T1LRGUE, T1GZFE, C20LET, EJ22, EJ25, SR20DE,
           SR20DET, SR20VET, RB20DE, RB20DET, RB25DET, RB26DE, RB26DETT, RB28DETT, VQ35HR, VQ38HR,
           VQ25DETT, VQ30DETT, VR38DETT, M4G63T, M40B16, M40B18, M42, M50, M51, M52, M54, M67, N54,
           N55, N57, S52, S54, S55, S58, S62, S63, S65, S85, B57, B58, M113, M120, M156, OM606,
           OM651, V6F, V8L, V8F, V10, V12L, V12F, V8TT, V10VB, W16, W16S, W16R, W12, W8, AUQ, BAM,
           ALH, AJM, ASZ, ARL, BPX, BKD, CNHA, V27TDI, V30TDI, V30BTDI, V40TDI, V50TDI, V60TDI, BWJ,
           BUB, CJXG, LS1, LS2, LS3, LS4, LS6, LS7, LT1, LT2, LT4, LT5, RO2, RO3, RO4, cc125, cc600,
           cc660, cc1000, LS9, LSX, LSA, LSV, V10LF);

/// The components that stay with the car when its engine is swapped.
inline constexpr std::array kCarComponents{
    CarComponentType::Gearbox,    CarComponentType::Brakes, CarComponentType::Suspension,
    CarComponentType::Drivetrain, CarComponentType::Tires,  CarComponentType::Chassis};

constexpr bool IsForcedInduction(CarComponentType type)
{
    return type == CarComponentType::Turbo || type == CarComponentType::Supercharger ||
           type == CarComponentType::Procharger;
}

constexpr bool IsNitro(CarComponentType type)
{
    return type == CarComponentType::Nos || type == CarComponentType::Meth ||
           type == CarComponentType::Overcharge;
}

/// Whether the component's parts, values and points belong to the engine and not to the car.
constexpr bool IsEngineSection(CarComponentType type)
{
    return (type >= CarComponentType::TopEnd && type <= CarComponentType::Meth) ||
           type == CarComponentType::ElectricEngine || type == CarComponentType::Overcharge;
}

constexpr bool IsEngineCode(CarComponentType type)
{
    return type >= CarComponentType::B16A && type <= CarComponentType::V10LF;
}

/// The nitro that suits a kind of engine.
constexpr CarComponentType UsualNitro(CarComponentType engineType)
{
    return engineType == CarComponentType::ElectricEngine ? CarComponentType::Overcharge
                                                          : CarComponentType::Nos;
}

}  // namespace cars
