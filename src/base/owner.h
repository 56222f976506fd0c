#pragma once

#include <memory>

namespace base {

/// Tells whether an Owner is still there. A default one watches nothing and is never alive.
class Watch {
public:
    Watch() = default;

    bool Alive() const { return !token.expired(); }

private:
    friend class Owner;

    explicit Watch(std::weak_ptr<const void> token) : token(std::move(token)) {}

    std::weak_ptr<const void> token;
};

/// Something that handlers, routines, tweens and replies are tied to, and dropped with.
class Owner {
public:
    Owner() = default;
    /// A copy is a new owner: nothing is tied to it yet.
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }

    Watch GetWatch() const { return Watch(token); }

    /// Drops all that is tied to this owner so far; it can be used again.
    void DropTies() { token = std::make_shared<char>(); }

protected:
    /// Counts as gone from now on, ahead of the destructor.
    void Expire() { token.reset(); }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

}  // namespace base
