/*
 * Switches the sports ground between its soccer and basketball looks in a single call, skipping
 * goals or a ground renderer that are not set.
 */
#include "minigames/PlayGround.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"

void PlayGround::SetGround(const std::string& groundType) {
    bool soccer = groundType == "soccer";
    if (SceneNode* goals = soccerGoals.Get()) goals->SetActive(soccer);
    if (SceneNode* goals = basketBallGoals.Get()) goals->SetActive(!soccer);
    if (ShapeRenderer* ground = groundMaterial.Get()) {
        // The texture may be unset; the ground then gets an empty sprite id instead of keeping the
        // other game's texture, and the tint is still applied.
        Sprite* texture = soccer ? soccerGroundTexture.Get() : basketBallGroundTexture.Get();
        ground->SetSprite(texture ? texture->Id() : std::string());
        ground->SetColor(soccer ? soccerGroundColor : basketBallGroundColor);
    }
}

void PlayGround::Describe(TypeBuilder<PlayGround>& type) {
    type.Field("soccerGoals", &PlayGround::soccerGoals)
        .Field("basketBallGoals", &PlayGround::basketBallGoals)
        .Field("groundMaterial", &PlayGround::groundMaterial)
        .Field("soccerGroundTexture", &PlayGround::soccerGroundTexture)
        .Field("basketBallGroundTexture", &PlayGround::basketBallGroundTexture)
        .Field("soccerGroundColor", &PlayGround::soccerGroundColor)
        .Field("basketBallGroundColor", &PlayGround::basketBallGroundColor)
        .Op("SetGround", &PlayGround::SetGround);
}
