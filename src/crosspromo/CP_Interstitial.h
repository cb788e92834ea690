#pragma once
// The full-screen cross-promotion panel. While its node is active the game is paused (time scale
// 0) and the banners are hidden; every way out deactivates the node, which restores time and the
// standard banner. Each activation shows the feed's entry ("Online_CP") or one of the authored
// fallbacks ("Offline_CP"); with neither, the panel closes itself at once.
#include <optional>
#include <string>
#include <vector>

#include "crosspromo/CPDownloadData.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

class CP_Interstitial : public Component {
public:
    Ref<Image> smallCPImage;
    Ref<Image> largeCPImage;
    Ref<TextLabel> gameNameText;
    Ref<SceneNode> info;                  // the information overlay of the info button
    std::vector<CPDownloadData> backupCP; // authored fallbacks
    std::string bundleID;                 // the entry on display
    std::optional<CPDownloadData> _cpDownloadData;  // the downloaded entry on display, if any

    void OnInterstitialCPClick();
    void OnInterstitialCPClose();
    void OnInfoClick();

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<CP_Interstitial>& type);

private:
    void Show(const CPDownloadData& entry);
    void HideBanners();
};
