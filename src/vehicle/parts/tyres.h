#pragma once

#include "vehicle/parts/suspension.h"
#include "vehicle/settings.h"

namespace vehicle {

/// How the driven tyres meet the road during one step: force grows with slip, up to a limit.
struct Contact {
    float stiffness = 0;  ///< Force for each m/s of slip (N s/m).
    float limit = 0;      ///< N.
    float wheelspin = 0;  ///< How far the tyres are past their best slip, 0 to 1.
};

/// What follows from a car's tyres, differentials and alignment, worked out once.
class Tyres {
public:
    explicit Tyres(const Settings& settings);

    /// `slip` is how much faster the tread moves than the road (m/s).
    Contact Touch(const AxleLoads& loads, float roadSpeed, float slip) const;

    int DrivenAxles() const { return (frontGrip > 0) + (rearGrip > 0); }
    float AxleInertia() const { return axleInertia; }              ///< kg m^2.
    float Friction() const { return friction; }                    ///< Peak force over load.
    float RollingResistance() const { return rollingResistance; }  ///< Force over weight.

private:
    float friction;
    float frontGrip;  ///< Drive force over load; 0 for an axle that is not driven.
    float rearGrip;
    float bestSlipRatio;
    float slidingLoss;  ///< Share of grip lost by a tyre that spins freely.
    float axleInertia;
    float rollingResistance;
};

}  // namespace vehicle
