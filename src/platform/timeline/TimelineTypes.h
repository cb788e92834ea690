/*
 * Declares the one call that registers the cut-scene types.
 */
#pragma once
class Registry;
void RegisterTimelineTypes(Registry& registry);
