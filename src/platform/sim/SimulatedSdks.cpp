/*
 * Fills five factory slots of an EngineConfig with lambdas and builds nothing itself. Each lambda
 * receives the engine when it is called and takes the data folder, clock and log from it then.
 * Analytics, notifications and the opener are handed over as owned objects, while the ad networks
 * are lent as plain pointers.
 */
#include "platform/sim/SimulatedSdks.h"

#include "platform/engine/Engine.h"
#include "platform/sim/AdSimulation.h"
#include "platform/sim/FileAppAnalytics.h"
#include "platform/sim/FileGameAnalytics.h"
#include "platform/sim/FileNotificationService.h"
#include "platform/sim/SimUrlOpener.h"

void SimulatedSdks::Choose(EngineConfig& config) {
    // The time lambda keeps a reference to the engine, so the engine must outlive the service.
    config.appAnalytics = [](Engine& engine) -> std::unique_ptr<AppAnalytics> {
        const EngineConfig& c = engine.Config();
        return std::make_unique<FileAppAnalytics>(c.dataFolder / "analytics" / "app.jsonl", engine.MainThread(),
                                                  [&engine] { return engine.GetClock().Time(); },
                                                  c.analyticsDependency);
    };
    config.gameAnalytics = [](Engine& engine) -> std::unique_ptr<GameAnalytics> {
        return std::make_unique<FileGameAnalytics>(engine.Config().dataFolder / "analytics" / "game.jsonl",
                                                   [&engine] { return engine.GetClock().Time(); });
    };
    config.notifications = [](Engine& engine) -> std::unique_ptr<NotificationService> {
        return std::make_unique<FileNotificationService>(engine.Config().dataFolder / "notifications.json",
                                                         engine.Config().wallClock, engine.GetLog());
    };
    config.urlOpener = [](Engine& engine) -> std::unique_ptr<UrlOpener> {
        return std::make_unique<SimUrlOpener>(engine.GetLog());
    };
    // Both networks come from one AdSimulation, so they share its settings and its single
    // full-screen slot.
    config.adNetworks = [](Engine& engine) {
        AdSimulation& simulation = AdSimulation::Of(engine);
        return AdNetworks{&simulation.MainNetwork(), &simulation.SecondNetwork()};
    };
}
