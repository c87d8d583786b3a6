// A new company's scripts, as an HR officer meets them: the leave
// entitlement of 2024 computed out of the box by the shipped scripts the
// company keeps, through the entitlement processor and its grid; a
// carry-forward script of the company's own written in Tools > Scripts...,
// offered by the leave group's custom-calculation picker and taken by the
// default group's annual-leave line; a line naming a script the company
// lacks refused in words naming the leave type.

#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>

#include "App.Commands.h"
#include "App.Session.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Setup.h"
#include "Lookup.Catalog.h"
#include "Lookup.Testing.h"
#include "Payroll.ResStr.Leave.h"
#include "Report.FormSet.Screens.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Screens.h"

namespace {

const char kLeaveEntitlementProcessor[] = "{05F5CF26-30B6-4262-88A8-3AE252F40287}";

// "code:AL/BF/MC" of each row of the entitlement grid, as shown.
QString ScriptsScenarioGrid(TGridFormSet& set)
{
    QStringList out;
    TGridModel* m = set.Model();
    for (int r = 0; r < m->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->Column(c).Visible && m->Column(c).FieldName != QLatin1String("Code") && m->Column(c).FieldName != QLatin1String("Name"))
                cells << m->DisplayText(r, c);
        out << m->Value(r, QStringLiteral("Code")).AsString() + u':' + cells.join(u'/');
    }
    return out.join(u',');
}

template <class W>
W* ScriptsScenarioChild(QWidget* parent, const char* name)
{
    W* w = parent ? parent->findChild<W*>(QLatin1String(name)) : nullptr;
    if (!w)
        throw EUserError(QStringLiteral("The screen has no %1").arg(QLatin1String(name)));
    return w;
}

QString ScriptsScenarioValue(const TScenarioCompany& company, const QString& sql, const TDBParams& params = {})
{
    const IDSPtr row = company.Reader()->Open(sql, params);
    return row->Eof() ? QString() : row->Field(0)->AsString().trimmed();
}

// Three employees whose identity card numbers are typed as the card prints
// them; their gender and birth date come from the numbers.
QStringList ScriptsScenarioEmployees()
{
    const struct {
        const char* Name;
        const char* NewIC;
        TDateTime Joined;
    } employees[] = {
        { "Aminah binti Yusof", "940115-10-5678", TDateTime::EncodeDate(2020, 1, 1) },
        { "Tan Chee Keong", "940115-14-5671", TDateTime::EncodeDate(2024, 2, 1) },
        { "Ravi a/l Subramaniam", "940115-08-5673", TDateTime::EncodeDate(2022, 7, 1) },
    };
    QStringList codes;
    for (const auto& e : employees) {
        TScenarioEmployee employee;
        employee.Name = QLatin1String(e.Name);
        employee.NewIC = QLatin1String(e.NewIC);
        employee.JoinDate = e.Joined;
        employee.Wages = Currency::FromUnits(3000);
        codes << TScenarioHR::AddEmployee(employee);
    }
    return codes;
}

} // namespace

