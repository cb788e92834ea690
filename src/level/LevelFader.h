#pragma once
// The level's way to the scene's full-screen fader, whose node is inactive between fades.
class Component;
class Engine;

class LevelFader {
public:
    static void FadeIn(Engine& engine);
    static void FadeOut(Engine& engine);
    static void FadeInOut(Engine& engine, float delay);
    static bool IsShown(Engine& engine);

private:
    static Component* Find(Engine& engine);
};
