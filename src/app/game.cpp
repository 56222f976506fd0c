#include "app/game.h"

#include <stdexcept>

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace app {
namespace {

std::unique_ptr<engine::Storage> OpenStorage(const std::filesystem::path& folder)
{
    if (folder.empty()) return std::make_unique<engine::Storage>();
    auto storage = engine::Storage::Open(folder);
    if (!storage) throw std::runtime_error(storage.Error());
    return *std::move(storage);
}

}  // namespace

Game::Game(const GameOptions& options)
    : storage(OpenStorage(options.dataFolder)), runtime(options.runtime)
{
    engine::Template::Load("Managers")
        .FillingParent()
        .Instantiate(engine::scenes::PersistentRoot());
    runtime.Step(0);
}

Game::~Game() = default;

}  // namespace app
