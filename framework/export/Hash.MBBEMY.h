#pragma once
// The per-record terms of the hash totals that close Maybank's upload files
// (the EPF, SOCSO and EIS files, the salary-credit and zakat files).
//
// Maybank checks those totals by a rule of its own that this system does not
// hold. The two functions below stand in for it: they are deterministic (the
// same arguments always give the same term, on every machine and in every
// run), never fail, and give terms from 0 to 2,147,483,646, so that a file's
// total of 10,000,000 records still fits the 15 digits its trailer has. Every
// Maybank file takes its terms from here and nowhere else: the bank's rule,
// once known, replaces this one unit.
//
// A writer passes the record number (1 for the first record written; a
// refused employee takes no number), and adds the terms of its records as
// signed 64-bit integers.

#include <QtCore/QString>
#include <cstdint>

#include "Currency.h"

class THash_MBBEMY {
public:
    // The term of an amount, to the ten-thousandth: a writer passes the
    // amount as its record writes it (ExportText::TWrittenTotal::Add).
    static int32_t HashAmount(Currency amount, int32_t index);
    // The term of a text (an account, member or SOCSO number; empty is valid).
    static int32_t HashString(const QString& text, int32_t index);

    // Whether the file the writer of the key makes carries these terms
    // (the EPF, SOCSO and EIS files, Universal Payment of the income tax,
    // HRPay, Ancillary and Universal Payment salary credits, zakat): its
    // dialog says so before the file is written (Notice), as Maybank
    // refuses it until the bank's rule replaces this unit.
    static bool StandsInFor(const QString& exportKey);
    static QString Notice();
};
