#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorn {

class ChatColorFactory;
class FabExecuter;
class VornModule;
struct VornBaseItem;

/// What the backend package keeps for as long as the game runs. The newest live package is the
/// current one; they must be destroyed in reverse order.
class Package {
public:
    Package();
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    static Package& Current();

    /// Finds a catalog entry by item id, or null. The module that caches the catalog sets it.
    std::function<std::shared_ptr<const VornBaseItem>(const std::string& itemID)> findCatalogEntry;

private:
    friend class ChatColorFactory;
    friend class FabExecuter;
    friend class VornModule;

    std::vector<std::unique_ptr<FabExecuter>> adapters;
    std::vector<std::unique_ptr<VornModule>> modules;  ///< Each after those that it needs.
    std::unique_ptr<ChatColorFactory> chatColors;
    Package* outer;
};

}  // namespace vorn
