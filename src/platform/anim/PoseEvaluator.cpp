/*
 * Turns an animator's state, movement and IK goals into a finished skeleton in two halves. Step
 * tracks the ground, eases the weights, names the showing clip and fills the face; Refresh samples
 * and blends the clips with those weights and writes matrices, tints, attachments and bone nodes.
 * Reset has to supply a model first, as both halves return early without one, and Refresh relies
 * on the time, distance and weights the last Step stored. Items hung on the bone nodes that
 * Refresh places are noticed by the next Step, which then brings in the carry clips.
 */
#include "platform/anim/PoseEvaluator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/HeadLookAt.h"
#include "platform/anim/ModelAttachment.h"
#include "platform/anim/PoseMixer.h"
#include "platform/anim/TwoBoneIK.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

namespace {

// Humanoid bones parents first, so a bone's node is placed after the node above it.
constexpr HumanBone BoneOrder[] = {HumanBone::Spine,     HumanBone::Head,       HumanBone::LeftElbow,
                                   HumanBone::LeftHand,  HumanBone::RightElbow, HumanBone::RightHand};

bool Among(std::string_view state, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), state) != names.end();
}

// Moves a weight linearly toward 1 or 0 and stops at the end. With 0.15 seconds and a delta of
// 0.03 each call adds 0.2, so a full ease takes five calls; a duration of zero jumps at once.
float Ease(float value, bool up, float delta, float seconds) {
    float step = seconds > 0.0f ? delta / seconds : 1.0f;
    return Mathf::Clamp01(value + (up ? step : -step));
}

// Floor rather than truncation keeps negative input in range: -0.25 gives 0.75.
double Fraction(double value) { return value - std::floor(value); }

Vector3 Translation(const Matrix4x4& m) { return {m(0, 3), m(1, 3), m(2, 3)}; }

// Without a controller a state loops; a state the controller does not list plays once and holds
// its end.
bool Loops(const AnimatorController* controller, std::string_view state) {
    if (!controller) return true;
    int index = controller->FindState(state);
    return index >= 0 && controller->states[static_cast<size_t>(index)].loop;
}

}  // namespace

void PoseEvaluator::Reset(const CharacterModel* model) {
    *this = PoseEvaluator();
    // Starting from a fresh object also drops the bone links, so the next Refresh binds them again
    // and takes the nodes' turns at that moment as authored.
    _model = model;
    if (!model) return;
    const Skeleton& s = model->skeleton;
    _chains[0] = {s.IndexOf("LeftUpperArm"), s.IndexOf("LeftLowerArm"), s.IndexOf("LeftHand")};
    _chains[1] = {s.IndexOf("RightUpperArm"), s.IndexOf("RightLowerArm"), s.IndexOf("RightHand")};
    for (size_t side = 0; side < 2; ++side) {
        std::string prefix = side == 0 ? "Left" : "Right";
        _arms[side] = {s.IndexOf(prefix + "Shoulder"), s.IndexOf(prefix + "UpperArm"), s.IndexOf(prefix + "LowerArm"),
                       s.IndexOf(prefix + "Hand")};
    }
    // The hands' rest turns are worked out once here because SolveIK measures goal rotations from
    // them.
    std::vector<JointPose> rest = s.RestPose();
    for (size_t side = 0; side < 2; ++side)
        if (_chains[side].end >= 0) _handRest[side] = TwoBoneIK::ModelRotation(s, rest, _chains[side].end);
    _neck = s.IndexOf("Neck");
    _head = s.IndexOf("Head");
}

void PoseEvaluator::SampleClip(const AnimationClip* clip, double seconds, std::vector<JointPose>& pose) const {
    // The rest pose goes in first, so without a clip the result is still a complete pose.
    pose = _model->skeleton.RestPose();
    if (clip) clip->Sample(static_cast<float>(seconds), pose);
}

// A state's clip at the state's place in its pass.
void PoseEvaluator::SampleState(const std::string& state, double normalizedTime, bool loop,
                                std::vector<JointPose>& pose) const {
    const AnimationClip* clip = _model->FindClip(state);
    // For a two-second clip at normalized time 2.25, a looping state samples a quarter in, at 0.5
    // seconds, while a non-looping one clamps to 1 and holds the last moment.
    double pass = loop ? Fraction(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0);
    SampleClip(clip, clip ? pass * clip->duration : 0.0, pose);
}

// A looping clip by a count of cycles.
void PoseEvaluator::SampleCycle(const char* name, double cycles, std::vector<JointPose>& pose) const {
    const AnimationClip* clip = _model->FindClip(name);
    SampleClip(clip, clip ? Fraction(cycles) * clip->duration : 0.0, pose);
}

