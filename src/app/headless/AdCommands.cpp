#include "app/headless/AdCommands.h"

#include "app/headless/HeadlessRunner.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/sim/AdSimulation.h"
#include "services/AppOpenAdManager.h"

void AddAdCommands(HeadlessRunner& runner) {
    runner.AddDumpField("ads", [](Engine& engine) {
        AdSimulation& simulation = AdSimulation::Of(engine);
        nlohmann::ordered_json ads;
        if (auto showing = simulation.ShowingAd()) {
            ads["showing"] = {{"network", showing->network}, {"format", showing->format}};
        } else {
            ads["showing"] = nullptr;
        }
        ads["banner"] = simulation.IsBannerVisible(BannerSize::Banner);
        ads["rectBanner"] = simulation.IsBannerVisible(BannerSize::MediumRectangle);
        ads["isInterstialAdPresent"] = AppOpenAdManager::isInterstialAdPresent.Get();
        return ads;
    });
    runner.AddCommand("ad", [](HeadlessRunner& r, const std::string& arguments) {
        if (arguments != "close") return r.Error("ad needs close");
        if (!AdSimulation::Of(r.GetEngine()).CloseShowing()) r.Error("ad close: no advert is showing");
    });
}
