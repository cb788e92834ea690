/*
 * Sorts the tagged targets each late frame into those out of view, which get an arrow, and those
 * in view, which get a marker. OnLateFrame moves each target into view space and asks Place, which
 * relies on ToScreen for the projection; ArrowAt and MarkerAt then supply widgets by index,
 * growing the pools on demand. The counts of widgets used decide which leftovers are hidden at the
 * end. The tagged nodes are cached between frames, while their activity and positions are read
 * afresh.
 */
#include "platform/kit/RadarArrows.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Input.h"
#include "platform/base/Log.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/math/Matrix4x4.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/RectTransform.h"

namespace {

// Every node with the tag, active or not, in hierarchy order. Nothing here changes the tree, so
// children are walked in place.
void CollectTagged(const SceneNode& node, const std::string& tag, uint64_t hash, std::vector<Ref<SceneNode>>& out) {
    // The passed node itself is not tested, only what lies below it. The hash comparison rejects
    // most nodes cheaply, and CompareTag settles a hash collision.
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        SceneNode* child = node.Child(i);
        if (child->TagHash() == hash && child->CompareTag(tag)) out.emplace_back(child);
        CollectTagged(*child, tag, hash, out);
    }
}

}  // namespace

bool RadarArrows::ToScreen(const Vector3& viewPosition, Vector2& ndc) const {
    const Camera* lens = camera.Get();
    float fov = lens ? lens->fieldOfView : 60.0f;
    float nearClip = lens ? lens->nearClip : 0.3f;
    Vector2 screen = GetRuntime().GetInput().ScreenSize();
    float aspect = screen.y > 0.0f ? screen.x / screen.y : 16.0f / 9.0f;
    // The floor keeps the divisions below away from zero at a very narrow field of view.
    float tanHalf = std::max(std::tan(fov * 0.5f * Mathf::Deg2Rad), 1e-6f);
    // Behind the camera only the side counts.
    bool inFront = viewPosition.z > nearClip;
    // Dividing by a negative z would mirror the point: x = 2 at z = -5 would land on the left. A
    // depth of 1 keeps both signs.
    float depth = inFront ? viewPosition.z : 1.0f;
    ndc = {viewPosition.x / (depth * tanHalf * aspect), viewPosition.y / (depth * tanHalf)};
    return inFront;
}

// Pushes the projected point along its ray from the centre until it meets the inset rectangle. For
// an 800 by 600 rectangle and a margin of 60 the half sizes are 340 and 240; ndc (2, 0.5) is the
// point (800, 150), the scale is 0.425 and the offset (340, 63.75).
bool RadarArrows::Place(const Vector3& viewPosition, const Vector2& rectSize, Vector2& offset,
                        float& angleDegrees) const {
    const Camera* lens = camera.Get();
    if (std::tan((lens ? lens->fieldOfView : 60.0f) * 0.5f * Mathf::Deg2Rad) <= 0.0f) return false;
    Vector2 ndc;
    bool inFront = ToScreen(viewPosition, ndc);
    if (inFront && std::fabs(ndc.x) <= 1.0f && std::fabs(ndc.y) <= 1.0f) return false;
    // A target on the view axis behind the camera has no side to point to, so its arrow goes to
    // the bottom edge.
    if (ndc.SqrMagnitude() < 1e-12f) ndc = {0.0f, -1.0f};  // straight behind

    Vector2 point{ndc.x * rectSize.x * 0.5f, ndc.y * rectSize.y * 0.5f};
    // A margin larger than half the rectangle collapses that axis to the centre line instead of
    // flipping the arrow to the other side.
    float halfX = std::max(0.0f, rectSize.x * 0.5f - edgeMargin);
    float halfY = std::max(0.0f, rectSize.y * 0.5f - edgeMargin);
    float scale = 1e30f;
    // The smaller ratio is the border met first. Near-zero coordinates are left out to avoid
    // dividing by them. The scale may exceed 1, which moves a point behind the camera but near the
    // centre out to the edge.
    if (std::fabs(point.x) > 1e-6f) scale = std::min(scale, halfX / std::fabs(point.x));
    if (std::fabs(point.y) > 1e-6f) scale = std::min(scale, halfY / std::fabs(point.y));
    offset = point * scale;
    angleDegrees = std::atan2(point.y, point.x) * Mathf::Rad2Deg;
    return true;
}

