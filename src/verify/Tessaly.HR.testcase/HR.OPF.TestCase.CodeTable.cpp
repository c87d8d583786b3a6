// The HR code tables survive a save and a reload through their bindings: one
// row per table, each saving one record with a code and a description through
// the table's interface and reading both back by the code. The records saved
// are kept.

#include "HR.OPF.TestCase.h"

#include <QtCore/QUuid>

#include "HR.BO.Intf.h"
#include "Payroll.TestCase.Frame.h"

namespace {

TTestCompany& kCompany [[maybe_unused]] = AddTestCompany();

template <class I>
void HRCodeTableSave(const char* binding, const char* code, const char* description)
{
    auto save = HRTestCaseBinding(QString::fromLatin1(binding));
    auto bo = IntfCast<I>(save->Append());
    bo->SetCode(QString::fromLatin1(code));
    bo->SetDescription(QString::fromLatin1(description));
    save->Save();

    save->Params() = TDBParams();
    save->Params().Set("Code", TVariant(QString::fromLatin1(code)));
    auto read = IntfCast<I>(save->Load());
    EXPECT_EQ(read->GetCode(), QString::fromLatin1(code));
    EXPECT_EQ(read->GetDescription(), QString::fromLatin1(description));
}

// One row a code table, named after the system's suite of the table.
struct THRCodeTableCase {
    const char* Name;
    const char* Binding;
    const char* Code;
    const char* Description;
    void (*Save)(const char* binding, const char* code, const char* description); // through the table's interface
};

const THRCodeTableCase kHRCodeTables[] = {
    { "TTestCase_OPF_HR_Branch", "HR.Branch.OPF", "Test", "Testing", &HRCodeTableSave<IBO_HR_Branch> },
    { "TTestCase_OPF_HR_Department", "HR.Department.OPF", "Dept.01", "Department 01", &HRCodeTableSave<IBO_HR_Department> },
    { "TTestCase_OPF_HR_Group", "HR.Group.OPF", "Group.01", "Group 01", &HRCodeTableSave<IBO_HR_Group> },
    { "TTestCase_OPF_HR_Category", "HR.Category.OPF", "Category.01", "Category 01", &HRCodeTableSave<IBO_HR_Category> },
    { "TTestCase_OPF_HR_Project", "HR.Project.OPF", "Project.01", "Project 01", &HRCodeTableSave<IBO_HR_Project> },
    { "TTestCase_OPF_HR_Job", "HR.Job.OPF", "Job.01", "Job 01", &HRCodeTableSave<IBO_HR_Job> },
    { "TTestCase_OPF_HR_Task", "HR.Task.OPF", "Task.01", "Task 01", &HRCodeTableSave<IBO_HR_Task> },
    { "TTestCase_OPF_HR_Race", "HR.Race.OPF", "Chinese", "Chinese", &HRCodeTableSave<IBO_HR_Race> },
    { "TTestCase_OPF_HR_History_Type", "HR.History.Type.OPF", "H01", "History Type 01", &HRCodeTableSave<IBO_HR_History_Type> },
};

class TTestCase_OPF_HR_CodeTable : public TTestCase_OPF {
public:
    void Test_Save(const THRCodeTableCase& c) { c.Save(c.Binding, c.Code, c.Description); }
};

const bool kHRCodeTablesRegistered [[maybe_unused]] =
    RegisterCases("", "TTestCase_OPF_HR_CodeTable", "Test_Save", kHRCodeTables, &TTestCase_OPF_HR_CodeTable::Test_Save);

} // namespace

IBOBindingPtr HRTestCaseBinding(const QString& key, TPersistenceClass cls)
{
    auto binding = TBOBinding::New(cls, TTestCompany::Current().Broker(), key);
    if (!binding)
        throw EUserError(QStringLiteral("No package serves the binding %1").arg(key));
    return binding;
}

QString HRTestCaseUniqueCode()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper().left(30);
}
