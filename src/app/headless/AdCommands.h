/*
 * Declares the call that adds the advert command and field.
 */
#pragma once
class HeadlessRunner;
void AddAdCommands(HeadlessRunner& runner);
