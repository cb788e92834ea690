/*
 * Enters the cross-promotion types in the registry under string names, CPDownloadData as a plain
 * record and the rest as scene components, and passes the content check on to
 * CrossPromoContentCheck.
 */
#include "crosspromo/CrossPromoTypes.h"

#include "crosspromo/CPDownloadData.h"
#include "crosspromo/CPHandler.h"
#include "crosspromo/CP_Interstitial.h"
#include "crosspromo/CP_Single.h"
#include "crosspromo/CrossPromoContentCheck.h"
#include "platform/reflect/Registry.h"

void RegisterCrossPromoTypes(Registry& registry) {
    registry.Record<CPDownloadData>("CPDownloadData");
    registry.Component<CPHandler>("CPHandler");
    registry.Component<CP_Interstitial>("CP_Interstitial");
    registry.Component<CP_Single>("CP_Single");
}

int CheckCrossPromoContent(Engine& engine) { return CrossPromoContentCheck::Run(engine); }
