#pragma once

#include <deque>
#include <optional>

#include "race/model/record_button_data.h"

namespace race {

/// The other player's shifts and nitro, held until their moment comes on this side. Their countdown
/// may have begun before ours, and the network may deliver several inputs at once.
/// Times are on this side's countdown clock (s).
class RemoteInputs {
public:
    /// Their countdown has run this much longer while ours has not begun.
    void FallBehind(float seconds) { lead += seconds; }

    void Receive(RecordType input, float now) { waiting.push_back({input, now + lead}); }

    /// The oldest input, if it is due.
    std::optional<RecordType> Take(float now)
    {
        if (waiting.empty() || waiting.front().due > now) return std::nullopt;
        const RecordType input = waiting.front().input;
        waiting.pop_front();
        return input;
    }

private:
    struct Waiting {
        RecordType input;
        float due;
    };

    std::deque<Waiting> waiting;
    float lead = 0;
};

}  // namespace race