// Measures horizontal movement between calls. The first call has nothing to compare with, so it
// only stores the position and picks the blink offset.
void PoseEvaluator::TrackGround(const SceneNode& node, float gameDelta) {
    Vector3 position = node.Position();
    if (!_tracked) {
        _tracked = true;
        _lastPosition = position;
        // each character blinks at its own moment, the same every run
        uint64_t seed = SceneNode::HashName(node.Path()) ^ static_cast<uint64_t>(std::fabs(position.x * 97.0f + position.z * 31.0f) * 1000.0f);
        // Maps the seed to an offset from 0 up to just under BlinkEvery; a remainder of 500 gives
        // 1.85 seconds.
        _blinkOffset = static_cast<float>(seed % 1000) / 1000.0f * BlinkEvery;
        return;
    }
    Vector3 step = position - _lastPosition;
    // Stored before the early return below, so movement during a frame without game time is
    // dropped instead of showing up later as a burst of speed.
    _lastPosition = position;
    // Height is ignored, so rising or falling does not set the legs walking.
    step.y = 0.0f;
    float distance = step.Magnitude();
    if (gameDelta <= 0.0f) return;
    // a teleport (a spawn, a level's reset) is no step
    if (distance > 2.0f) distance = 0.0f;
    float speed = distance / gameDelta;
    // Smooths the speed over about a tenth of a second: a 0.02 second frame closes a fifth of the
    // gap, and the cap at 1 keeps long frames from overshooting.
    _groundSpeed = Mathf::Lerp(_groundSpeed, speed, std::min(1.0f, gameDelta / 0.1f));
    _distance += distance;
}

// Builds the pose in layers: idle, then talk, then gait, each blended over the result so far. The
// gait comes last, so at full weight it hides the talk beneath it.
void PoseEvaluator::StandWalkOrTalk(const Animator& animator, std::vector<JointPose>& pose) {
    // With a state playing, idle follows the animator's own clock; without one there is no
    // normalized time to follow, so game time drives the cycle.
    if (!animator.CurrentStateName().empty()) {
        SampleState("Idle", animator.NormalizedTime(), true, pose);
    } else {
        const AnimationClip* idle = _model->FindClip("Idle");
        SampleCycle("Idle", idle && idle->duration > 0 ? _time / idle->duration : 0.0, pose);
    }
    const AnimationClip* talk = _model->FindClip("Talk");
    if (_talkWeight > 0.0f && talk) {
        SampleCycle("Talk", talk->duration > 0 ? _time / talk->duration : 0.0, _scratch);
        PoseMixer::Blend(pose, _scratch, _talkWeight, _blend);
        // Swapping hands over the blended result without a copy and keeps the old buffer for the
        // next blend.
        pose.swap(_blend);
    }
    const char* gait = _running ? "Run" : "Walk";
    if (_moveWeight > 0.0f && _model->FindClip(gait)) {
        // Distance over stride counts cycles: 3.5 metres walked at 1.4 per cycle is 2.5 cycles, so
        // the clip is sampled at its middle.
        SampleCycle(gait, _distance / (_running ? RunStride : WalkStride), _scratch);
        PoseMixer::Blend(pose, _scratch, _moveWeight, _blend);
        pose.swap(_blend);
    }
}

