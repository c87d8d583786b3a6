#pragma once
// A rate the user typed as a number: an EPF percentage without its "%", or
// a fixed EPF amount. An optional sign, digits and at most one "." with up
// to four decimals; never the user's locale, so "10,5" is no number
// anywhere. An amount may group its thousands with "," in groups of three
// ("1,250.50"); a percentage takes no comma at all. A screen's check and the
// pay run read a typed rate through this one reader, so what is accepted is
// what is paid.

#include <QtCore/QStringView>

#include "Currency.h"

bool TryReadTypedRate(QStringView text, Currency& out, bool thousandsGroups = false);
