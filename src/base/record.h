#pragma once

#include <string_view>
#include <type_traits>

/// Names the stored fields of a record, once; JSON (base/json.h) and comparison follow from it.
///
///     struct Tyre {
///         float width = 0.2f;
///         std::optional<std::string> brand;
///
///         RECORD_FIELDS(width, brand)
///     };
///
/// A record whose keys are not all valid names adds
/// `static std::string_view JsonKey(std::string_view field)`.
#define RECORD_FIELDS(...) DERIVED_RECORD_FIELDS(void, __VA_ARGS__)

/// As RECORD_FIELDS, for a record that also has the fields of the record it derives from.
#define DERIVED_RECORD_FIELDS(Base, ...)                          \
    using BaseRecord = Base;                                      \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
    template <class Use>                                          \
    auto WithOwnFields(Use&& use_)                                \
    {                                                             \
        return use_(__VA_ARGS__);                                 \
    }                                                             \
    template <class Use>                                          \
    auto WithOwnFields(Use&& use_) const                          \
    {                                                             \
        return use_(__VA_ARGS__);                                 \
    }                                                             \
    template <::base::Record Other>                               \
    bool operator==(const Other& other_) const                    \
    {                                                             \
        return ::base::SameFields(*this, other_);                 \
    }

namespace base {

template <class T>
concept Record = requires
{
    typename std::remove_cvref_t<T>::BaseRecord;
};

/// Removes the first entry from a comma-separated list and returns it without blanks around it.
std::string_view TakeListEntry(std::string_view& list);

/// Calls `visit(name, field)` for each field, inherited ones first.
template <Record T, class Visit>
void ForEachField(T& record, Visit&& visit)
{
    using Base = typename T::BaseRecord;
    if constexpr (!std::is_void_v<Base>) {
        using SameConstness = std::conditional_t<std::is_const_v<T>, const Base, Base>;
        ForEachField(static_cast<SameConstness&>(record), visit);
    }
    record.WithOwnFields([&](auto&... fields) {
        [[maybe_unused]] std::string_view names = T::kFieldNames;
        (visit(TakeListEntry(names), fields), ...);
    });
}

template <class T>
bool SameFields(const T& a, const T& b)
{
    if constexpr (!std::is_void_v<typename T::BaseRecord>) {
        if (!SameFields<typename T::BaseRecord>(a, b)) return false;
    }
    return a.WithOwnFields([&](const auto&... ours) {
        return b.WithOwnFields([&](const auto&... theirs) { return ((ours == theirs) && ...); });
    });
}

}  // namespace base
