#include <gtest/gtest.h>

#include <QtCore/QSet>

#include "DataSnap.ProfileRules.h"

#include "DB.TestDatabase.h"
#include "DataSnap.AccessRight.h"
#include "Payroll.AccessRight.h"

namespace {

QString ArID(const char16_t* id)
{
    return QString::fromUtf16(id);
}

TDataSnapSessionPtr SessionWith(const char16_t* id, int granted)
{
    QHash<QString, int> rights;
    if (granted)
        rights.insert(ArID(id).toLower(), granted);
    return std::make_shared<TDataSnapSession>("CLERK", rights);
}

} // namespace

// The library registers its items when loaded, in their order; taking them
// away leaves the items of other packages in the tree.
TEST(PayrollAccessRights, RegisteredInOrderAndRemovedWithoutTouchingOthers)
{
    auto& repository = TAccessRightItem_Repository::Instance();
    size_t count = 0;
    const TPayrollAccessRightDef* defs = PayrollAccessRightDefs(count);
    ASSERT_EQ(count, 159u);
    // The payroll's items in their order, among those of the libraries
    // loaded before (the framework's own: maintaining users, backing up,
    // restoring).
    QSet<QString> ids;
    for (size_t i = 0; i < count; ++i)
        ids.insert(ArID(defs[i].ID));
    const auto payrollItems = [&] {
        std::vector<TAccessRightItem> items;
        for (const auto& item : repository.Items())
            if (ids.contains(item.ID))
                items.push_back(item);
        return items;
    };
    const std::vector<TAccessRightItem> payroll = payrollItems();
    const int others = repository.Count() - int(payroll.size());
    EXPECT_LE(others, 3);
    ASSERT_EQ(payroll.size(), count);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(payroll[i].ID, ArID(defs[i].ID)) << i;
        EXPECT_EQ(payroll[i].Rights, defs[i].Rights) << i;
    }
    const auto* employee = repository.Find(ArID(ar_Maintain_Employee).toLower());
    ASSERT_NE(employee, nullptr);
    EXPECT_EQ(employee->Group, QStringLiteral("Human Resource"));
    EXPECT_EQ(employee->Caption, QStringLiteral("Maintain Employee..."));
    EXPECT_EQ(payroll.back().Caption, QStringLiteral("Manage Cloud Time Attendance"));
    // The company profile's right is one a user can be granted, and a
    // refusal names it by its caption.
    EXPECT_EQ(repository.CaptionOf(ArID(ar_Maintain_Company_Profile)), QStringLiteral("File - Maintain Company Profile"));
    EXPECT_EQ(repository.CaptionOf(QStringLiteral("{6A9E4C73-2F18-4D5B-9C06-3A8F1E7D4B29}")), QStringLiteral("Tools - Maintain Scripts"));
    EXPECT_EQ(repository.CaptionOf(QStringLiteral("{00000000-0000-0000-0000-00000000FFFF}")), QStringLiteral("{00000000-0000-0000-0000-00000000FFFF}"));

    const QString other = QStringLiteral("{00000000-0000-0000-0000-0000000000AA}");
    repository.Register(other, 1, "Other", "Other package's item");
    UnRegisterPayrollAccessRights();
    ASSERT_EQ(repository.Count(), others + 1);
    EXPECT_TRUE(repository.Find(other.toLower()));
    RegisterPayrollAccessRights();
    EXPECT_EQ(repository.Count(), others + 1 + int(count));
    repository.UnRegister(other);
    EXPECT_EQ(repository.Count(), others + int(count));
    EXPECT_EQ(payrollItems().front().ID, ArID(defs[0].ID));
}

