#pragma once
// Document-number sets. A set (SY_DOCNO) numbers the new records of one
// document type: its Format makes the text of a number ("LO-%.5d" gives
// "LO-00012"), and its reset frequency (the low four bits of StateSet)
// decides which next number counts for a date:
//   1 never   one SY_DOCNO_DTL row without a date range (also a null StateSet)
//   2 monthly one row per calendar month of the date, made when first needed
//   3 yearly  one row per calendar year of the date, made when first needed
//   0 custom  the row whose DateFrom..DateTo holds the date; the user keeps
//             the ranges, and a date outside every range is refused
// A range row that does not exist yet starts at 1.
//
// Previewing a number (what a form shows while a record is being keyed in)
// writes nothing and may be overtaken. Taking it is what a save does, in the
// save's transaction: the set's row is locked first, so two saves at the same
// moment take consecutive numbers, and a save that is undone gives its
// number back. The date is the server session's working date, never one a
// client sent.

#include "DB.Connection.h"
#include "DateTime.h"

enum class TDocNoReset { Custom = 0, Never = 1, Monthly = 2, Yearly = 3 };

// The text of a number by a set's format: the format holds exactly one
// integer conversion, "%[flags][width][.precision]d" (flags "-", "0", "+",
// " "; "i" and "u" read as "d"; "l" and "ll" allowed), and "%%" for a
// percent sign; anything else around it is copied. A format with no
// conversion, two of them or another kind is refused (EUserError).
QString FormatDocNo(const QString& format, int64_t number);

// The next-number object: given a set's key, a date and whether to take the
// number, Execute gives the formatted number.
class TDocNo_NextNo {
public:
    void SetDocKey(int64_t key) { FDocKey = key; }
    void SetDate(const TDateTime& date) { FDate = date; }
    // Off: preview only. On: the number is taken.
    void SetCommit(bool commit) { FCommit = commit; }

    // Works in the connection's transaction when one is active, else in its
    // own. An unknown set, a ranged set without a date, or a custom set whose
    // ranges miss the date is refused (EUserError).
    QString Execute(const IDBConnectionPtr& connection);
    // The number (before formatting) that the last Execute gave.
    int64_t Number() const { return FNumber; }

    // The key of the set that numbers a document type by default: the
    // system's own set of that type, else the type's oldest set; 0 when the
    // type has none.
    static int64_t DefaultSetKey(const IDBConnectionPtr& connection, const QString& docType);

private:
    QString Run(const IDBConnectionPtr& connection);
    int64_t FDocKey = 0;
    TDateTime FDate;
    bool FCommit = false;
    int64_t FNumber = 0;
};
