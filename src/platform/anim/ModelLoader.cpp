/*
 * Turns the bytes of a glTF file, binary or text, into a CharacterModel, or into error lines and
 * no model. tinygltf parses them with outside files shut off, then a ModelBuilder fills skeleton,
 * meshes and clips, copying numbers out through a Reader that checks each accessor first. The
 * skeleton has to come first: meshes check joint indices against it, and clips find their joints
 * through the node map it fills. Problems go to one shared list, and building goes on after many
 * of them so that one load can report several.
 */
#include "platform/anim/ModelLoader.h"

#include <fstream>
#include <iterator>
#include <map>

// The only user of tinygltf: its implementation is compiled here, without its image decoders
// (textures are decoded by the platform's image readers).
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_INCLUDE_JSON
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

namespace {

// Keeps the encoded image bytes; nothing is decoded at load.
bool KeepImage(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
               int size, void*) {
    // Assigned only when there are bytes; the callback returns true either way, so it does not
    // fail a load over an image.
    if (size > 0) image->image.assign(bytes, bytes + size);
    return true;
}

// A model's data lives in its own file: buffers and images outside it are never opened.
bool NoFile(const std::string&, void*) { return false; }
std::string SamePath(const std::string& path, void*) { return path; }
// The text added to `err` is what Finish reports if the parse fails, so the message names the
// outside path.
bool NoRead(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
    if (err) *err += "refers to \"" + path + "\" outside the file\n";
    return false;
}
bool NoWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Copies accessor data out of the model's buffers into plain arrays. Floats and Integers share the
// same steps: find the accessor, check its shape, let Span check the byte range, then convert
// component by component. It holds references, so the model, name and error list must outlive it.
class Reader {
public:
    Reader(const tinygltf::Model& model, const std::string& name, std::vector<std::string>& errors)
        : _model(model), _name(name), _errors(errors) {}

    // Returns false so that a check can report and leave in one statement.
    bool Fail(const std::string& what) {
        _errors.push_back(_name + ": " + what);
        return false;
    }

    // Reads accessor `index` as `width` floats an element (normalised integers scaled to 0..1).
    bool Floats(int index, int width, std::vector<float>& out, const std::string& what) {
        const tinygltf::Accessor* acc = Accessor(index, what);
        if (!acc) return false;
        // The width must match exactly: 3 for a vector of three, 16 for a 4x4 matrix. The loops
        // below and Span's byte count both rely on it.
        if (tinygltf::GetNumComponentsInType(static_cast<uint32_t>(acc->type)) != width)
            return Fail(what + " has " + std::to_string(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(acc->type))) +
                        " components, not " + std::to_string(width));
        const unsigned char* base = nullptr;
        size_t stride = 0;
        if (!Span(*acc, width, base, stride, what)) return false;
        // Packed without gaps whatever the stride was: with width 3, y of element 2 lands at 2 * 3
        // + 1 = 7.
        out.resize(acc->count * static_cast<size_t>(width));
        for (size_t e = 0; e < acc->count; ++e)
            for (int c = 0; c < width; ++c)
                out[e * static_cast<size_t>(width) + static_cast<size_t>(c)] =
                    Component(base + e * stride, c, acc->componentType, acc->normalized);
        return true;
    }