void RadarArrows::OnLateFrame() {
    const Camera* lens = camera.Get();
    if (!lens || targetTag.empty()) {
        HideArrowsFrom(0);
        HideMarkersFrom(0);
        return;
    }
    // The tagged nodes are looked up again only after the tree or the tag changed.
    SceneManager& scenes = GetRuntime().Scenes();
    if (!_taggedKnown || _hashedTag != targetTag || _taggedVersion != scenes.StructureVersion()) {
        _hashedTag = targetTag;
        _taggedVersion = scenes.StructureVersion();
        _taggedKnown = true;
        _tagged.clear();
        uint64_t hash = SceneNode::HashName(targetTag);
        for (SceneNode* root : {scenes.SceneRoot(), scenes.PersistentRoot()}) {
            if (root) CollectTagged(*root, targetTag, hash, _tagged);
        }
    }
    std::vector<SceneNode*>& targets = _targets;
    // Clearing the member keeps its storage for the next frame.
    targets.clear();
    for (const Ref<SceneNode>& ref : _tagged) {
        SceneNode* node = ref.Get();
        // The cached list includes inactive nodes, so activity is tested here every frame.
        if (node && node->ActiveInHierarchy() && !node->IsDestroyed()) targets.push_back(node);
    }

    const SceneNode& eye = lens->Node();
    Matrix4x4 view = Matrix4x4::View(eye.Position(), eye.Rotation());
    Vector2 rectSize = RectTransform::RectOf(Node()).Size();
    size_t used = 0;
    size_t marked = 0;
    SceneNode* markerArea = markers.Get();
    Vector2 markerAreaSize = markerArea ? RectTransform::RectOf(*markerArea).Size() : Vector2{};
    for (SceneNode* target : targets) {
        Vector2 offset;
        float angle = 0.0f;
        // False from Place means no arrow, so the target is tried for a marker instead.
        if (!Place(view.MultiplyPoint(target->Position()), rectSize, offset, angle)) {
            Vector2 ndc;
            SceneNode* marker = markerArea ? MarkerAt(marked) : nullptr;
            // The raised point is projected separately and can be behind the near plane even when
            // the target is not. `marked` then stays put, so the next target reuses this marker.
            if (!marker || !ToScreen(view.MultiplyPoint(target->Position() + Vector3::Up() * markerHeight), ndc)) continue;
            ++marked;
            RectTransform* rect = marker->GetComponent<RectTransform>();
            if (!rect) rect = marker->AddComponent<RectTransform>();
            // Centre anchors are needed because the position is computed as an offset from the
            // centre.
            rect->anchorMin = rect->anchorMax = Vector2{0.5f, 0.5f};
            rect->SetAnchoredPosition(Vector2{ndc.x * markerAreaSize.x * 0.5f, ndc.y * markerAreaSize.y * 0.5f});
            if (!marker->ActiveSelf()) marker->SetActive(true);
            continue;
        }
        SceneNode* arrow = ArrowAt(used);
        if (!arrow) break;
        ++used;
        RectTransform* rect = arrow->GetComponent<RectTransform>();
        if (!rect) rect = arrow->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = Vector2{0.5f, 0.5f};
        rect->SetAnchoredPosition(offset);
        arrow->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, angle));
        if (!arrow->ActiveSelf()) arrow->SetActive(true);
    }
    // Both counts are also the index of the first spare child.
    HideArrowsFrom(used);
    HideMarkersFrom(marked);
}

// Markers hang under their own node, so switching this one off need not hide them.
void RadarArrows::OnDisabled() { HideMarkersFrom(0); }

// Uses the children already there before copying the template. A failed copy is remembered, so the
// warning is not repeated every frame.
SceneNode* RadarArrows::MarkerAt(size_t index) {
    SceneNode* area = markers.Get();
    while (area && area->ChildCount() <= index) {
        if (markerTemplate.empty() || _markerTemplateFailed) return nullptr;
        if (!GetRuntime().Peer<ContentLibrary>().Instantiate(markerTemplate, area)) {
            Debug::LogWarning("RadarArrows on " + Node().Path() + ": cannot copy marker template \"" + markerTemplate + "\"");
            _markerTemplateFailed = true;
            return nullptr;
        }
    }
    return area ? area->Child(index) : nullptr;
}

void RadarArrows::HideMarkersFrom(size_t index) {
    SceneNode* area = markers.Get();
    for (size_t i = index; area && i < area->ChildCount(); ++i) {
        if (area->Child(i)->ActiveSelf()) area->Child(i)->SetActive(false);
    }
}

// Works as MarkerAt does, on this node's own children. Each child counts as an arrow whatever it
// is, so anything else placed here would be moved and hidden too.
SceneNode* RadarArrows::ArrowAt(size_t index) {
    while (Node().ChildCount() <= index) {
        if (arrowTemplate.empty() || _templateFailed) return nullptr;
        if (!GetRuntime().Peer<ContentLibrary>().Instantiate(arrowTemplate, &Node())) {
            Debug::LogWarning("RadarArrows on " + Node().Path() + ": cannot copy arrow template \"" + arrowTemplate + "\"");
            _templateFailed = true;
            return nullptr;
        }
    }
    return Node().Child(index);
}

void RadarArrows::HideArrowsFrom(size_t index) {
    for (size_t i = index; i < Node().ChildCount(); ++i) {
        if (Node().Child(i)->ActiveSelf()) Node().Child(i)->SetActive(false);
    }
}

// SetTargetTag needs no follow-up call: the next late frame finds the tag different from
// _hashedTag and searches again.
void RadarArrows::Describe(TypeBuilder<RadarArrows>& type) {
    type.Field("camera", &RadarArrows::camera)
        .Field("targetTag", &RadarArrows::targetTag)
        .Field("arrowTemplate", &RadarArrows::arrowTemplate)
        .Field("edgeMargin", &RadarArrows::edgeMargin)
        .Field("markers", &RadarArrows::markers)
        .Field("markerTemplate", &RadarArrows::markerTemplate)
        .Field("markerHeight", &RadarArrows::markerHeight)
        .Op("SetTargetTag", &RadarArrows::SetTargetTag);
}
