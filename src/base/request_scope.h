#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "base/owner.h"

namespace base {

/// Lets a view act only on the answer to its newest request. A view that asks again (another tab,
/// card or subject) renews its scope, which turns the answers to the requests before into late
/// ones; a view that closes drops its scope, which makes the answer under way late too. A late
/// answer never reaches the view: it goes to the `late` handler, if one was given, which may update
/// the record of the subject that was asked about but draws nothing.
///
///     leaderboard.GetLeadearboard(request, Requests().Next(this, &Window::OnGetLeaderboard));
///     profiles.Load(id, Requests().Next([this](const auto& reply) { Draw(reply); },
///                                       {this, [this, id](const auto& reply) { Keep(id, reply);
///                                       }}));
///
/// Every component has one (`engine::Component::Requests`), dropped when it is switched off and
/// when a view around it begins to hide. A scope lives in the view whose answers it guards, so an
/// answer that is not late finds the view alive.
class RequestScope {
public:
    /// What a late answer does when no `late` handler was given: nothing.
    struct Ignore {
        void operator()(const auto&...) const {}
    };

    /// A handler that passes an answer on to `answer`, unless the scope has been renewed or dropped
    /// since the handler was made: then to `late`.
    template <class Answer, class Late>
    class Tied {
    public:
        Tied(Watch watch, Answer answer, Late late)
            : watch(std::move(watch)), answer(std::move(answer)), late(std::move(late))
        {
        }

        template <class... Args>
        void operator()(Args&&... args) const
        {
            if (watch.Alive()) return answer(std::forward<Args>(args)...);
            late(std::forward<Args>(args)...);
        }

    private:
        Watch watch;
        Answer answer;
        Late late;
    };

    /// Begins a new request: from now on the answers to the earlier ones are late.
    RequestScope& Renew()
    {
        current.DropTies();
        return *this;
    }

    /// Makes the answers to every request under way late, as when the view closes.
    void Drop() { current.DropTies(); }

    /// A handler for the answer to the current request. `late` outlives the view: tie it to an
    /// owner (`{this, ...}` as a base::Callback) if it touches the view.
    template <class Answer, class Late = Ignore>
    requires(!std::is_member_function_pointer_v<Late>) auto Tie(Answer answer, Late late = {}) const
    {
        return Tied<Answer, Late>(current.GetWatch(), std::move(answer), std::move(late));
    }

    /// The same, calling a method of the view that owns the scope.
    template <std::derived_from<Owner> Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    auto Tie(Target* target, Method method) const
    {
        return Tie([target, method](auto&&... args) {
            (target->*method)(std::forward<decltype(args)>(args)...);
        });
    }

    /// Renew, then Tie: the handler for a request that replaces the one before.
    template <class... Args>
    auto Next(Args&&... args)
    {
        return Renew().Tie(std::forward<Args>(args)...);
    }

private:
    Owner current;
};

}  // namespace base
