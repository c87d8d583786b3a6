#pragma once

#include <QtCore/QString>
#include <vector>

// The digits of a mobile number without the country code: "+60 12-345 6789"
// becomes "0123456789".
QString RemoveMobileCountryCode(const QString& number);

// The lists that choose employees by their own codes and by their codes of
// the HR code tables, with the column each one restricts.
struct THREmployeeList {
    const char* Parameter; // "Employee", "Branch", ...
    const char* Table;     // its code table
    const char* Column;    // the HR_EMP column it restricts
};
const std::vector<THREmployeeList>& HREmployeeLists();