// 2024 has 366 days; the shipped annual-leave policy gives 8 days in the
// first two years of service, 12 in the next two, 16 from the fifth, the
// medical-leave policy 14, 18 and 22; the shipped processor counts each part
// of the year by the year of service it lies in, in proportion to its days,
// rounded to one decimal place. Worked by hand:
// - Aminah, joined 1 January 2020: her fifth year the whole year: AL 16.0,
//   MC 22.0.
// - Tan, joined 1 February 2024: 335 days of his first year: AL 8 x 335/366
//   = 7.32 -> 7.3, MC 14 x 335/366 = 12.81 -> 12.8.
// - Ravi, joined 1 July 2022: 182 days of his second year and 184 of his
//   third: AL (182 x 8 + 184 x 12)/366 = 10.01 -> 10.0, MC (182 x 14 + 184 x
//   18)/366 = 16.01 -> 16.0.
// Nothing was taken or entitled in 2023: nothing is carried forward.
TEST(ScenarioScripts, ANewCompanyComputesTheYearsEntitlementOutOfTheBox)
{
    TScenarioCompany company;
    const QStringList codes = ScriptsScenarioEmployees();
    ASSERT_EQ(codes, QStringList({ "00001", "00002", "00003" }));
    // The card's twelfth digit: 8 even, female; 1 and 3 odd, male.
    for (const auto& [code, gender] : { std::pair { "00001", "F" }, std::pair { "00002", "M" }, std::pair { "00003", "M" } }) {
        const IDSPtr row = company.Db()->Open(QStringLiteral("SELECT Gender, DOB FROM HR_EMP WHERE Code = ?"), { QString::fromLatin1(code) });
        ASSERT_FALSE(row->Eof()) << code;
        EXPECT_EQ(row->Field(0)->AsString(), QLatin1String(gender)) << code;
        EXPECT_EQ(row->Field(1)->AsDateTime(), TDateTime::EncodeDate(1994, 1, 15)) << code;
    }

    QWidget* processor = TScenarioScreens::Run(company, QLatin1String(kLeaveEntitlementProcessor));
    ASSERT_TRUE(processor);
    ScriptsScenarioChild<QSpinBox>(processor, "edYear")->setValue(2024);
    ScriptsScenarioChild<QPushButton>(processor, "btnProcess")->click();
    TOffscreenKit::ProcessEvents();
    EXPECT_TRUE(company.Dialogs().Texts().isEmpty()) << company.Dialogs().Texts().join(u'|').toStdString();
    TGridFormSet* grid = nullptr;
    for (QWidget* document : company.Documents())
        if (auto* set = qobject_cast<TGridFormSet*>(document))
            grid = set;
    ASSERT_TRUE(grid);
    const QString worked = QStringLiteral("00001:16.00/0.00/22.00,00002:7.30/0.00/12.80,00003:10.00/0.00/16.00");
    EXPECT_EQ(ScriptsScenarioGrid(*grid), worked);
    TOffscreenKit::SavePng(grid, QStringLiteral("Scenario.Scripts.Entitlement"));

    // Cleared, then Calculate with no row selected: every row in view is
    // calculated again, and nothing is left to tell.
    QPushButton* calculate = ScriptsScenarioChild<QPushButton>(grid, "edCalcEntitle");
    QPushButton* clear = ScriptsScenarioChild<QPushButton>(grid, "btnClearEntitle");
    grid->Grid()->SelectRows({ 0, 1, 2 });
    clear->click();
    EXPECT_EQ(ScriptsScenarioGrid(*grid), "00001:0.00/0.00/0.00,00002:0.00/0.00/0.00,00003:0.00/0.00/0.00");
    grid->Grid()->SelectRows({});
    calculate->click();
    EXPECT_EQ(ScriptsScenarioGrid(*grid), worked);
    EXPECT_TRUE(company.Dialogs().Texts().isEmpty()) << company.Dialogs().Texts().join(u'|').toStdString();
}

