#pragma once

#include <string>
#include <vector>

namespace modes {

/// The names of opponents who are nobody in particular.
struct FirstNames {
    std::vector<std::vector<std::string>> categories;

    static const FirstNames& Get();
};

/// Draws a category, then a name in it.
std::string RandomFirstName();

}  // namespace modes
