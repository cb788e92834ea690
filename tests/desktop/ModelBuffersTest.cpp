// A model's coarse shadow triangles: vertices closer than a cell that follow the same joint most
// become one, the triangles they squash are dropped, and each part keeps a run of its own.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/desktop/ModelBuffers.h"

namespace {
// The whole weight sits on a single joint, so there is no doubt which joint the vertex follows
// most; fields not set here keep their defaults.
ModelBuffers::Vertex At(float x, float y, uint16_t joint) {
    ModelBuffers::Vertex vertex{};
    vertex.position[0] = x, vertex.position[1] = y;
    vertex.joints[0] = joint;
    vertex.weights[0] = 1.0f;
    return vertex;
}

// The last field lists the indices expected after the part's own six, in order, so a reordered or
// rewound triangle fails too.
struct CoarseCase {
    const char* name;
    float gap;           // between vertices 0 and 1, in cells
    uint16_t secondJoint;  // the joint vertex 1 follows
    std::vector<uint32_t> coarse;
};

class ModelBuffersCoarse : public ::testing::TestWithParam<CoarseCase> {};
}  // namespace

// A quad of two triangles, 0-1-2 and 1-3-2, whose corners 0 and 1 may share a cell.
TEST_P(ModelBuffersCoarse, MergesOnlyNeighboursOfOneJoint) {
    const CoarseCase& test = GetParam();
    const float cell = ModelBuffers::ShadowCell;
    // Vertex 0 lies 0.1 of a cell in, so a gap of 0.5 puts vertex 1 at 0.6, in the same cell, and
    // a gap of 1.0 puts it at 1.1, in the next. Vertices 2 and 3 are about ten cells off and can
    // merge with nothing.
    const std::vector<ModelBuffers::Vertex> vertices = {At(0.1f * cell, 0.1f * cell, 0),
                                                        At((0.1f + test.gap) * cell, 0.1f * cell, test.secondJoint),
                                                        At(0.1f * cell, 10 * cell, 0), At(10 * cell, 10 * cell, 0)};
    std::vector<uint32_t> indices = {0, 1, 2, 1, 3, 2};
    ModelBuffers::Model model;
    model.parts.push_back({0, 6, 0});
    ModelBuffers::AppendCoarse(vertices, indices, model);
    EXPECT_EQ(std::vector<uint32_t>(indices.begin(), indices.begin() + 6), (std::vector<uint32_t>{0, 1, 2, 1, 3, 2}))
        << "the part's own triangles stay as they were";
    // The coarse run starts where the six original indices end; with a single part, the model's
    // run and the part's begin together.
    EXPECT_EQ(model.coarseFirst, 6u);
    EXPECT_EQ(model.parts[0].coarseFirst, 6u);
    EXPECT_EQ(std::vector<uint32_t>(indices.begin() + 6, indices.end()), test.coarse);
    EXPECT_EQ(static_cast<size_t>(model.coarseCount), test.coarse.size());
}

// In the first case vertex 1 becomes 0: triangle 0-1-2 turns into 0-0-2 and is dropped, while
// 1-3-2 turns into 0-3-2. In the others nothing merges, so both triangles are repeated. The names
// become test names, so they may hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ModelBuffersCoarse,
                         ::testing::Values(CoarseCase{"OneCellOneJoint", 0.5f, 0, {0, 3, 2}},
                                           CoarseCase{"OneCellTwoJoints", 0.5f, 1, {0, 1, 2, 1, 3, 2}},
                                           CoarseCase{"NeighbouringCells", 1.0f, 0, {0, 1, 2, 1, 3, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModelBuffersTest, EachPartKeepsACoarseRunOfItsOwn) {
    const float cell = ModelBuffers::ShadowCell;
    // Two triangles at the same positions, on joints 0 and 2. Their corners are five cells apart,
    // so neither is squashed.
    const std::vector<ModelBuffers::Vertex> vertices = {At(0, 0, 0), At(5 * cell, 0, 0), At(0, 5 * cell, 0),
                                                        At(0, 0, 2), At(5 * cell, 0, 2), At(0, 5 * cell, 2)};
    std::vector<uint32_t> indices = {0, 1, 2, 3, 4, 5};
    ModelBuffers::Model model;
    model.parts = {{0, 3, 0}, {3, 3, 1}};
    ModelBuffers::AppendCoarse(vertices, indices, model);
    // Stops the test here on a wrong size, since the last check reads from index 9 on.
    ASSERT_EQ(indices.size(), 12u);
    EXPECT_EQ(model.parts[0].coarseFirst, 6u);
    EXPECT_EQ(model.parts[0].coarseCount, 3);
    // The runs lie back to back in part order: 6 + 3 = 9.
    EXPECT_EQ(model.parts[1].coarseFirst, 9u);
    EXPECT_EQ(model.parts[1].coarseCount, 3);
    EXPECT_EQ(std::vector<uint32_t>(indices.begin() + 9, indices.end()), (std::vector<uint32_t>{3, 4, 5}))
        << "a vertex on another joint is never merged into one on the first, though they stand together";
}
#endif
