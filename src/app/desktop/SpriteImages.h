#pragma once
// Pictures for sprite ids, for the world renderer: an image file read from the content folder, or
// a sprite's text drawn with the UI font (white glyphs on a clear background, so colours tint it).
#include <string>

#include "app/desktop/Renderer.h"

class Engine;
class UiFont;

// False when the sprite has neither a readable file nor text the font can draw.
bool LoadSpriteImage(Engine& engine, const UiFont& font, const std::string& spriteId, Renderer::SpriteImage& image);
// The text on one line at the font's baked size, with a small clear margin.
bool DrawTextImage(const UiFont& font, const std::string& text, Renderer::SpriteImage& image);
