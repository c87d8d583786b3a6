#pragma once
// Affin Bank's AffinMax payment to PERKESO: one comma-delimited layout for
// the SOCSO and the EIS contributions. Only the header ("00") tells them
// apart, so each family writes its header and hands its details to the body
// here, which writes the details ("01") and the trailer ("99").

#include "Currency.h"
#include "Export.File.h"

#include <QString>

#include <functional>

namespace AffinMaxPERKESO {

struct TContribution {
    QString Name;
    QString NewIC;
    QString OldIC;
    QString Passport;
    QString SOCSONo;
    Currency Employee;
    Currency Employer;
};

struct TBody {
    QString Contribution;   // "SOCSO" or "EIS", in the refusal of a negative amount
    int SOCSONoWidth = 0;
    QString FileName;
};

// Each record is followed by CR LF but the trailer.
TExportFile Write(const QString& header, int count, const std::function<TContribution(int)>& detail,
    const TBody& body);

} // namespace AffinMaxPERKESO
