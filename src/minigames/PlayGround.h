#pragma once
// The sports ground of the school exterior, dressed for soccer or for basketball: the goals of the
// game shown and the other ones hidden, and the ground's surface texture (and tint) swapped.
#include <string>

#include "platform/math/Color.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/Component.h"
#include "platform/render/Sprite.h"

template <class T> class TypeBuilder;

class PlayGround : public Component {
public:
    Ref<SceneNode> soccerGoals;
    Ref<SceneNode> basketBallGoals;
    Ref<ShapeRenderer> groundMaterial;  // the ground's surface; its sprite is the "_MainTex"
    Ref<Sprite> soccerGroundTexture;
    Ref<Sprite> basketBallGroundTexture;
    Color soccerGroundColor = Color::White();
    Color basketBallGroundColor = Color::White();

    // "soccer" (exactly) dresses for soccer, anything else for basketball.
    void SetGround(const std::string& groundType);

    static void Describe(TypeBuilder<PlayGround>& type);
};
