#include <gtest/gtest.h>

#include "Integrity.Captions.h"
#include "Integrity.Resource.h"
#include "Payroll.Schema.h"

namespace {

// A document's columns, sorted: the order of its lines is only the order
// its holders are judged in, which no check asks for.
QStringList IntegrityColumns(const TIntegrityDocument& doc, bool withMaster)
{
    QStringList r;
    for (const auto& ref : doc.References)
        if (withMaster || !ref.IsMaster)
            r << ref.Table + u'.' + ref.Field;
    r.sort(Qt::CaseInsensitive);
    return r;
}

} // namespace

// Every document reads through the checked parser, names itself, has its
// master in the catalogue of masters, and the catalogue has no master
// without a document.
TEST(IntegrityResource, EveryDocumentParsesAndMatchesTheMasterCatalogue)
{
    const auto masters = TIntegrityResource::Masters();
    ASSERT_EQ(masters.size(), 27u);
    EXPECT_EQ(masters.front().Table, QStringLiteral("HR_BRANCH"));
    EXPECT_EQ(masters.back().Table, QStringLiteral("TA_SESSION"));

    QStringList documentMasters;
    int documents = 0;
    for (const QString& name : TIntegrityResource::Names()) {
        const QString text = TIntegrityResource::Text(name);
        // As shipped: plain ASCII, CRLF line ends, no XML declaration.
        EXPECT_FALSE(text.startsWith(QStringLiteral("<?xml"))) << name.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("\r\n")), text.count(u'\n')) << name.toStdString();
        for (const QChar ch : text)
            ASSERT_LT(ch.unicode(), 128) << name.toStdString();
        if (name == QStringLiteral("MASTER"))
            continue;
        ++documents;
        ASSERT_TRUE(name.startsWith(QStringLiteral("D_"))) << name.toStdString();
        const TIntegrityDocument doc = TIntegrityResource::Document(name);
        EXPECT_EQ(doc.DataType, name);
        const auto& master = doc.Master();
        EXPECT_EQ(TIntegrityResource::MasterField(master.Table.toLower()), master.Field) << name.toStdString();
        documentMasters << master.Table.toUpper();
    }
    EXPECT_EQ(documents, 27);
    QStringList catalogue;
    for (const auto& m : masters) {
        EXPECT_EQ(m.Field, QStringLiteral("Code"));
        catalogue << m.Table.toUpper();
    }
    documentMasters.sort();
    catalogue.sort();
    EXPECT_EQ(documentMasters, catalogue);
}

