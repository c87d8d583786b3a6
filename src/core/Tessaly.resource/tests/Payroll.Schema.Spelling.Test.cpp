#include <gtest/gtest.h>

#include "Payroll.Schema.Spelling.h"

// A column asked in any case comes back as the schema spells it; one the
// schema does not describe, or one of another table, comes back empty.
TEST(PayrollSchemaSpelling, AColumnComesBackAsTheSchemaSpellsIt)
{
    struct TCase {
        const char* Table;
        const char* Column;
        const char* Spelled;
    };
    const TCase cases[] = {
        { "HR_EMP", "JOINDATE", "JoinDate" },
        { "hr_emp", "newic", "NewIC" },
        { "HR_EMP", "Code", "Code" },
        { "PT_PROCESS", "REF1", "Ref1" },  // the table too is found in any case
        { "HR_EMP", "X_SHOE_SIZE", "" },   // a company's own field
        { "HR_PROJECT", "JoinDate", "" },  // another table's column
        { "NO_SUCH_TABLE", "Code", "" },
        { "HR_EMP", "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PayrollSchemaColumnName(QLatin1String(c.Table), QLatin1String(c.Column)), QLatin1String(c.Spelled)) << c.Table << "." << c.Column;
}