    // Like Floats, but for joint and vertex indices: it takes unsigned component types only and
    // ignores the accessor's normalised flag, as a scaled index would be meaningless.
    bool Integers(int index, int width, std::vector<uint32_t>& out, const std::string& what) {
        const tinygltf::Accessor* acc = Accessor(index, what);
        if (!acc) return false;
        if (tinygltf::GetNumComponentsInType(static_cast<uint32_t>(acc->type)) != width) return Fail(what + " has the wrong shape");
        if (acc->componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
            acc->componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
            acc->componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
            return Fail(what + " is not of unsigned integers");
        const unsigned char* base = nullptr;
        size_t stride = 0;
        if (!Span(*acc, width, base, stride, what)) return false;
        out.resize(acc->count * static_cast<size_t>(width));
        for (size_t e = 0; e < acc->count; ++e)
            for (int c = 0; c < width; ++c)
                out[e * static_cast<size_t>(width) + static_cast<size_t>(c)] =
                    static_cast<uint32_t>(Component(base + e * stride, c, acc->componentType, false));
        return true;
    }

private:
    // Returns null after reporting, so callers just return false. An index of -1, which stands for
    // an absent attribute, is reported here as well.
    const tinygltf::Accessor* Accessor(int index, const std::string& what) {
        if (index < 0 || static_cast<size_t>(index) >= _model.accessors.size()) {
            Fail(what + " names accessor " + std::to_string(index) + ", which is not there");
            return nullptr;
        }
        const tinygltf::Accessor& acc = _model.accessors[static_cast<size_t>(index)];
        // A sparse accessor keeps replacements for some elements elsewhere; reading the plain
        // buffer alone would give wrong values.
        if (acc.sparse.isSparse) {
            Fail(what + " is a sparse accessor, which is not read");
            return nullptr;
        }
        return &acc;
    }

    // Finds where an accessor's data starts and how far apart its elements lie, and fails unless
    // it fits both its buffer view and the buffer behind it.
    bool Span(const tinygltf::Accessor& acc, int width, const unsigned char*& base, size_t& stride,
              const std::string& what) {
        int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(acc.componentType));
        if (size <= 0) return Fail(what + " has an unknown component type");
        if (acc.bufferView < 0 || static_cast<size_t>(acc.bufferView) >= _model.bufferViews.size())
            return Fail(what + " has no buffer view");
        const tinygltf::BufferView& view = _model.bufferViews[static_cast<size_t>(acc.bufferView)];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= _model.buffers.size()) return Fail(what + " has no buffer");
        const std::vector<unsigned char>& data = _model.buffers[static_cast<size_t>(view.buffer)].data;
        size_t element = static_cast<size_t>(size) * static_cast<size_t>(width);
        // A stride of 0 means tightly packed, so the step is one element's size.
        stride = view.byteStride ? view.byteStride : element;
        size_t start = view.byteOffset + acc.byteOffset;
        // The last element needs no padding after it: 10 elements of 12 bytes at stride 32 need 32
        // * 9 + 12 = 300 bytes, not 320.
        size_t needed = acc.count == 0 ? 0 : stride * (acc.count - 1) + element;
        // The order matters: each offset is compared with its size before being subtracted from
        // it, because these are unsigned and the difference would wrap to a huge number.
        if (stride < element || start > data.size() || needed > data.size() - start || acc.byteOffset > view.byteLength ||
            needed > view.byteLength - acc.byteOffset)
            return Fail(what + " reaches past the end of its buffer");
        base = data.data() + start;
        return true;
    }

    // Converts component `c` of one element to float. Wider types are copied with memcpy because
    // the bytes may not be aligned for them.
    static float Component(const unsigned char* element, int c, int type, bool normalized) {
        switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float v;
            std::memcpy(&v, element + c * 4, 4);
            return v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
            float v = element[c];
            return normalized ? v / 255.0f : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t v;
            std::memcpy(&v, element + c * 2, 2);
            return normalized ? static_cast<float>(v) / 65535.0f : static_cast<float>(v);
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t v;
            std::memcpy(&v, element + c * 4, 4);
            return static_cast<float>(v);
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            auto v = static_cast<float>(static_cast<signed char>(element[c]));
            // Signed bytes reach -128, and -128 / 127 is just below -1, so the result is held at
            // -1. Shorts below get the same treatment.
            return normalized ? std::max(v / 127.0f, -1.0f) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t v;
            std::memcpy(&v, element + c * 2, 2);
            return normalized ? std::max(static_cast<float>(v) / 32767.0f, -1.0f) : static_cast<float>(v);
        }
        default:
            return 0.0f;
        }
    }

    const tinygltf::Model& _model;
    const std::string& _name;
    std::vector<std::string>& _errors;
};

// Takes each part only if it has its full number of values; otherwise the JointPose default stays.
// The rotation is normalised because rounding in the file can leave it slightly off unit length.
JointPose NodePose(const tinygltf::Node& node) {
    JointPose pose;
    if (node.translation.size() == 3)
        pose.position = {static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                         static_cast<float>(node.translation[2])};
    if (node.rotation.size() == 4)
        pose.rotation = Quaternion(static_cast<float>(node.rotation[0]), static_cast<float>(node.rotation[1]),
                                   static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3]))
                            .Normalized();
    if (node.scale.size() == 3)
        pose.scale = {static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]), static_cast<float>(node.scale[2])};
    return pose;
}

// A node gives either a whole matrix or separate parts; a full matrix wins. Its 16 values are
// copied in the file's order.
Matrix4x4 NodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix4x4 m;
        for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(node.matrix[static_cast<size_t>(i)]);
        return m;
    }
    return NodePose(node).Matrix();
}

