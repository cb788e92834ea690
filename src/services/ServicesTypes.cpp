/*
 * Adds the service components to the reflection registry, each under a string that matches its
 * class name. The content check beside it takes the engine but reads nothing from it and reports
 * zero.
 */
#include "services/ServicesTypes.h"

#include "platform/reflect/Registry.h"
#include "services/AdCounter.h"
#include "services/AdmobManager.h"
#include "services/AdsCaller.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdManager.h"
#include "services/Callbacks.h"
#include "services/FirebaseManager.h"
#include "services/InterstitialCaller.h"
#include "services/PushNotification.h"

void RegisterServicesTypes(Registry& registry) {
    registry.Component<Callbacks>("Callbacks");
    registry.Component<FirebaseManager>("FirebaseManager");
    registry.Component<PushNotification>("PushNotification");
    registry.Component<AppOpenAdManager>("AppOpenAdManager");
    registry.Component<AdmobManager>("AdmobManager");
    registry.Component<AdsManager>("AdsManager");
    registry.Component<AdsCaller>("AdsCaller");
    registry.Component<InterstitialCaller>("InterstitialCaller");
    registry.Component<AdCounter>("AdCounter");
}

int CheckServicesContent(Engine& /*engine*/) { return 0; }
