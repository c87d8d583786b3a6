/*
 * Strips mobile numbers to local digits and serves the employee selection lists.
 */
#include "HR.Common.h"

QString RemoveMobileCountryCode(const QString& number)
{
    QString digits;
    digits.reserve(number.size());
    for (QChar ch : number)
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    // Dropping only the 6 leaves the 0 of 60 as the local leading zero; 0123456789 passes
    // unchanged.
    if (digits.startsWith(u'6'))
        digits.remove(0, 1);
    return digits;
}

const std::vector<THREmployeeList>& HREmployeeLists()
{
    // Built once, on the first call; callers share it.
    static const std::vector<THREmployeeList> lists {
        { "Employee", "HR_EMP", "Code" },
        { "Branch", "HR_BRANCH", "Branch" },
        { "Department", "HR_DEPARTMENT", "Department" },
        { "Group", "HR_GROUP", "HRGroup" },
        { "Category", "HR_CATEGORY", "Category" },
        { "Project", "HR_PROJECT", "Project" },
        { "Job", "HR_JOB", "Job" },
        { "Task", "HR_TASK", "Task" },
    };
    return lists;
}
