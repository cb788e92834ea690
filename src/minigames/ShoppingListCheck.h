#pragma once
// What --check-content checks of the shopping lists authored in level resources: every list food
// is on sale in a food inventory, since a list with a food no store sells can never be completed.
// Each problem is one error line naming the file, the node and the entry.
class Engine;

class ShoppingListCheck {
public:
    explicit ShoppingListCheck(Engine& engine) : _engine(engine) {}

    // Builds every level resource that has a shopping list, detached and inactive; the problem count.
    int Run();

private:
    Engine& _engine;
};
