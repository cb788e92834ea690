#include "services/ServicesTypes.h"

#include "platform/reflect/Registry.h"
#include "services/Callbacks.h"
#include "services/FirebaseManager.h"
#include "services/PushNotification.h"

void RegisterServicesTypes(Registry& registry) {
    registry.Component<Callbacks>("Callbacks");
    registry.Component<FirebaseManager>("FirebaseManager");
    registry.Component<PushNotification>("PushNotification");
}

int CheckServicesContent(Engine& /*engine*/) { return 0; }
