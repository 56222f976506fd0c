#pragma once

namespace engine {

/// Logs the exception in flight as an error. Broken content also ends the game, with exit code 1.
void ReportException();

/// Calls game code from the frame loop or from Qt, neither of which an exception may cross.
template <class Call>
void Guarded(Call&& call)
{
    try {
        call();
    } catch (...) {
        ReportException();
    }
}

}  // namespace engine
