#pragma once

#include <string>
#include <utility>
#include <variant>

namespace base {

/// Why something could not be done, in words for a log or a player.
struct Failure {
    std::string message;
};

/// A value, or the failure that took its place. `Result<>` carries success alone.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : state(std::move(value)) {}
    Result(Failure failure) : state(std::move(failure)) {}

    explicit operator bool() const { return state.index() == 0; }
    T& operator*() & { return std::get<0>(state); }
    const T& operator*() const& { return std::get<0>(state); }
    T operator*() && { return std::get<0>(std::move(state)); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    T ValueOr(T fallback) const { return *this ? **this : std::move(fallback); }
    const std::string& Error() const { return std::get<1>(state).message; }

private:
    std::variant<T, Failure> state;
};

}  // namespace base
