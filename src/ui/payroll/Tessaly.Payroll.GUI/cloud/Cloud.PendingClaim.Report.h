#pragma once
// The pending-claim page's print: its data (Cloud.Claim.Print.h) drawn with
// the templates of the claim listing's report group, registered as the
// package loads: the plain listing first, then with the limits, by branch
// and department, and by those and the claim code.

#include <QtCore/QString>
#include <vector>

#include "Cloud.Claim.Print.h"

// The report group of the claim listing.
inline constexpr char16_t kCloudClaimReportGroup[] = u"{A25D6550-3972-44C2-B455-AE10967610CF}";

// The listing's template text, and the group's four.
QString CloudClaimPrintTemplateText();
std::vector<QString> CloudClaimPrintTemplateTexts();
