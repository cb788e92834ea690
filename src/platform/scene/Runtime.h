#pragma once
// The running game as the platform's components and services reach it: log, clock, random source,
// registry, scenes, routines and input, and the services and peers found by type (physics, tweens,
// cameras, the content library, the mixer). The Engine implements it and composes the rest; nothing
// below the engine needs more of it.
#include <cassert>
#include <memory>
#include <utility>

#include "platform/scene/EngineService.h"

class Clock;
class Input;
class Log;
class Random;
class Registry;
class RoutineScheduler;
class SceneManager;

class Runtime {
public:
    virtual Log& GetLog() = 0;
    virtual Clock& GetClock() = 0;
    virtual Random& GetRandom() = 0;
    virtual Registry& GetRegistry() = 0;
    virtual SceneManager& Scenes() = 0;
    virtual RoutineScheduler& Routines() = 0;
    virtual Input& GetInput() = 0;

    // The service or peer of type T; null until one is added.
    template <class T> T* Service() const { return static_cast<T*>(Find(&Key<T>)); }
    // A peer the runtime always holds.
    template <class T> T& Peer() const {
        T* peer = Service<T>();
        assert(peer && "the runtime holds this peer");
        return *peer;
    }
    // A service the runtime owns and updates, in the order added.
    template <class T> T& AddService(std::unique_ptr<T> service) {
        T& added = *service;
        Own(&Key<T>, &added, std::move(service));
        return added;
    }

protected:
    ~Runtime() = default;
    // Found by the address of a per-type key, so that a lookup hashes no type name.
    template <class T> static constexpr char Key = 0;
    template <class T> void AddPeer(T& peer) { Lend(&Key<T>, &peer); }
    virtual void* Find(const void* key) const = 0;
    virtual void Own(const void* key, void* typed, std::unique_ptr<EngineService> service) = 0;
    virtual void Lend(const void* key, void* typed) = 0;
};