// Builds the CharacterModel from a parsed file. The constructor works out node parents, Build then
// runs the skeleton, mesh and clip steps in that order. Meant for one Build call, since the joint
// map is kept between steps.
class ModelBuilder {
public:
    ModelBuilder(const tinygltf::Model& model, const std::string& name, std::vector<std::string>& errors)
        : _model(model), _read(model, name, errors), _errors(errors) {
        // glTF lists children, while the steps here walk upward, so the links are turned round.
        // Root nodes keep -1; links to missing nodes or to the node itself are dropped.
        _parent.assign(model.nodes.size(), -1);
        for (size_t n = 0; n < model.nodes.size(); ++n)
            for (int child : model.nodes[n].children)
                if (child >= 0 && static_cast<size_t>(child) < model.nodes.size() && child != static_cast<int>(n))
                    _parent[static_cast<size_t>(child)] = static_cast<int>(n);
    }

    bool Build(CharacterModel& out) {
        // The caller's list may already hold lines from elsewhere, so success means that it has
        // not grown: 2 lines before and 2 after is a good build.
        size_t before = _errors.size();
        // Only the first skin is read. A file without skins leaves the skeleton empty, and that is
        // no error.
        if (!_model.skins.empty()) Skeleton(_model.skins[0], out.skeleton);
        for (size_t n = 0; n < _model.nodes.size(); ++n) {
            const tinygltf::Node& node = _model.nodes[n];
            if (node.mesh < 0) continue;
            if (static_cast<size_t>(node.mesh) >= _model.meshes.size()) {
                _read.Fail("node \"" + node.name + "\" names a mesh that is not there");
                continue;
            }
            // A node without a skin passes its index so that its world placement is baked into the
            // vertices; a skinned one passes null, as its joints place it. A mesh used by two
            // nodes is added twice.
            Mesh(_model.meshes[static_cast<size_t>(node.mesh)], node.skin >= 0 ? nullptr : &n, out);
        }
        for (const tinygltf::Animation& animation : _model.animations) Clip(animation, out);
        return _errors.size() == before;
    }

private:
    // Multiplies node matrices from the node up to its root, parents on the left. The guard stops
    // the climb after as many steps as there are nodes, so parent links that form a loop cannot
    // hang it.
    Matrix4x4 World(size_t node) const {
        Matrix4x4 m = NodeMatrix(_model.nodes[node]);
        size_t guard = 0;
        for (int p = _parent[node]; p >= 0 && guard < _model.nodes.size(); p = _parent[static_cast<size_t>(p)], ++guard)
            m = NodeMatrix(_model.nodes[static_cast<size_t>(p)]) * m;
        return m;
    }

    // Fills the joints in the skin's own order, because vertex joint indices and inverse bind
    // matrices both count by that order.
    void Skeleton(const tinygltf::Skin& skin, ::Skeleton& out) {
        std::vector<float> inverse;
        if (skin.inverseBindMatrices >= 0 && !_read.Floats(skin.inverseBindMatrices, 16, inverse, "the skin's inverse bind matrices"))
            return;
        // One 16-value matrix for each joint, or none at all, in which case the joints keep their
        // default inverseBind.
        if (!inverse.empty() && inverse.size() != skin.joints.size() * 16) {
            _read.Fail("the skin has " + std::to_string(skin.joints.size()) + " joints but " +
                       std::to_string(inverse.size() / 16) + " inverse bind matrices");
            return;
        }
        // A pass of its own: the map must be complete before parents are looked up, or a parent
        // listed after its child would look like a node outside the skin.
        for (size_t j = 0; j < skin.joints.size(); ++j) {
            int node = skin.joints[j];
            if (node < 0 || static_cast<size_t>(node) >= _model.nodes.size()) {
                _read.Fail("skin joint " + std::to_string(j) + " names a node that is not there");
                return;
            }
            _jointOf[node] = static_cast<int>(j);
        }
        for (size_t j = 0; j < skin.joints.size(); ++j) {
            auto node = static_cast<size_t>(skin.joints[j]);
            ::Skeleton::Joint joint;
            joint.name = _model.nodes[node].name;
            joint.rest = NodePose(_model.nodes[node]);
            // Joint j's matrix starts at j * 16, so joint 2 takes values 32 to 47.
            if (!inverse.empty()) std::copy_n(inverse.begin() + static_cast<std::ptrdiff_t>(j * 16), 16, joint.inverseBind.m);
            int parent = _parent[node];
            auto found = _jointOf.find(parent);
            if (found != _jointOf.end()) {
                // Keeps the rule that a parent's index is lower than its child's, so a single
                // forward pass can meet parents first. Joint 3 with parent 5 is refused.
                if (found->second >= static_cast<int>(j)) {
                    _read.Fail("joint \"" + joint.name + "\" comes before its parent");
                    return;
                }
                joint.parent = found->second;
            } else if (parent >= 0) {
                // This joint is a root of the skin but hangs below an ordinary node. Its rest pose
                // is relative to that node, so the node's world matrix is kept in rootMatrix.
                out.rootMatrix = World(static_cast<size_t>(parent));
            }
            out.joints.push_back(std::move(joint));
        }
    }

