#pragma once
// The two ad networks the front-end chose for an engine. Whoever made them keeps them alive as long
// as the engine (the simulation is an engine service; a test's fakes outlive its engine).
class MainAdNetwork;
class SecondAdNetwork;

struct AdNetworks {
    MainAdNetwork* main = nullptr;
    SecondAdNetwork* second = nullptr;
};
