/*
 * Chooses the next point to walk to on the way to a goal, going round solid colliders. Colliders
 * at body height become flat rectangles widened by the walker's radius, so the walker itself can
 * be treated as a point. A free straight way returns the goal at once; otherwise a breadth-first
 * search on a grid finds a way, and its farthest point in plain sight is returned. Nothing is kept
 * between calls, so the caller asks again as the walker moves.
 */
#include "app/headless/BotRoute.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneNode.h"

namespace {
// The edges are not inside: a point exactly on one is free.
struct Footprint {
    float minX, maxX, minZ, maxZ;
    bool Holds(float x, float z) const { return x > minX && x < maxX && z > minZ && z < maxZ; }
};

std::vector<Footprint> Footprints(Engine& engine, const SceneNode& walker, float& radius) {
    const auto* controller = walker.GetComponent<CharacterController>();
    radius = controller ? controller->radius : 0.3f;
    float step = controller ? controller->stepOffset : 0.3f;
    float top = controller ? controller->height : 1.8f;
    std::vector<Footprint> found;
    for (Collider* collider : PhysicsWorld::Of(engine).Colliders()) {
        if (collider->isTrigger || collider->Is2D() || !collider->Registered()) continue;
        const SceneNode& node = collider->Node();
        // The walker's own colliders would otherwise enclose its starting point.
        if (&node == &walker || node.IsDescendantOf(&walker)) continue;
        const PlacedShape& placed = collider->Placed();
        float feet = walker.Position().y;
        // Only what stands between step height and head height blocks. With the fallback sizes and
        // feet at 0, a 0.25 high kerb is stepped over and a beam starting at 2.0 is passed under,
        // but a crate from 0 to 1 is kept.
        if (placed.high.y <= feet + step || placed.low.y >= feet + top) continue;
        // A hair less than the walker's radius, so that one standing against a wall is not in it.
        float r = radius - 0.02f;
        // With radius 0.3, r is 0.28, and a box from x = 2 to 3 blocks from 1.72 to 3.28.
        found.push_back({placed.low.x - r, placed.high.x + r, placed.low.z - r, placed.high.z + r});
    }
    return found;
}

bool Blocked(const std::vector<Footprint>& feet, float x, float z) {
    for (const Footprint& f : feet)
        if (f.Holds(x, z)) return true;
    return false;
}

// Nothing solid on the straight way (sampled every few centimetres), from just past the start.
bool Clear(const std::vector<Footprint>& feet, const Vector3& from, const Vector3& to) {
    Vector3 way(to.x - from.x, 0, to.z - from.z);
    float length = way.Magnitude();
    // Neither end is sampled. A way of 0.05 or less counts as clear without a sample, which also
    // keeps a zero length out of the division.
    for (float gone = 0.05f; gone < length; gone += 0.05f) {
        Vector3 at = from + way * (gone / length);
        if (Blocked(feet, at.x, at.z)) return false;
    }
    return true;
}
}  // namespace

Vector3 BotRoute::NextPoint(Engine& engine, const SceneNode& walker, const Vector3& goal) {
    Vector3 from = walker.Position();
    float radius = 0;
    std::vector<Footprint> feet = Footprints(engine, walker, radius);
    // Where the goal itself is in something, the straight way is judged up to its edge.
    if (Clear(feet, from, goal)) return goal;

    // The grid spans both ends plus Margin on each side; a detour that swings out farther is not
    // found.
    float minX = std::min(from.x, goal.x) - Margin, minZ = std::min(from.z, goal.z) - Margin;
    int width = int(std::ceil((std::max(from.x, goal.x) + Margin - minX) / Cell));
    int depth = int(std::ceil((std::max(from.z, goal.z) + Margin - minZ) / Cell));
    auto centre = [&](int cell) {
        // Cells are numbered row by row along x. With a width of 10, cell 23 is column 3, row 2,
        // and its centre lies 3.5 cells from minX.
        return Vector3(minX + (float(cell % width) + 0.5f) * Cell, from.y, minZ + (float(cell / width) + 0.5f) * Cell);
    };
    auto cellOf = [&](const Vector3& p) {
        int cx = std::clamp(int((p.x - minX) / Cell), 0, width - 1);
        int cz = std::clamp(int((p.z - minZ) / Cell), 0, depth - 1);
        return cz * width + cx;
    };
    std::vector<char> solid(size_t(width) * size_t(depth), 0);
    for (int cell = 0; cell < width * depth; ++cell) {
        Vector3 c = centre(cell);
        // A cell is judged by its centre alone.
        solid[size_t(cell)] = Blocked(feet, c.x, c.z);
    }
    const int start = cellOf(from), target = cellOf(goal);
    // Doubles as the visited mark: -1 means not reached yet. The start points to itself so that it
    // is not entered again, and it is never tested for being solid, so a walker inside a footprint
    // can still leave it.
    std::vector<int> cameFrom(solid.size(), -1);
    cameFrom[size_t(start)] = start;
    std::deque<int> open{start};
    int best = start;
    float bestDistance = 1e9f;
    while (!open.empty()) {
        int cell = open.front();
        open.pop_front();
        Vector3 c = centre(cell);
        float distance = std::hypot(c.x - goal.x, c.z - goal.z);
        // Remembers the reached cell nearest the goal, so that a goal shut off or inside something
        // still yields a way toward it. This comes before the target test so that the target can
        // become the best cell too.
        if (distance < bestDistance) bestDistance = distance, best = cell;
        if (cell == target) break;
        int cx = cell % width, cz = cell / width;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = cx + dx, nz = cz + dz;
                if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= width || nz >= depth) continue;
                int next = nz * width + nx;
                // A diagonal step never cuts a solid corner.
                if (solid[size_t(next)] || solid[size_t(cz * width + nx)] || solid[size_t(nz * width + cx)]) continue;
                if (cameFrom[size_t(next)] >= 0) continue;
                cameFrom[size_t(next)] = cell;
                open.push_back(next);
            }
    }
    std::vector<int> path;
    for (int cell = best; cell != start; cell = cameFrom[size_t(cell)]) path.push_back(cell);
    // No reached cell is nearer than the start, so the walker is simply sent straight at the goal.
    if (path.empty()) return goal;
    // The farthest point of the way still in plain sight.
    for (int cell : path) {  // from the end back toward the start
        Vector3 c = centre(cell);
        // The last cell's centre is replaced by the exact goal, so the walker does not stop up to
        // half a cell beside it.
        if (Clear(feet, from, c)) return cell == target ? goal : c;
    }
    // With no cell in plain sight, the step right next to the start is taken; path runs backward,
    // so that is its last entry.
    return centre(path.back());
}
