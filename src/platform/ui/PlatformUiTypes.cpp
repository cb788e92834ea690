/*
 * Adds the user-interface components to the registry passed in, each under a string equal to its
 * class name. A new widget needs both its include and a line here to be registered with them.
 */
#include "platform/ui/PlatformUiTypes.h"

#include "platform/reflect/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

void RegisterPlatformUiTypes(Registry& registry) {
    registry.Component<RectTransform>("RectTransform");
    registry.Component<Canvas>("Canvas");
    registry.Component<TextLabel>("TextLabel");
    registry.Component<Image>("Image");
    registry.Component<Button>("Button");
    registry.Component<Slider>("Slider");
    registry.Component<ScrollRect>("ScrollRect");
}
