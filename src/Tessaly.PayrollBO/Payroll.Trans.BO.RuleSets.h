#pragma once
// What the rule sets of the pay-item kinds share: the guard of the
// contribution bits and the exclusive normal and additional PCB switches,
// which every kind with switches adds after its own field rules.

#include "BO.h"

// "ContribAttr" refused, "PCB" and "PA" excluding each other.
void AddContribSwitchRules(IRules& rules);
