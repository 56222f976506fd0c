#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/color.h"

namespace vorn {

/// Gives each chat participant a colour, which they keep while the game runs. Colours repeat, in
/// a shuffled order, once all are taken.
class ChatColorFactory {
public:
    static base::Color GetProfileColor(const std::string& profileID);
    static base::Color GetTagColor();

    ChatColorFactory();

private:
    base::Color ColorOf(const std::string& profileID);

    std::vector<base::Color> colorList;
    std::map<std::string, base::Color> cacheProfileColor;
};

}  // namespace vorn
