#pragma once
// The rule every writer's totals keep: a header, trailer or hash total adds
// the amounts as the records write them (cut or rounded to the sen, or to
// the ringgit), never the exact amounts behind them. A bank or an agency
// checks the one against the other.
//
// Checked without reading any layout: when a file of one member cannot tell
// amount a from amount b (its records write them alike), no file of several
// such members may tell them apart either, totals included.

#include <functional>

#include <QtCore/QByteArray>

#include "Currency.h"

// file(count, amount) gives what a file of count like members, each with the
// amount in the field under test, holds (bytes, or a workbook's cells).
// Expects the rule for amounts whose exact and written sums differ (fractions
// of a sen, fractions of a ringgit) and answers how many pairs the records
// could not tell apart; 0 when they write every amount exactly.
int ExpectTotalsOfWrittenAmounts(const std::function<QByteArray(int count, Currency amount)>& file);