bool PoseEvaluator::Step(Animator& animator, float gameDelta, float delta, double time, bool talking,
                         PosedSkeleton& out) {
    if (!_model) return false;
    // Runs before the early return so the stored position stays current even while the animator's
    // time stands still.
    TrackGround(animator.Node(), gameDelta);
    // Until the first Refresh has run, a zero delta still goes through, so a clip name and a face
    // exist from the start.
    if (_posed && delta <= 0.0f) return false;
    _time = time;
    const std::string& current = animator.CurrentStateName();
    bool standing = current.empty() || current == "Idle";
    bool moving = standing && _groundSpeed > WalkSpeed;
    _moveWeight = Ease(_moveWeight, moving, delta, EaseSeconds);
    _talkWeight = Ease(_talkWeight, standing && talking && !moving, delta, EaseSeconds);
    // Changed only while moving, so a run that is easing out stays a run instead of switching to
    // the walk clip as it slows.
    if (moving) _running = _groundSpeed > RunSpeed;
    // Another state takes over at once; coming back to Idle, walk and talk ease in again from
    // zero.
    if (!standing) _moveWeight = _talkWeight = 0.0f;

    // Static, because pointers to these names are passed around below and must outlive the
    // expressions that choose them.
    static const std::string Idle = "Idle", Talk = "Talk", Walk = "Walk", Run = "Run", CarryOne = "CarryOne",
                             CarryTwo = "CarryTwo";
    FindCarry();
    const std::string* carry = _carry == Carry::Both ? &CarryTwo : _carry == Carry::None ? nullptr : &CarryOne;
    // A model without the needed carry clip is treated as if nothing were held.
    if (carry && !_model->FindClip(*carry)) carry = nullptr;
    // what is picked up takes a moment to come into the hand; the arm lifts once it is there
    _carryHeldFor = carry ? _carryHeldFor + delta : 0.0f;
    // With the defaults the arm starts to lift after one second of holding and is fully up about
    // 0.15 seconds later; any state other than Idle lowers it.
    _carryWeight = Ease(_carryWeight, standing && carry && _carryHeldFor >= SettleSeconds, delta, EaseSeconds);
    // Left untouched once the hands are empty, so HoldCarried still knows which arm to ease down.
    if (carry) {
        _carryShown = *carry;
        _carried = _carry;
    }
    // Later choices override earlier ones: the movement clip, then the carry clip, then the
    // incoming state once a transition is half done.
    const std::string* shown = &current;
    if (standing) shown = _moveWeight >= 0.5f ? (_running ? &Run : &Walk) : _talkWeight >= 0.5f ? &Talk : &Idle;
    if (standing && _carryWeight >= 0.5f && !_carryShown.empty()) shown = &_carryShown;
    if (animator.IsInTransition() && animator.TransitionWeight() >= 0.5f) shown = &animator.NextStateName();
    // The clip is looked up only when the wanted name changes; the reported name stays empty if
    // the model has no such clip.
    if (*shown != _clipAsked) {
        _clipAsked = *shown;
        _clip = _model->FindClip(*shown) ? *shown : std::string();
    }
    FillFace(animator, delta, time, talking, out);
    return true;
}

// Rebuilds the pose from the clips each time, so IK from an earlier call does not pile up. The
// order below matters: blend, solve IK, compute matrices, then move the nodes that read those
// matrices.
void PoseEvaluator::Refresh(Animator& animator, PosedSkeleton& out) {
    if (!_model) return;
    _posed = true;
    const AnimatorController* controller = animator.Controller();
    const std::string& current = animator.CurrentStateName();
    if (current.empty() || current == "Idle") {
        StandWalkOrTalk(animator, _pose);
        HoldCarried();
    } else SampleState(current, animator.NormalizedTime(), Loops(controller, current), _pose);
    if (animator.IsInTransition()) {
        const std::string& next = animator.NextStateName();
        SampleState(next, animator.NextNormalizedTime(), Loops(controller, next), _scratch2);
        PoseMixer::Blend(_pose, _scratch2, animator.TransitionWeight(), _blend);
        _pose.swap(_blend);
    }
    // Comes after the cross-fade so the hands are pulled from the final blended pose, and before
    // the matrices so that they include the result.
    SolveIK(animator);
    const Skeleton& skeleton = _model->skeleton;
    skeleton.ModelMatrices(_pose, out.jointModel);
    skeleton.SkinMatrices(out.jointModel, out.skin);
    out.model = _model;
    FillTints(animator, out);
    FillAttachments(animator, out);
    MoveBones(animator, out);
}

// Children beyond the authored count are taken as carried: with two authored, only the third
// onward are checked. Before MoveBones has bound the bone its joint is -1, so nothing counts as
// held.
bool PoseEvaluator::Holds(HumanBone bone) const {
    const BoneLink& link = _links[static_cast<size_t>(bone)];
    const SceneNode* node = link.node.Get();
    if (link.joint < 0 || !node) return false;
    for (size_t i = link.children; i < node->ChildCount(); ++i)
        if (node->Child(i)->ActiveInHierarchy()) return true;
    return false;
}

// An item on the spine, or one in each hand, counts as a two-hand carry.
void PoseEvaluator::FindCarry() {
    bool left = Holds(HumanBone::LeftHand), right = Holds(HumanBone::RightHand);
    if (Holds(HumanBone::Spine) || (left && right)) _carry = Carry::Both;
    else _carry = left ? Carry::Left : right ? Carry::Right : Carry::None;
}

