#ifndef TAMO_IMPL_BASE_REGISTRY_H
#define TAMO_IMPL_BASE_REGISTRY_H

#include "Impl/Base/FormatString.h"

#include <map>
#include <memory>
#include <string>

namespace Tamo {

// The game's textures, sounds and music by its own identifiers. An entry whose file failed to
// load holds an empty pointer: the identifier stays taken, and later calls on it stay quiet.
template <class Resource> using Registry = std::map<int, std::shared_ptr<Resource>>;

// Registers `resource` under `id` unless the identifier is taken, in which case the registry
// keeps what it holds; whether it registered.
template <class Resource>
bool insertEntry(Registry<Resource>& registry, int id, const std::shared_ptr<Resource>& resource)
{
    return registry.try_emplace(id, resource).second;
}

// The English glosses of the registries' precondition reports, naming what the game passed.
inline std::string duplicateIdGloss(int id, const char* file)
{
    return formatString("id %d is already registered; \"%s\" is dropped", id, file != nullptr ? file : "");
}
inline std::string unregisteredIdGloss(int id) { return formatString("id %d is not registered", id); }

// A new resource that `load` has filled, or an empty pointer when it could not.
template <class Resource, class Load> std::shared_ptr<Resource> loadEntry(Load load)
{
    auto resource = std::make_shared<Resource>();
    return load(*resource) ? resource : nullptr;
}

}

#endif