// What a stored grant allows, by kind of item: an action the item does not
// offer is never held; the basic action of a report part is held through any
// action the part offers, so that the part can be granted at all.
TEST(PayrollAccessRights, ChecksByKindOfItem)
{
    struct TCase {
        const char* Kind;
        const char16_t* ID;
        int Granted, Asked;
        bool Held;
    };
    const TCase cases[] = {
        { "single function", ar_ShowEmployeeWages, 1, 1, true },
        { "single function, action not offered", ar_ShowEmployeeWages, 255, 16, false },
        { "single function, nothing granted", ar_ShowEmployeeWages, 0, 1, false },
        { "master data, every action", ar_Maintain_Employee, 255, 128, true },
        { "master data, basic only", ar_Maintain_Employee, 1, 2, false },
        { "report without its basic action", ar_Print_Pay_Slip, 16, 1, false },
        { "report", ar_Print_Pay_Slip, 17, 1, true },
        { "report part through an offered action", ar_Print_Payroll_Summary_Wages, 16, 1, true },
        { "report part through another", ar_Print_Yearly_Payroll_Report_NetPay, 128, 1, true },
        { "report part, stray basic bit only", ar_Print_Payroll_Summary_Wages, 1, 1, false },
        { "report part, nothing granted", ar_Print_WorkUnit_Summary_Wages, 0, 1, false },
        { "report part, an offered action asked", ar_Print_Payroll_Summary_Wages, 16, 32, false },
        { "pending advance deduct", ar_Pending_AdvanceDeduct, 64, 1, true },
        { "other pending entry", ar_Pending_Wages, 64, 1, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TAccessRight(SessionWith(c.ID, c.Granted)).HasRight(ArID(c.ID), c.Asked), c.Held) << c.Kind;

    // An id nobody registered is answered by the stored grant alone.
    const char16_t* unknown = u"{00000000-0000-0000-0000-0000000000BB}";
    EXPECT_TRUE(TAccessRight(SessionWith(unknown, 4)).HasRight(ArID(unknown), 4));

    // The dashboards' items are denials: held means refused.
    EXPECT_TRUE(TAccessRight(SessionWith(ar_NotAllowedViewPayrollDashboard, 1)).IsDenied(ArID(ar_NotAllowedViewPayrollDashboard)));
    EXPECT_FALSE(TAccessRight(SessionWith(ar_NotAllowedViewPayrollDashboard, 1)).IsDenied(ArID(ar_NotAllowedViewLeaveDashboard)));
}

// A company nobody has been set up on opens with every right, which must not
// include the denials.
TEST(PayrollAccessRights, EveryRightHoldsNoDenial)
{
    TAccessRight all(std::make_shared<TDataSnapSession>("ANYBODY", QHash<QString, int>(), true));
    for (const auto& item : TAccessRightItem_Repository::Instance().Items()) {
        if (item.Denial)
            EXPECT_FALSE(all.IsDenied(item.ID)) << item.Caption.toStdString();
        else
            EXPECT_TRUE(all.HasRight(item.ID)) << item.Caption.toStdString();
    }
    int denials = 0;
    for (const auto& item : TAccessRightItem_Repository::Instance().Items())
        denials += item.Denial ? 1 : 0;
    EXPECT_EQ(denials, 2);
}

// Rights as stored in a company: a user's own rows and the rows of the
// user's groups.
TEST(PayrollAccessRights, StoredRightsOfUsersAndGroups)
{
    TTestDatabase db;
    const auto& c = db.Connection;
    c->ExecuteDDL({ "CREATE TABLE SY_USER (AutoKey BIGINT NOT NULL, Code VARCHAR(20) NOT NULL)",
        "CREATE TABLE SY_USERGROUP (AutoKey BIGINT NOT NULL, Code VARCHAR(20) NOT NULL, UserGroup VARCHAR(20) NOT NULL)",
        "CREATE TABLE SY_USER_RIGHT (AutoKey BIGINT NOT NULL, Code VARCHAR(20), ClassType VARCHAR(2) NOT NULL, ObjectID VARCHAR(40) NOT NULL, Options INTEGER)",
        "CREATE TABLE SY_GROUP_RIGHT (AutoKey BIGINT NOT NULL, Code VARCHAR(20), ClassType VARCHAR(2) NOT NULL, ObjectID VARCHAR(40) NOT NULL, Options INTEGER)" });
    c->Execute("INSERT INTO SY_USER VALUES (1, 'CLERK')");
    c->Execute("INSERT INTO SY_USER VALUES (2, 'HEAD')");
    c->Execute("INSERT INTO SY_USERGROUP VALUES (1, 'HEAD', 'PAYROLL')");
    // The clerk may print the payroll summary but not maintain allowances.
    c->Execute("INSERT INTO SY_USER_RIGHT VALUES (1, 'CLERK', 'AC', ?, 241)", { TVariant(ArID(ar_Print_Payroll_Summary)) });
    c->Execute("INSERT INTO SY_USER_RIGHT VALUES (2, 'CLERK', 'AC', ?, 254)", { TVariant(ArID(ar_Maintain_Allowance)) });
    // The head holds nothing of his own; his group gives him allowances,
    // the wages part of the summary, and a dashboard denial.
    c->Execute("INSERT INTO SY_GROUP_RIGHT VALUES (1, 'PAYROLL', 'AC', ?, 1)", { TVariant(ArID(ar_Maintain_Allowance)) });
    c->Execute("INSERT INTO SY_GROUP_RIGHT VALUES (2, 'PAYROLL', 'AC', ?, 16)", { TVariant(ArID(ar_Print_Payroll_Summary_Wages)) });
    c->Execute("INSERT INTO SY_GROUP_RIGHT VALUES (3, 'PAYROLL', 'AC', ?, 1)", { TVariant(ArID(ar_NotAllowedViewPayrollDashboard)) });

    const TAccessRight clerk(TDataSnapSession::Open(c, "clerk"));
    const TAccessRight head(TDataSnapSession::Open(c, "head"));
    EXPECT_FALSE(clerk.HasRight(ArID(ar_Maintain_Allowance)));
    EXPECT_TRUE(head.HasRight(ArID(ar_Maintain_Allowance)));
    EXPECT_TRUE(clerk.HasRight(ArID(ar_Print_Payroll_Summary)));
    EXPECT_FALSE(clerk.HasRight(ArID(ar_Print_Payroll_Summary_Wages)));
    EXPECT_TRUE(head.HasRight(ArID(ar_Print_Payroll_Summary_Wages)));
    EXPECT_FALSE(clerk.IsDenied(ArID(ar_NotAllowedViewPayrollDashboard)));
    EXPECT_TRUE(head.IsDenied(ArID(ar_NotAllowedViewPayrollDashboard)));
}
