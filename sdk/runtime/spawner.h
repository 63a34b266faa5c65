#pragma once

#include <memory>

#include "sdk/runtime/global_data.h"
#include "sdk/runtime/polymorph.h"

/// Gives the polymorph to the global data under that name. Throws `ResultFailed` when there is no global data.
void RegisterSpawner(const char* name, std::unique_ptr<CTqGenericPolymorph> polymorph);

/// The polymorph of that exact name, or null. It is valid only while the global data lives, so it is not kept.
CTqGenericPolymorph* FindSpawner(const char* name) noexcept;

/// Names the spawner of an internal class and its interfaces. It keeps nothing but the name: each use finds the
/// polymorph, or makes it if the global data has none yet.
template <class T, template <class> class... Thunks>
class Spawner {
public:
    constexpr explicit Spawner(const char* name) : name_(name) {}

    /// Throws `ResultFailed` when there is no global data, as do the other two.
    CTqPolymorph<T>& Register() const {
        CTqGlobalCache* cache = CTqGlobalCache::Current();
        CTqGenericPolymorph* polymorph = cache ? cache->EnsureSpawner(name_, Fits, Make) : nullptr;
        if (!polymorph) ThrowResult(ResultFailed);
        return static_cast<CTqPolymorph<T>&>(*polymorph);
    }

    [[nodiscard]] Spawned<T> Spawn() const { return SpawnFrom(Register()); }
    bool SupportsInterface(const Guid* guid) const { return Register().SupportsInterface(guid); }

private:
    static bool Fits(CTqGenericPolymorph* found) { return dynamic_cast<CTqPolymorph<T>*>(found) != nullptr; }
    static std::unique_ptr<CTqGenericPolymorph> Make() { return MakePolymorph<T, Thunks...>(); }

    const char* name_;
};
