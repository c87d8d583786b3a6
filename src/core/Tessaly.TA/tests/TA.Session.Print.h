#pragma once
// How a failing assertion shows a session pair.

#include "TA.Session.h"

#include <ostream>

inline void PrintTo(const TSessionPair& p, std::ostream* os)
{
    *os << p.ClockIn.ToString().toStdString() << " - " << p.ClockOut.ToString().toStdString();
}