    // Converts one mesh, primitive by primitive. A primitive that fails is left out and the next
    // is still checked, though the reported error makes Build fail in the end. `staticNode` is
    // null for a skinned mesh.
    void Mesh(const tinygltf::Mesh& mesh, const size_t* staticNode, CharacterModel& out) {
        SkinnedMesh result;
        result.name = mesh.name;
        std::vector<std::string> targetNames;
        // Morph target names come from the mesh's extras. An entry that is no string still adds an
        // empty name, so that later names keep their positions.
        if (mesh.extras.Has("targetNames") && mesh.extras.Get("targetNames").IsArray()) {
            const tinygltf::Value& names = mesh.extras.Get("targetNames");
            for (size_t i = 0; i < names.ArrayLen(); ++i)
                targetNames.push_back(names.Get(static_cast<int>(i)).IsString() ? names.Get(static_cast<int>(i)).Get<std::string>() : "");
        }
        Matrix4x4 place = staticNode ? World(*staticNode) : Matrix4x4::Identity();
        for (size_t p = 0; p < mesh.primitives.size(); ++p) {
            const tinygltf::Primitive& prim = mesh.primitives[p];
            std::string where = "mesh \"" + mesh.name + "\" primitive " + std::to_string(p);
            // A mode of -1 is one left unset, which counts as triangles.
            if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) {
                _read.Fail(where + " is not made of triangles");
                continue;
            }
            SkinnedMesh::Primitive out_prim;
            // Gives the accessor index of an attribute, or -1 if the primitive lacks it. Optional
            // attributes are tested for that first; POSITION is not, so a missing one is reported
            // as an error.
            auto attribute = [&](const char* key) {
                auto it = prim.attributes.find(key);
                return it == prim.attributes.end() ? -1 : it->second;
            };
            std::vector<float> values;
            if (!_read.Floats(attribute("POSITION"), 3, values, where + " POSITION")) continue;
            // The vertex count that all other data of this primitive is measured against.
            size_t count = values.size() / 3;
            for (size_t v = 0; v < count; ++v)
                out_prim.positions.push_back(place.MultiplyPoint({values[v * 3], values[v * 3 + 1], values[v * 3 + 2]}));
            // Normals are optional. A set for another number of vertices is dropped without an
            // error and leaves `normals` empty; texture coordinates below work the same way.
            if (attribute("NORMAL") >= 0 && _read.Floats(attribute("NORMAL"), 3, values, where + " NORMAL") && values.size() == count * 3)
                for (size_t v = 0; v < count; ++v)
                    out_prim.normals.push_back(place.MultiplyVector({values[v * 3], values[v * 3 + 1], values[v * 3 + 2]}).Normalized());
            if (attribute("TEXCOORD_0") >= 0 && _read.Floats(attribute("TEXCOORD_0"), 2, values, where + " TEXCOORD_0") &&
                values.size() == count * 2)
                for (size_t v = 0; v < count; ++v) out_prim.uvs.push_back({values[v * 2], values[v * 2 + 1]});
            // Skin data is read only for a skinned node. Unlike normals, data of the wrong length
            // is an error here.
            if (!staticNode && attribute("JOINTS_0") >= 0) {
                std::vector<uint32_t> joints;
                std::vector<float> weights;
                if (!_read.Integers(attribute("JOINTS_0"), 4, joints, where + " JOINTS_0") ||
                    !_read.Floats(attribute("WEIGHTS_0"), 4, weights, where + " WEIGHTS_0"))
                    continue;
                if (joints.size() != count * 4 || weights.size() != count * 4) {
                    _read.Fail(where + " has skin data for another number of vertices");
                    continue;
                }
                for (size_t v = 0; v < count; ++v) {
                    std::array<uint16_t, 4> j{};
                    std::array<float, 4> w{};
                    for (size_t k = 0; k < 4; ++k) {
                        uint32_t joint = joints[v * 4 + k];
                        // Unused slots may hold any index as long as their weight is 0. In a skin
                        // of 20 joints, joint 255 with weight 0 is stored as joint 0, which adds
                        // nothing; with weight 0.5 it is an error and ends the mesh.
                        if (joint >= out.skeleton.joints.size() && weights[v * 4 + k] > 0.0f) {
                            _read.Fail(where + " vertex " + std::to_string(v) + " is bound to joint " + std::to_string(joint) +
                                       ", which is not in the skin");
                            return;
                        }
                        j[k] = static_cast<uint16_t>(joint < out.skeleton.joints.size() ? joint : 0);
                        w[k] = weights[v * 4 + k];
                    }
                    out_prim.joints.push_back(j);
                    out_prim.weights.push_back(w);
                }
            }
            if (prim.indices >= 0) {
                if (!_read.Integers(prim.indices, 1, out_prim.indices, where + " indices")) continue;
            } else {
                // Without indices the vertices are used in order, so they are numbered 0, 1, 2 and
                // so on; users of the mesh then always find an index list.
                for (size_t v = 0; v < count; ++v) out_prim.indices.push_back(static_cast<uint32_t>(v));
            }
            // Indices must form whole triangles and name existing vertices: with 24 vertices, 7
            // indices fail, and so does an index of 24.
            bool inRange = out_prim.indices.size() % 3 == 0;
            for (uint32_t i : out_prim.indices) inRange = inRange && i < count;
            if (!inRange) {
                _read.Fail(where + " has indices that name no vertex");
                continue;
            }
            for (size_t t = 0; t < prim.targets.size(); ++t) {
                SkinnedMesh::MorphTarget target;
                // A target beyond the list of names is called by its number, such as "target2".
                target.name = t < targetNames.size() ? targetNames[t] : "target" + std::to_string(t);
                auto it = prim.targets[t].find("POSITION");
                // Targets that move no positions are skipped, so a morph's place in `morphs` can
                // differ from its number in the file; the name is what stays tied to it.
                if (it == prim.targets[t].end()) continue;
                if (!_read.Floats(it->second, 3, values, where + " morph \"" + target.name + "\"") || values.size() != count * 3) continue;
                // Deltas are stored as the file has them, without applying `place`.
                for (size_t v = 0; v < count; ++v) target.positionDeltas.push_back({values[v * 3], values[v * 3 + 1], values[v * 3 + 2]});
                out_prim.morphs.push_back(std::move(target));
            }
            // With no valid material the primitive keeps its default name and colour, and nothing
            // is reported.
            if (prim.material >= 0 && static_cast<size_t>(prim.material) < _model.materials.size()) {
                const tinygltf::Material& material = _model.materials[static_cast<size_t>(prim.material)];
                out_prim.material = material.name;
                const std::vector<double>& c = material.pbrMetallicRoughness.baseColorFactor;
                if (c.size() == 4)
                    out_prim.baseColor = Color(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                                               static_cast<float>(c[3]));
            }
            result.primitives.push_back(std::move(out_prim));
        }
        out.meshes.push_back(std::move(result));
    }

    // Converts one animation into a clip. Unlike Mesh, it gives up the whole clip at the first
    // error. A clip whose channels were all skipped is still added, so it can be found by name.
    void Clip(const tinygltf::Animation& animation, CharacterModel& out) {
        AnimationClip clip;
        clip.name = animation.name;
        std::string where = "animation \"" + animation.name + "\"";
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            auto joint = _jointOf.find(channel.target_node);
            if (joint == _jointOf.end()) continue;  // only joints are animated here
            if (channel.sampler < 0 || static_cast<size_t>(channel.sampler) >= animation.samplers.size()) {
                _read.Fail(where + " has a channel with no sampler");
                return;
            }
            const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<size_t>(channel.sampler)];
            AnimationClip::Channel c;
            c.joint = joint->second;
            // Floats in one key: 3 for translation and scale, 4 for a rotation.
            int width = 3;
            if (channel.target_path == "rotation") {
                c.path = AnimationClip::Path::Rotation;
                width = 4;
            } else if (channel.target_path == "translation") {
                c.path = AnimationClip::Path::Translation;
            } else if (channel.target_path == "scale") {
                c.path = AnimationClip::Path::Scale;
            } else {
                // Other targets, such as morph weights, are passed over without an error.
                continue;
            }
            // Cubic keys carry tangents beside each value, so their output does not have the
            // one-value-a-key layout read below.
            if (sampler.interpolation == "CUBICSPLINE") {
                _read.Fail(where + " uses cubic spline keys, which are not read; export it sampled or linear");
                return;
            }
            c.step = sampler.interpolation == "STEP";
            if (!_read.Floats(sampler.input, 1, c.times, where + " key times") ||
                !_read.Floats(sampler.output, width, c.values, where + " key values"))
                return;
            // Ten rotation keys need 10 * 4 = 40 floats.
            if (c.values.size() != c.times.size() * static_cast<size_t>(width)) {
                _read.Fail(where + " has key values for another number of keys");
                return;
            }
            // Equal times are allowed. Written as a negated >= so that a NaN time fails too, which
            // a plain < would let through.
            for (size_t k = 1; k < c.times.size(); ++k)
                if (!(c.times[k] >= c.times[k - 1])) {
                    _read.Fail(where + " has key times out of order");
                    return;
                }
            // Times are in order by now, so the last is the channel's latest; channels ending at
            // 1.2 and 2.0 give a clip of 2.0.
            if (!c.times.empty()) clip.duration = std::max(clip.duration, c.times.back());
            clip.channels.push_back(std::move(c));
        }
        out.clips.push_back(std::move(clip));
    }

    const tinygltf::Model& _model;
    Reader _read;
    // The same list that `_read` reports to, which is how Build sees the reader's failures when it
    // counts.
    std::vector<std::string>& _errors;
    // Parent node of each node, by node index; -1 for none.
    std::vector<int> _parent;
    // From node index to joint index. Filled by Skeleton, read by Clip, and empty when the file
    // has no skin.
    std::map<int, int> _jointOf;
};

