#pragma once
// Reads glTF 2.0 model files (.glb or .gltf) into CharacterModels: the first skin's joints and
// rest pose, the meshes with their skin weights and morph targets, and every animation as a clip.
// Static meshes (hair, glasses) come out in the file's model space.
//
// Everything must be inside the one file (a .glb, or a .gltf with data URIs): a reference to
// another file is refused rather than opened. A file that cannot be read, or whose data does not fit its own buffers, is refused: nullopt and
// one line per fault in `errors`, each starting with the file's path. Nothing throws.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/CharacterModel.h"

class ModelLoader {
public:
    static std::optional<CharacterModel> Load(const std::filesystem::path& file, std::vector<std::string>& errors);
    // The same from bytes already in memory (`name` stands for the file in messages).
    static std::optional<CharacterModel> LoadBinary(const std::string& name, const std::vector<unsigned char>& bytes,
                                                    std::vector<std::string>& errors);
    // LoadBinary as the content library keeps models: shared, remembering `name` as the path.
    static std::shared_ptr<const CharacterModel> Read(const std::string& name, const std::vector<unsigned char>& bytes,
                                                      std::vector<std::string>& errors);
};
