#include "cars/model/owned/tunes.h"

#include "cars/model/values/value_fields.h"

namespace cars {

float SuspensionTune::GetValue(ValueType valueType) const
{
    const float* setting = FieldOf(*this, valueType);
    return setting ? *setting : rimOffset;
}

void SuspensionTune::ChangeValue(ValueType valueType, float value)
{
    SetField(*this, valueType, value);
}

float DifferentialTune::GetValue(ValueType valueType) const
{
    const float* setting = FieldOf(*this, valueType);
    return setting ? *setting : 0;
}

}  // namespace cars
