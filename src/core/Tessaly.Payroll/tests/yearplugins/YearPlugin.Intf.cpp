/*
 * Defines the interface's destructor out of line, so that one module holds it.
 */
#include "YearPlugin.Intf.h"

ITestYearFactory::~ITestYearFactory() = default;
