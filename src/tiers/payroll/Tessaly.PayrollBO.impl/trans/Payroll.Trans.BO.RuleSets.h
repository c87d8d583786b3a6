#pragma once
// What the rule sets of the overtime and leave items share.

#include "BO.h"

// "ContribAttr" refused, "PCB" and "PA" excluding each other: every kind
// with switches adds them after its own field rules.
void AddContribSwitchRules(IRules& rules);