// Turns a parse result into a model or error lines. A parser that failed without a message still
// gets one here, so the caller's list has a reason. A model built only in part is dropped.
std::optional<CharacterModel> Finish(const std::string& name, bool ok, const tinygltf::Model& model, const std::string& err,
                                     std::vector<std::string>& errors) {
    if (!ok) {
        errors.push_back(name + ": " + (err.empty() ? std::string("not a glTF model") : err));
        return std::nullopt;
    }
    CharacterModel out;
    out.path = name;
    if (!ModelBuilder(model, name, errors).Build(out)) return std::nullopt;
    return out;
}

}  // namespace

// Loads from memory and hands out a shared, read-only model; null means failure, with the reasons
// added to `errors`.
std::shared_ptr<const CharacterModel> ModelLoader::Read(const std::string& name, const std::vector<unsigned char>& bytes,
                                                        std::vector<std::string>& errors) {
    std::optional<CharacterModel> loaded = LoadBinary(name, bytes, errors);
    if (!loaded) return nullptr;
    auto model = std::make_shared<CharacterModel>(std::move(*loaded));
    model->path = name;
    return model;
}

// Accepts both forms of glTF despite its name, telling them apart by the first bytes. `name`
// serves as the model's path and as the prefix of error lines; nothing is opened by it.
std::optional<CharacterModel> ModelLoader::LoadBinary(const std::string& name, const std::vector<unsigned char>& bytes,
                                                      std::vector<std::string>& errors) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepImage, nullptr);
    // Set before parsing, since the parser calls these when a buffer or image names another file.
    loader.SetFsCallbacks(tinygltf::FsCallbacks{NoFile, SamePath, NoRead, NoWrite, nullptr});
    tinygltf::Model model;
    std::string err, warn;
    bool ok = false;
    // Binary glTF starts with these four letters; anything else is tried as JSON text. The size
    // test comes first so that a shorter input is not read past its end.
    if (bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "glTF"))
        ok = loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(), static_cast<unsigned int>(bytes.size()));
    else
        ok = loader.LoadASCIIFromString(&model, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<unsigned int>(bytes.size()), "");
    return Finish(name, ok, model, err, errors);
}

// Reads the whole file into memory and goes on through LoadBinary, so a file and a byte array are
// treated alike.
std::optional<CharacterModel> ModelLoader::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    // Binary mode keeps the platform from translating line ends, which would corrupt the data.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return std::nullopt;
    }
    // The extra parentheses round the first argument keep this from being parsed as a function
    // declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadBinary(file.string(), bytes, errors);
}