TEST(IntegrityResource, DocumentsListTheColumnsThatHoldTheCode)
{
    struct TCase {
        const char* Name;
        QStringList Columns; // the referencing columns, sorted
    };
    const TCase cases[] = {
        { "D_PR_FREQUENCY", { "HR_EMP.Frequency", "PR_FR_DTL.Code", "PT_Process.Frequency" } },
        { "D_PR_OVERTIME", { "PT_OT.Code", "TA_OT_DTL.OT1", "TA_OT_DTL.OT2", "TA_OT_DTL.OT3" } },
        // No employee table holds a commission code.
        { "D_PR_COMMISSION", { "PT_CO.Code" } },
        { "D_PR_ALLOWANCE", { "HR_EMP_AL.PICode", "PT_AL.Code" } },
        { "D_STYLE", {} },
        { "D_USERGROUP", { "SY_GROUP_DF.Code", "SY_GROUP_RIGHT.Code", "SY_USERGROUP.UserGroup" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntegrityColumns(TIntegrityResource::Document(c.Name), false), c.Columns) << c.Name;

    // The long ones: the employee code in 41 places beside his own row, the
    // master; the job in the employee and in each of the twenty item tables.
    const auto employee = TIntegrityResource::Document("D_HR_EMPLOYEE");
    const QStringList all = IntegrityColumns(employee, true);
    EXPECT_EQ(all.size(), 42);
    QStringList master = all;
    for (const QString& holder : IntegrityColumns(employee, false))
        master.removeOne(holder);
    EXPECT_EQ(master, QStringList { "HR_EMP.Code" });
    EXPECT_TRUE(all.contains("LV_ENTITLE_CALC.Employee"));
    EXPECT_TRUE(all.contains("TA_TRANS.Employee"));
    const QStringList job = IntegrityColumns(TIntegrityResource::Document("D_HR_JOB"), false);
    EXPECT_EQ(job.size(), 21);
    EXPECT_TRUE(job.contains(QStringLiteral("HR_EMP.Job")));
    EXPECT_TRUE(job.contains(QStringLiteral("PT_WA.Job")));
}

TEST(IntegrityResource, NamesAreFoundWithoutRegardToCase)
{
    EXPECT_EQ(TIntegrityResource::Document("d_pr_frequency").DataType, QStringLiteral("D_PR_FREQUENCY"));
    EXPECT_TRUE(TIntegrityResource::Exists("master"));
    EXPECT_EQ(TIntegrityResource::MasterField("pr_contrib"), QStringLiteral("Code"));
    EXPECT_TRUE(TIntegrityResource::MasterField("PT_AL").isEmpty());
    EXPECT_FALSE(TIntegrityResource::Exists("D_NOTHING"));
    EXPECT_THROW(TIntegrityResource::Document("D_NOTHING"), EIntegrityResourceNotFound);
}

// Every table an integrity document names and every required text column a
// clerk fills has its words for the rules' refusals, so that no refusal
// names a table or a column as the database spells it.
TEST(IntegrityResource, EveryRefusalHasTheClerksWords)
{
    for (const QString& name : TIntegrityResource::Names()) {
        if (name == QStringLiteral("MASTER"))
            continue;
        for (const auto& ref : TIntegrityResource::Document(name).References)
            EXPECT_TRUE(TRefusalCaptions::HasTable(ref.Table)) << name.toStdString() << ": " << ref.Table.toStdString();
    }
    // Filled by the program itself, never typed: a refusal of one is a fault
    // of the program, which a clerk cannot mend.
    const QStringList filled { "GUID", "ObjectID", "ClassType", "ClassID", "ID", "ClientIP", "RName", "OName", "ViewName", "DataMap", "UserName", "Kind", "Item" };
    for (const TSchemaTable& table : TPayrollSchema::Schema().Tables)
        for (const TSchemaColumn& c : table.Columns)
            if (c.NotNull && (c.Type == TSchemaType::VarChar || c.Type == TSchemaType::Char) && !filled.contains(c.Name)) {
                EXPECT_TRUE(TRefusalCaptions::HasField(c.Name)) << table.Name.toStdString() << "." << c.Name.toStdString();
            }

    // As the rules say them.
    EXPECT_EQ(TRefusalCaptions::InUse("HR_BRANCH", "KL", "HR_EMP", 4), "Branch KL is used by 4 employees and cannot be deleted");
    EXPECT_EQ(TRefusalCaptions::InUse("hr_race", "----", "HR_EMP", 1), "Race ---- is used by 1 employee and cannot be deleted");
    EXPECT_EQ(TRefusalCaptions::Blank("CODE"), "Please enter a code");
    // A table or column the program gave no words is named as it stands.
    EXPECT_EQ(TRefusalCaptions::InUse("X_MASTER", "A", "X_DETAIL", 2), "X_MASTER A is used by 2 rows of X_DETAIL and cannot be deleted");
    EXPECT_EQ(TRefusalCaptions::Blank("EPFNo"), "Please enter an epf no");
}

// Every table the schema marks as an employee's rows names him in the
// employee's document by the column that holds his code: a rename rewrites
// it and a removal meets it, so none is left holding a code no employee has.
TEST(IntegrityResource, EveryTableOfEmployeesRowsIsInTheEmployeesDocument)
{
    QStringList documented;
    for (const auto& ref : TIntegrityResource::Document("D_HR_EMPLOYEE").References)
        documented << (ref.Table + u'.' + ref.Field).toUpper();
    for (const TSchemaTable& t : TPayrollSchema::Schema().Tables) {
        if (!t.EmployeeColumn.isEmpty()) {
            EXPECT_TRUE(documented.contains((t.Name + u'.' + t.EmployeeColumn).toUpper())) << t.Name.toStdString() << "." << t.EmployeeColumn.toStdString();
        }
    }
}