// The carrying arms take their turns from the carry clip; the legs go on standing or walking.
void PoseEvaluator::HoldCarried() {
    if (_carryWeight <= 0.0f || _carryShown.empty()) return;
    // the one-hand clip lifts the right arm; a left-hand item takes its left arm from the two-hand clip
    bool both = _carryShown == "CarryTwo";
    const char* name = both || _carried != Carry::Left ? _carryShown.c_str() : "CarryTwo";
    const AnimationClip* clip = _model->FindClip(name);
    if (!clip) return;
    SampleCycle(name, clip->duration > 0 ? _time / clip->duration : 0.0, _scratch);
    bool leftArm = both || _carried == Carry::Left, rightArm = both || _carried != Carry::Left;
    for (size_t side = 0; side < 2; ++side) {
        if (!(side == 0 ? leftArm : rightArm)) continue;
        // Only rotations of the four arm joints are blended, which leaves the body and legs to the
        // clip beneath; joints the skeleton lacks are skipped.
        for (int joint : _arms[side]) {
            if (joint < 0) continue;
            auto j = static_cast<size_t>(joint);
            _pose[j].rotation = Quaternion::Slerp(_pose[j].rotation, _scratch[j].rotation, _carryWeight);
        }
    }
}

// True before the first pose, so that the nodes get placed and bound. Unlike Holds it compares
// child counts alone, so an inactive extra child counts too.
bool PoseEvaluator::Followed() const {
    if (!_posed) return true;
    for (const BoneLink& link : _links) {
        const SceneNode* node = link.node.Get();
        if (node && node->ChildCount() > link.children) return true;
    }
    return false;
}

void PoseEvaluator::SolveIK(Animator& animator) {
    const AnimatorIKState& ik = animator.IKState();
    const SceneNode& node = animator.Node();
    const Skeleton& skeleton = _model->skeleton;
    for (IKGoal goal : {IKGoal::LeftHand, IKGoal::RightHand}) {
        const AnimatorIKState::Goal& g = ik.Of(goal);
        const TwoBoneIK::Chain& chain = _chains[goal == IKGoal::LeftHand ? 0 : 1];
        if (g.positionWeight > 0.0f) {
            const AnimatorIKState::Hint& h = ik.Of(goal == IKGoal::LeftHand ? IKHint::LeftElbow : IKHint::RightElbow);
            // Goals arrive in world space, while the pose is solved in the space of the animator's
            // node.
            Vector3 target = node.InverseTransformPoint(g.position);
            Vector3 hint = node.InverseTransformPoint(h.position);
            TwoBoneIK::Solve(skeleton, _pose, chain, target, h.weight > 0.0f ? &hint : nullptr, g.positionWeight);
        }
        // a goal turned as the character is leaves the hand as it rests
        if (g.rotationWeight > 0.0f && chain.end >= 0) {
            const Quaternion& rest = _handRest[goal == IKGoal::LeftHand ? 0 : 1];
            // Runs after the arm solve, which turns the joints above the hand and would otherwise
            // carry the hand's orientation away with it.
            TwoBoneIK::Orient(skeleton, _pose, chain.end, node.Rotation().Inverse() * g.rotation * rest, g.rotationWeight);
        }
    }
    if (ik.lookAtWeight > 0.0f)
        HeadLookAt::Solve(skeleton, _pose, _neck, _head, node.InverseTransformPoint(ik.lookAtPosition), ik.lookAtWeight);
}

void PoseEvaluator::FillFace(const Animator& animator, float delta, double time, bool talking, PosedSkeleton& out) {
    // The face follows whichever state dominates, switching to the incoming one at half the
    // transition.
    std::string_view state = animator.IsInTransition() && animator.TransitionWeight() >= 0.5f
                                 ? std::string_view(animator.NextStateName())
                                 : std::string_view(animator.CurrentStateName());
    bool talks = talking || state == "Talk";
    bool happy = Among(state, {"Happy", "Cheer", "Clap", "Dance", "Dance2", "Pose"});
    bool sad = Among(state, {"Sad", "Lose"});
    auto& face = _face;
    auto slot = [](FaceMorph morph) { return static_cast<size_t>(morph); };
    face[slot(FaceMorph::Happy)] = Ease(face[slot(FaceMorph::Happy)], happy, delta, MoodSeconds);
    face[slot(FaceMorph::Sad)] = Ease(face[slot(FaceMorph::Sad)], sad, delta, MoodSeconds);
    _mouth = Ease(_mouth, talks, delta, EaseSeconds);
    // the mouth opens and closes about three times a second
    float chatter = 0.5f + 0.5f * std::sin(static_cast<float>(time) * 2.0f * Mathf::PI * 3.0f);
    // The eased mouth weight scales the chatter, so speech fades in and out rather than stopping
    // with the mouth open.
    face[slot(FaceMorph::Talk)] = _mouth * chatter;
    double blinkAt = std::fmod(time + _blinkOffset, static_cast<double>(BlinkEvery));
    float blink = 0.0f;
    // A triangle over the blink's 0.16 seconds: 0 at the start, 0.5 at 0.04, fully closed at 0.08
    // and open again at the end.
    if (blinkAt < BlinkSeconds) blink = 1.0f - std::fabs(2.0f * static_cast<float>(blinkAt) / BlinkSeconds - 1.0f);
    face[slot(FaceMorph::Blink)] = blink;
    out.face = face;
}

