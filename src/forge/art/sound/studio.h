#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "forge/art/sound/instrument.h"
#include "forge/art/sound/score.h"

namespace forge {

/// Plays notes on the instruments of content/sound/instruments.csv and masters the result.
class Studio {
public:
    Studio();

    /// A sound that ends when its last echo has died away, with its highest sample at `peak`.
    Stereo RecordEffect(const std::vector<Note>& notes, float peak);

    /// A seamless loop: what rings past its end is heard at its start.
    Stereo RecordLoop(const std::vector<Note>& notes, double seconds, double beatSeconds);

private:
    /// `beatSeconds` times the echo and the ducking.
    Stereo Record(const std::vector<Note>& notes, double beatSeconds);
    const Stereo& Rendered(const Timbre& timbre, const Note& note);

    std::map<std::string, Instrument> instruments;
    std::map<std::tuple<const Timbre*, int, float>, Stereo> renderedNotes;
};

}  // namespace forge
