#pragma once
// Arrows at the screen edge pointing at tagged targets the camera does not show.
//
// Every late frame each active node tagged `targetTag` is projected with `camera` (its node's world
// pose and its vertical field of view, the screen's aspect). A target in front of the camera and
// inside the view has its arrow hidden; any other target gets an arrow on the edge of this node's
// rectangle, kept `edgeMargin` reference pixels inside, in the target's direction from the centre,
// and turned about z so that an arrow drawn pointing right (+x) points at it. A target behind the
// camera is placed by its side and height relative to the view, so one behind on the right gets an
// arrow on the right edge.
//
// The arrows are this node's children, one per target in hierarchy order; when there are more
// targets than children and `arrowTemplate` names a template, more arrows are copied from it. Spare
// arrows are hidden. Without a camera every arrow is hidden. Poses are read in the late frame, so
// a camera moved by the CameraBrain afterwards shows up a frame later.
//
// Markers: each target in view gets a marker, a child of `markers` (copied from `markerTemplate`
// when there are too few), placed in that node's rectangle where the point `markerHeight` above
// the target shows. Being widgets they are drawn over the whole world, the player's body too.
// Spare markers are hidden, and all of them while this component is inactive.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit/Camera.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class SceneNode;

class RadarArrows : public Component {
public:
    Ref<Camera> camera;
    std::string targetTag;
    std::string arrowTemplate;  // template path, optional
    float edgeMargin = 60.0f;   // reference pixels
    Ref<SceneNode> markers;      // optional
    std::string markerTemplate;  // template path, optional
    float markerHeight = 1.0f;   // world units above the target

    void SetCamera(Camera* newCamera) { camera = newCamera; }
    bool HasCamera() const { return camera.Get() != nullptr; }
    void SetTargetTag(const std::string& tag) { targetTag = tag; }

    // Where an arrow goes for a target at this view-space position, as an offset from the centre of
    // a rectangle of the given size; false when the target is in view and needs no arrow.
    bool Place(const Vector3& viewPosition, const Vector2& rectSize, Vector2& offset, float& angleDegrees) const;

    void OnLateFrame() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<RadarArrows>& type);

private:
    // Normalised screen coordinates (-1..1 across the view) of a view-space position in front of
    // the camera; false behind it.
    bool ToScreen(const Vector3& viewPosition, Vector2& ndc) const;
    SceneNode* ArrowAt(size_t index);
    SceneNode* MarkerAt(size_t index);
    void HideArrowsFrom(size_t index);
    void HideMarkersFrom(size_t index);

    bool _templateFailed = false;
    bool _markerTemplateFailed = false;
    std::string _hashedTag;  // the targetTag that _tagged was found for
    uint64_t _taggedVersion = 0;
    bool _taggedKnown = false;
    std::vector<Ref<SceneNode>> _tagged;
    std::vector<SceneNode*> _targets;
};
