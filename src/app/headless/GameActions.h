#pragma once
// What the runner does to the game besides a player's inputs: the `reward` command's payout and the
// saved progress the `level` command starts from. Every other command presses, steers or calls by name.
class GameActions {
public:
    // A rewarded advert watched to its end, as the network reports it.
    static void RewardedAdWatched();
    // What a player who opened this level has saved: every chapter before it played through and
    // unlocked, and this chapter's levels up to it. More progress already saved is kept; true when
    // anything changed.
    static bool SavePlayersUnlocks(int mode, int level, int levelsPerChapter);
};
