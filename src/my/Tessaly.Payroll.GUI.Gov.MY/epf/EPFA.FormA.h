#pragma once
// The EPF's "Form A" interchange file as CIMB Bank, Public Bank and AmBank's
// e-AmPayDay Net Payroll take it: a header "01", one record "02" per member
// and a trailer "99" with the member count, the share totals and the sum of
// the member numbers. The three banks differ only in what the layout below
// names; each writer passes its own.

#include "EPFA.h"

namespace EPFA {

struct TFormALayout {
    enum class TIdentity {
        NewOldPassport, // the new identity card, else the old one, else the passport
        NewICOnly,
    };

    QString InterfaceCode;   // the bank's code, nine digits
    bool Contact = true;     // the contact person and telephone, or blanks
    bool ProcessTime = true; // the process time, or zeros
    TIdentity Identity = TIdentity::NewOldPassport;
    bool UpperCaseName = false;
    bool Code = true;        // the employee code, or blanks
    bool WagesInSen = false; // else whole ringgit times 100
    bool Fill181 = false;    // blanks that make the header and the trailer 181 characters
    bool TrailerLineEnd = false;
};

TExportFile WriteFormA(const TA& a, const TFormALayout& layout, const QString& fileName);

} // namespace EPFA