// The officer writes a carry-forward rule of the company's own: at most 5
// days of last year's balance. The scripts screen takes it, the group's
// picker offers it beside the shipped one, and the annual-leave line of the
// default group saves with it; a line naming a script the company does not
// have is refused naming the leave type.
TEST(ScenarioScripts, AScriptOfTheCompanysOwnIsWrittenAndChosenForTheLeaveGroup)
{
    TScenarioCompany company;
    QWidget* scripts = TScenarioScreens::Run(company, AppCommandID::Scripts);
    ASSERT_TRUE(scripts);
    auto* list = ScriptsScenarioChild<QTreeWidget>(scripts, "tvScripts");
    QTreeWidgetItem* bfKind = nullptr;
    for (int k = 0; k < list->topLevelItemCount(); ++k)
        if (list->topLevelItem(k)->text(0) == QLatin1String("Leave Calculate BF"))
            bfKind = list->topLevelItem(k);
    ASSERT_TRUE(bfKind);
    ASSERT_EQ(bfKind->childCount(), 1);
    EXPECT_EQ(bfKind->child(0)->text(0), "Carry Forward Leave Balance From Last Year");
    list->setCurrentItem(bfKind);
    ScriptsScenarioChild<QPushButton>(scripts, "btnNew")->click();
    ScriptsScenarioChild<QLineEdit>(scripts, "edDescription")->setText(QStringLiteral("Carry forward up to 5 days"));
    auto* text = ScriptsScenarioChild<QPlainTextEdit>(scripts, "edScript");
    text->setPlainText(QStringLiteral("uses Math;\nbegin\n  Amount := Min(LeaveBalanse, 5);\nend."));
    ScriptsScenarioChild<QPushButton>(scripts, "btnSave")->click();
    ASSERT_EQ(company.Dialogs().Texts().size(), 1);
    EXPECT_EQ(company.Dialogs().Texts().front(),
        QStringLiteral("The script is not saved: it does not compile (Line 3, column 17: Unknown identifier 'LeaveBalanse'. Given: Entitle, "
                       "LeaveBalance, Amount.). Mend it and save again."));
    TOffscreenKit::SavePng(scripts, QStringLiteral("Scenario.Scripts.Problem"));
    text->setPlainText(QStringLiteral("uses Math;\nbegin\n  Amount := Min(LeaveBalance, 5);\nend."));
    ScriptsScenarioChild<QPushButton>(scripts, "btnSave")->click();
    ASSERT_EQ(company.Dialogs().Texts().size(), 1);
    TOffscreenKit::SavePng(scripts, QStringLiteral("Scenario.Scripts.Saved"));
    const QString own = ScriptsScenarioValue(company, QStringLiteral("SELECT GUID FROM SY_DIY WHERE Description = 'Carry forward up to 5 days'"));
    ASSERT_FALSE(own.isEmpty());

    // The picker of the carry-forward dialog's custom calculation.
    QStringList offered = LookupKeysOf(TLookupFactory::NewLP(QStringLiteral("Script.LP.LeaveCalcBF")), company.Broker());
    offered.sort();
    QStringList expected { QStringLiteral("{B03AD403-74DE-4358-9875-21887DB58FA8}"), own };
    expected.sort();
    EXPECT_EQ(offered, expected);

    const auto lineOf = [](const QString& type, const QString& bf) {
        return [type, bf](IBO& group) {
            const IBOPtr lines = group.Find(QStringLiteral("LeaveGroupDetail"));
            const auto rows = IntfCast<IDataStoreController>(lines);
            for (rows->First(); !rows->Eof(); rows->Next())
                if (lines->GetFieldValue(QStringLiteral("LeaveType")).AsString().trimmed() == type) {
                    rows->Edit();
                    lines->SetFieldValue(QStringLiteral("CalcBF"), TVariant(bf));
                    rows->Post();
                }
        };
    };
    TScenarioRecords::Change(TSetup_LV::NewLeaveGroup(), QStringLiteral("----"), {}, lineOf(QStringLiteral("AL"), own));
    EXPECT_EQ(ScriptsScenarioValue(company, QStringLiteral("SELECT CalcBF FROM LV_GROUP_DTL WHERE Code = '----' AND LeaveType = 'AL'")), own);
    try {
        TScenarioRecords::Change(TSetup_LV::NewLeaveGroup(), QStringLiteral("----"), {},
            lineOf(QStringLiteral("AL"), QStringLiteral("{0F0F0F0F-0000-4000-8000-000000000001}")));
        ADD_FAILURE() << "a script the company lacks was taken";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_LeaveGroupLineNamesAMissingScript, { "----", "AL", LoadResString(rc_LeaveScriptPurposeCarryForward) }));
    }
    EXPECT_EQ(ScriptsScenarioValue(company, QStringLiteral("SELECT CalcBF FROM LV_GROUP_DTL WHERE Code = '----' AND LeaveType = 'AL'")), own);
}
