#pragma once
// A cross-promotion tile inside a menu: one picture (small or large) and the game's name, with a
// pulse in size every physics step. Each activation shows the feed's entry or an authored
// fallback; with neither, the tile switches itself off.
#include <optional>
#include <string>
#include <vector>

#include "crosspromo/CPDownloadData.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

class CP_Single : public Component {
public:
    bool isSmallCP = true;
    Ref<Image> cpImage;
    Ref<TextLabel> gameNameText;
    std::string _bundleID;                // the entry on display; authored initial value
    std::optional<CPDownloadData> _cpDownloadData;
    Ref<RectTransform> ad;                // the node that pulses
    float animationSpeed = 20;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<CPDownloadData> backupCP;
    Vector3 _startScale = Vector3::One();
    Vector3 _targetScale = Vector3::One();

    void OnSingleCPClick();

    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    static void Describe(TypeBuilder<CP_Single>& type);

private:
    void Show(const CPDownloadData& entry);
};
