#pragma once
// The access rights that guard the data processors run by key: each
// report's own right, or its family's for the keys of a family (the years
// of a tax form, the yearly item listings), and the processors that only
// ever run inside another one. Registered while the library is loaded.

#include <QtCore/QString>
#include <vector>

struct TPayrollReportRight {
    const char* KeyOrPrefix;
    const char16_t* Right; // nothing: run only inside another processor
    bool Family;
};

const std::vector<TPayrollReportRight>& PayrollReportRights();
