/*
 * Gives the greeter interface's destructor its one out-of-line definition.
 */
#include "TestPlugin.Intf.h"

ITestGreeter::~ITestGreeter() = default;
