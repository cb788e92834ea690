#pragma once
// The player's name, chapter and level with a progress bar; refreshed each time it is shown.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

class PlayerProfile : public Component {
public:
    int minRange = 0;
    int maxRange = 10;
    int chap = 0;
    int lvl = 0;

    void OnEnabled() override;

    static void Describe(TypeBuilder<PlayerProfile>& type);

private:
    Ref<TextLabel> _playerName;
    Ref<TextLabel> _chapterName;
    Ref<TextLabel> _playerLevel;
    Ref<Image> _filledLevel;
};
