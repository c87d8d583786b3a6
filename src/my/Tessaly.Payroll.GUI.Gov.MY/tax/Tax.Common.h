#pragma once
// What the yearly and the notification files of the tax authority share: the
// employer number and the employee's identity as the authority reads them,
// the forms of their amounts, and "|"-delimited lines.
//
// Their amounts are written by the rule of each column: whole ringgit cut
// toward zero, whole ringgit rounded up, or two decimals ("." always); a
// negative amount keeps its "-", as the authority reads it.

#include <QtCore/QString>

#include "Currency.h"
#include "Export.Record.h"

namespace TaxCommon {

// The employer number: the digits of the tax reference, without leading
// zeros, at most the first 10.
QString EmployerNumber(const QString& taxNo);
// The employee's identity: the digits of the new identity card; else the old
// one, upper-cased, letters and digits only; else the passport the same way;
// else nothing. A number is taken when it is not empty as stored, so one of
// blanks alone gives an empty identity.
QString Identity(const QString& newIC, const QString& oldIC, const QString& passport);

// Whole ringgit, cut toward zero ("-12" for -12.99).
QString Whole(Currency amount);
// The same, or nothing when it is 0 (so for any amount under one ringgit).
QString WholeOrEmpty(Currency amount);
// Whole ringgit, a positive amount with any fraction rounded up; nothing
// when it is 0.
QString RoundedUpOrEmpty(Currency amount);
// Two decimals, or nothing when the amount is exactly 0.
QString TwoDecimalsOrEmpty(Currency amount);

// The text of a record whose fields are separated by the delimiter, with
// nothing after the last field.
QString Separated(const TDelimitedRecord& record);

} // namespace TaxCommon
