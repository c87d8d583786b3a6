#pragma once
// What the CP22A and CP22B notifications share: the particulars of the
// employer and of an employee whose employment ended in the month, and the
// first 99 fields of the tax authority's "|"-delimited line. CP22B is the
// public-service twin of CP22A: its records lack the boxes B11 and B13, and
// its line ends otherwise.

#include <QtCore/QString>
#include <cstdint>

#include "Currency.h"
#include "DateTime.h"
#include "Export.Record.h"

namespace TaxCessation {

class TCessation_Header {
public:
    QString Address1;
    QString CompanyName;
    QString CountryCode; // ISO 3166 three letters
    QString Email;
    int Month = 0;
    QString Postcode;
    QString TaxNo;       // the employer's
    int Year = 0;
};

class TCessation_Detail {
public:
    QString Address1;
    Currency B1, B2, B3, B5, B6, B8, B9, B10; // the remuneration boxes
    int ChildCount = 0;  // children that count for relief
    Currency ChildTotal; // their relief
    QString CountryCode; // the nationality, ISO 3166 three letters
    Currency D2, D3, D4; // the deduction boxes
    TDateTime DOB;
    QString Email;
    TDateTime JoinDate;
    QString MaritalStatus; // "M" married; "W" is written "D"
    QString Mobile;
    QString Name;
    QString NewIC;
    QString Passport;
    QString Postcode;
    TDateTime ResignDate;
    QString SpouseICNo;
    QString SpouseName;
    QString SpouseTaxNo;
    QString TaxNo;
};

// "<employer's tax number digits>_<MM><YYYY>.txt", the same for both forms.
QString FileName(const TCessation_Header& h);

// One line of fieldCount fields; free text loses its "|" and its line
// breaks (an address typed on several lines stays in its field).
class TCessationLine {
public:
    // Fields 1 to 99, the boxes B1 to B10 among them.
    TCessationLine(const TCessation_Header& h, const TCessation_Detail& d, int fieldCount);

    // A box of its own: from field first, 1 January of the year of
    // resignation, the resignation date and the whole amount; three empty
    // fields when the whole amount is 0. The amount counts to the total.
    void Box(int first, Currency amount);
    // A whole amount alone (no dates), empty when 0; it counts to the total.
    void Amount(int field, Currency amount);
    // The sum of the whole amounts of the boxes written, always written.
    void Total(int field);
    // D2 and D3: nothing for 0, else the amount without its sign, whole
    // when it has no fraction, else with two decimals.
    void Deduction(int field, Currency amount);
    // D4: nothing for 0, else the whole ringgit without its sign.
    void WholeDeduction(int field, Currency amount);

    QString Text() const;

private:
    const TCessation_Detail& FDetail;
    TDelimitedRecord FRecord;
    int64_t FTotal = 0;
};

} // namespace TaxCessation
