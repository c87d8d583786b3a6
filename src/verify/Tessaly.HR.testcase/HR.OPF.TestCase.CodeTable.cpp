// The HR code tables survive a save and a reload through their bindings: one
// suite per table, each saving one record with a code and a description and
// reading both back by the code. The records saved are kept.

#include "HR.OPF.TestCase.h"

#include <QtCore/QUuid>

#include "HR.BO.Intf.h"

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

class TTestCase_OPF_HR_Branch : public TTestCase_OPF {};
class TTestCase_OPF_HR_Department : public TTestCase_OPF {};
class TTestCase_OPF_HR_Group : public TTestCase_OPF {};
class TTestCase_OPF_HR_Category : public TTestCase_OPF {};
class TTestCase_OPF_HR_Project : public TTestCase_OPF {};
class TTestCase_OPF_HR_Job : public TTestCase_OPF {};
class TTestCase_OPF_HR_Task : public TTestCase_OPF {};
class TTestCase_OPF_HR_Race : public TTestCase_OPF {};

TEST_F(TTestCase_OPF_HR_Branch, Test_Save)
{
    HRCodeTableSave<IBO_HR_Branch>("HR.Branch.OPF", "Test", "Testing");
}

TEST_F(TTestCase_OPF_HR_Department, Test_Save)
{
    HRCodeTableSave<IBO_HR_Department>("HR.Department.OPF", "Dept.01", "Department 01");
}

TEST_F(TTestCase_OPF_HR_Group, Test_Save)
{
    HRCodeTableSave<IBO_HR_Group>("HR.Group.OPF", "Group.01", "Group 01");
}

TEST_F(TTestCase_OPF_HR_Category, Test_Save)
{
    HRCodeTableSave<IBO_HR_Category>("HR.Category.OPF", "Category.01", "Category 01");
}

TEST_F(TTestCase_OPF_HR_Project, Test_Save)
{
    HRCodeTableSave<IBO_HR_Project>("HR.Project.OPF", "Project.01", "Project 01");
}

TEST_F(TTestCase_OPF_HR_Job, Test_Save)
{
    HRCodeTableSave<IBO_HR_Job>("HR.Job.OPF", "Job.01", "Job 01");
}

TEST_F(TTestCase_OPF_HR_Task, Test_Save)
{
    HRCodeTableSave<IBO_HR_Task>("HR.Task.OPF", "Task.01", "Task 01");
}

TEST_F(TTestCase_OPF_HR_Race, Test_Save)
{
    HRCodeTableSave<IBO_HR_Race>("HR.Race.OPF", "Chinese", "Chinese");
}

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
