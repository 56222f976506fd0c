#pragma once

namespace vehicle {
class Vehicle;
}

namespace vehicle::sound {

/// How the cylinders share the exhaust.
enum class Layout {
    Inline,      ///< All into one pipe.
    Vee,         ///< Into two pipes by turns.
    CrossPlane,  ///< Into two pipes, sometimes twice in a row: a V8's burble.
    Flat,        ///< In pairs, into pipes of unequal length.
    Rotary,      ///< Each rotor fires on every turn.
    Electric,
};

/// What kind of engine is heard.
struct Voice {
    Layout layout = Layout::Inline;
    int cylinders = 4;  ///< Or rotors.
    float litres = 2;   ///< A bigger engine booms lower.
    bool diesel = false;

    int FiringsPerTwoTurns() const { return layout == Layout::Rotary ? 2 * cylinders : cylinders; }
    float FiringHertz(float rpm) const
    {
        return rpm / 120 * static_cast<float>(FiringsPerTwoTurns());
    }

    bool operator==(const Voice&) const = default;
};

/// How loud each part of a car is, 0 to 1, and the character that upgrades give its engine.
struct Mix {
    float volume = 0.75f;  ///< Of the engine, tyres, wind, gear changes and nitro.
    float turbo = 0;
    float supercharger = 0;
    float gearbox = 0;         ///< The whine of straight-cut gears.
    float aggressiveness = 0;  ///< Rasp under load, and crackle off it.
    float midBoost = 0.8f;     ///< The bark of an open exhaust, up to 1.5.
    bool shake = false;        ///< The uneven beat of a racing camshaft.
    bool windNoise = true;
};

/// What the car is doing.
struct Controls {
    float rpm = 0;
    float maxRpm = 7000;
    float load = 0;       ///< 0 to 1.
    float speed = 0;      ///< m/s.
    float boost = 0;      ///< 0 to 1.
    float wheelspin = 0;  ///< 0 to 1.
    bool running = true;
    bool shifting = false;
    bool reversing = false;
    bool onLimiter = false;
    bool nitro = false;

    static Controls Of(const Vehicle& car);
};

}  // namespace vehicle::sound