void PoseEvaluator::FillAttachments(Animator& animator, PosedSkeleton& out) {
    out.attachments.clear();
    // the tree below rarely changes: look for attachments again only when it has
    uint64_t version = animator.GetRuntime().Scenes().StructureVersion();
    if (!_attachmentsFound || version != _attachmentsVersion) {
        _attachmentsFound = true;
        _attachmentsVersion = version;
        _attachments.clear();
        for (ModelAttachment* attachment : animator.Node().GetComponentsInChildren<ModelAttachment>(true))
            _attachments.emplace_back(attachment);
    }
    for (const Ref<ModelAttachment>& ref : _attachments) {
        ModelAttachment* attachment = ref.Get();
        // Activity is tested on every call, not in the search, so switching an accessory off takes
        // effect without a new search; one that has been destroyed is skipped too.
        if (!attachment || !attachment->IsActiveAndEnabled()) continue;
        const CharacterModel* model = attachment->Model();
        int joint = _model->skeleton.IndexOf(attachment->socket);
        if (!model || joint < 0) continue;
        PosedSkeleton::Attachment hung;
        hung.model = model;
        hung.joint = joint;
        hung.tint = attachment->tint;
        out.attachments.push_back(hung);
    }
}

// Writes one colour per primitive in mesh order, white where no tint matches, so the list lines up
// with the model's primitives. If several tints name the same material, the last wins.
void PoseEvaluator::FillTints(const Animator& animator, PosedSkeleton& out) const {
    out.tints.clear();
    if (animator.tints.empty()) return;
    for (const SkinnedMesh& mesh : _model->meshes) {
        for (const SkinnedMesh::Primitive& primitive : mesh.primitives) {
            // a tint multiplies the material's own colour, so the one that shows the authored colour is their ratio
            Color color = Color::White();
            for (const MaterialTint& tint : animator.tints) {
                if (tint.material != primitive.material) continue;
                // Wanted 0.5 over an own value of 0.25 gives 2, which multiplies back to 0.5. The
                // floor of 0.02 prevents division by zero and limits how far a nearly black
                // channel is boosted.
                auto ratio = [](float wanted, float own) { return wanted / std::max(own, 0.02f); };
                const Color& own = primitive.baseColor;
                color = {ratio(tint.color.r, own.r), ratio(tint.color.g, own.g), ratio(tint.color.b, own.b), 1.0f};
            }
            out.tints.push_back(color);
        }
    }
}

void PoseEvaluator::MoveBones(Animator& animator, const PosedSkeleton& out) {
    SceneNode& node = animator.Node();
    Quaternion frame = node.Rotation();
    const Skeleton& skeleton = _model->skeleton;
    for (HumanBone bone : BoneOrder) {
        BoneLink& link = _links[static_cast<size_t>(bone)];
        // Binding is tried once per Reset: a bone with no joint, path or node keeps joint -1 and
        // is skipped from then on.
        if (!link.bound) {
            link.bound = true;
            link.joint = skeleton.IndexOf(HumanBoneJoint(bone));
            if (link.joint < 0 || animator.bones.PathOf(bone).empty()) {
                link.joint = -1;
                continue;
            }
            SceneNode* bound = animator.GetBoneTransform(bone);
            if (!bound) {
                link.joint = -1;
                continue;
            }
            link.node = bound;
            link.children = bound->ChildCount();
            // Must be taken before the node is first moved below, or the authored turn would be
            // lost.
            link.authored = frame.Inverse() * bound->Rotation();
            link.jointRest = TwoBoneIK::ModelRotation(skeleton, skeleton.RestPose(), link.joint);
        }
        SceneNode* boneNode = link.node.Get();
        if (link.joint < 0 || !boneNode) continue;
        Quaternion now = TwoBoneIK::ModelRotation(skeleton, _pose, link.joint);
        boneNode->SetPosition(node.TransformPoint(Translation(out.jointModel[static_cast<size_t>(link.joint)])));
        // The joint's turn since rest is applied on top of the authored turn. At rest, now and the
        // inverse of jointRest cancel, leaving frame times authored, the node's original turn.
        boneNode->SetRotation((frame * now * link.jointRest.Inverse() * link.authored).Normalized());
    }
}
