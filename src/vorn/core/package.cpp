#include "vorn/core/package.h"

#include <stdexcept>
#include <utility>

#include "vorn/core/fab_executer.h"
#include "vorn/core/text/chat_color_factory.h"
#include "vorn/core/vorn_module.h"

namespace vorn {
namespace {

Package* current = nullptr;

}  // namespace

Package::Package() : outer(std::exchange(current, this)) {}

Package::~Package()
{
    while (!modules.empty()) {
        modules.pop_back();
    }
    current = outer;
}

Package& Package::Current()
{
    if (!current) throw std::logic_error("The backend package is not set up");
    return *current;
}

}  // namespace vorn
