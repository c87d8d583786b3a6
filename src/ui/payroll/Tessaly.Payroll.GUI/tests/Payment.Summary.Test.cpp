// The payment summary opened from the built plug-in over a company paid by a
// real run, as the clerk: the lines by pay type and payment method with a
// transfer of nothing left out, a grouping shown in its own column, and a
// line's report opened with the line's values as its parameters.

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payment.Summary.PF.h"
#include "Report.Window.h"
#include "Screen.Company.Fixture.h"

namespace {

// Opens the payment summary through the form factory, works it through its widgets and compares
// the grid with amounts read straight from the database. The suite setup seeds branches, an HR
// group and payment methods once, and the tests then only read those rows. A test calls Open
// first, may regroup with GroupBy, and reads the grid as text through Lines or follows a report
// cell through ClickReport. The parameter test instead builds the form object itself and asks it
// directly. TearDown deletes report windows and the screen before the base fixture tears down.
class PaymentSummary : public TScreenCompanyTest {
protected:
    // Runs once before the first test of the suite. SetUpCompany has to come first: the updates
    // below change rows that must already be there, and an UPDATE that matches nothing passes
    // silently.
    static void SetUpTestSuite()
    {
        SetUpCompany();
        // E1 paid in cash at HQ, E2 and E3 by transfer at KL, E2's net pay
        // nothing; E3 in the HR group G1.
        const auto db = Seed->Db;
        for (const char* code : { "HQ", "KL" })
            db->Execute(QStringLiteral("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsActive, IsDefault) VALUES (?, ?, ?, 1, 0)"),
                { db->NextValue(QStringLiteral("HR_BRANCH")), QString::fromLatin1(code), QString::fromLatin1(code) });
        db->Execute(QStringLiteral("INSERT INTO HR_GROUP (AutoKey, Code, Description, IsActive, IsDefault) VALUES (?, 'G1', 'G1', 1, 0)"),
            { db->NextValue(QStringLiteral("HR_GROUP")) });
        // Pay type 1 is the one the grid later shows as "Cash", 3 the one it shows as "Direct
        // Transfer".
        for (const auto& [code, payType] : { std::pair { "CASH", 1 }, std::pair { "MBB", 3 } })
            db->Execute(QStringLiteral("INSERT INTO PR_PM (AutoKey, Code, Description, PayType) VALUES (?, ?, ?, ?)"),
                { db->NextValue(QStringLiteral("PR_PM")), QString::fromLatin1(code), QString::fromLatin1(code), payType });
        db->Execute(QStringLiteral("UPDATE HR_EMP SET Branch = 'HQ' WHERE Code = 'E1'"));
        db->Execute(QStringLiteral("UPDATE HR_EMP SET Branch = 'KL' WHERE Code IN ('E2', 'E3')"));
        db->Execute(QStringLiteral("UPDATE HR_EMP SET HRGroup = 'G1' WHERE Code = 'E3'"));
        db->Execute(QStringLiteral("UPDATE PT_INFO SET PayType = 1, PaymentMethod = 'CASH' WHERE Employee = 'E1'"));
        db->Execute(QStringLiteral("UPDATE PT_INFO SET PayType = 3, PaymentMethod = 'MBB' WHERE Employee IN ('E2', 'E3')"));
        // E2 stays a payee of MBB and only the net pay row becomes zero. Were E2 still counted,
        // the transfer line would show the same total but 2 employees instead of 1, so the count
        // is what proves the omission.
        db->Execute(QStringLiteral("UPDATE PT_TRANS SET Amount = 0 WHERE Employee = 'E2' AND PIType = 'NP'"));
    }
    // Report windows are top-level widgets, so resetting Screen is not relied on to remove them.
    // One left over would be found by ClickReport in a later test. topLevelWidgets returns its own
    // list, so deleting a window does not disturb the loop.
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TReportWindow*>(w))
                delete w;
        Screen.reset();
        TScreenCompanyTest::TearDown();
    }
    static int64_t RunKey() { return Seed->Db->Open(QStringLiteral("SELECT MAX(PRKey) FROM PT_PROCESS"))->Field(0)->AsInt64(); }
    // Formats with two decimals exactly as Lines formats TotalAmount, so the two strings can be
    // compared directly. The query does not filter by run and the first row is taken, so it relies
    // on one NP row per employee.
    static QString NetPay(const char* employee)
    {
        return Seed->Db->Open(QStringLiteral("SELECT Amount FROM PT_TRANS WHERE PIType = 'NP' AND Employee = ?"), { QString::fromLatin1(employee) })
            ->Field(0)
            ->AsVariant()
            .AsCurrency()
            .ToString(2);
    }
    // Returns void because the ASSERT macros need it. A failed assertion leaves this helper, not
    // the test that called it.
    void Open()
    {
        Screen.reset(TFormFactoryCatalog::New(QStringLiteral("Payment.Summary.PF"), nullptr));
        ASSERT_NE(Screen, nullptr);
        // The factory hands back a plain QWidget, so the interface that takes the opening values
        // has to be found by a cast at run time.
        auto* opening = dynamic_cast<IReportOpeningValues*>(Screen.get());
        ASSERT_NE(opening, nullptr);
        const auto values = TCatalog_Values::New();
        values->Add(QStringLiteral("PRKey"), TValueInt64::New(RunKey()));
        opening->VisitCatalogIntf(values);
        Screen->resize(TOffscreenKit::CaptureSize);
        Screen->show();
        TOffscreenKit::ProcessEvents();
    }
    TGridView* Grid() const { return Screen->findChild<TGridView*>(QStringLiteral("gv")); }
    // The lines as "type|method|group|total|count|report", the group column
    // shown (none: "-").
    QStringList Lines() const
    {
        TGridModel* m = Grid()->Model();
        QStringList lines;
        for (int r = 0; r < m->RowCount(); ++r) {
            QString group = QStringLiteral("-");
            // At most one of these columns is expected to be visible. With several visible the
            // last one in this list would win, and with none the dash stays.
            for (const char* g : { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
                if (!Grid()->Table()->isColumnHidden(m->ColumnOf(QLatin1String(g))))
                    group = m->DisplayText(r, m->ColumnOf(QLatin1String(g)));
            // Type and method are read by position, the rest by column name. The total is taken as
            // a value rather than as display text, so the grid's number format does not matter to
            // the comparison.
            lines << QStringList { m->DisplayText(r, 0), m->DisplayText(r, 1), group, m->Value(r, QStringLiteral("TotalAmount")).AsCurrency().ToString(2),
                         m->DisplayText(r, m->ColumnOf(QStringLiteral("EmployeeCount"))), m->DisplayText(r, m->ColumnOf(QStringLiteral("Report"))) }
                         .join(u'|');
        }
        return lines;
    }
    // A null group switches grouping off. click() toggles, so the box is clicked only when it is
    // not yet in the wanted state; the lines are read after Apply and the pending events.
    void GroupBy(const char* group)
    {
        auto* box = Screen->findChild<QCheckBox*>(QStringLiteral("cbGroupBy"));
        auto* list = Screen->findChild<QComboBox*>(QStringLiteral("edGroupBy"));
        if (!group) {
            if (box->isChecked())
                box->click();
            EXPECT_FALSE(list->isEnabled());
            EXPECT_EQ(list->currentIndex(), -1);
        } else {
            if (!box->isChecked())
                box->click();
            EXPECT_TRUE(list->isEnabled());
            list->setCurrentText(QLatin1String(group));
        }
        Screen->findChild<QPushButton*>(QStringLiteral("btnApply"))->click();
        TOffscreenKit::ProcessEvents();
    }
    // Emits the table's clicked signal itself, so no mouse position or scrolling is involved.
    // Gives back the first report window found, or null when the click opened none.
    TReportWindow* ClickReport(int row)
    {
        const QModelIndex cell = Grid()->Model()->index(row, Grid()->Model()->ColumnOf(QStringLiteral("Report")));
        emit Grid()->Table()->clicked(cell);
        TOffscreenKit::ProcessEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<TReportWindow*>(w))
                return window;
        return nullptr;
    }

    std::unique_ptr<QWidget> Screen;
};

TEST_F(PaymentSummary, LinesByPayTypeAndMethodLeaveOutATransferOfNothing)
{
    Open();
    const QString e1 = NetPay("E1"), e3 = NetPay("E3");
    EXPECT_EQ(Lines(), (QStringList { "Cash|CASH|-|" + e1 + "|1|Coinage Report", "Direct Transfer|MBB|-|" + e3 + "|1|Credit Bank Report" }));
    EXPECT_EQ(Grid()->FooterText(0), QStringLiteral("Count = 2"));
    // The first column's footer counts lines, while this one agrees with the employee counts added
    // up: 1 for cash plus 1 for the transfer.
    EXPECT_EQ(Grid()->FooterText(Grid()->Model()->ColumnOf(QStringLiteral("EmployeeCount"))), QStringLiteral("2"));
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("payment-summary"));
}

TEST_F(PaymentSummary, AGroupingSplitsTheLinesInItsOwnColumn)
{
    Open();
    auto* box = Screen->findChild<QCheckBox*>(QStringLiteral("cbGroupBy"));
    box->click();
    // Ticking the box alone already selects Branch. GroupBy then finds the box ticked, leaves it
    // so, and goes on to the choice and Apply.
    EXPECT_EQ(Screen->findChild<QComboBox*>(QStringLiteral("edGroupBy"))->currentText(), QStringLiteral("Branch"));
    GroupBy("Branch");
    const QString e1 = NetPay("E1"), e3 = NetPay("E3");
    EXPECT_EQ(Lines(), (QStringList { "Cash|CASH|HQ|" + e1 + "|1|Coinage Report", "Direct Transfer|MBB|KL|" + e3 + "|1|Credit Bank Report" }));
    TOffscreenKit::SavePng(Screen.get(), QStringLiteral("payment-summary-branch"));
    GroupBy(nullptr);
    EXPECT_EQ(Lines(), (QStringList { "Cash|CASH|-|" + e1 + "|1|Coinage Report", "Direct Transfer|MBB|-|" + e3 + "|1|Credit Bank Report" }));
}

// A line's report takes the run, the line's payment method and its first
// grouping value as a one-value list; the HR group goes as "Group".
TEST_F(PaymentSummary, ALinesReportParametersAreTheLinesValues)
{
    TPF_PaymentSummary form;
    const auto values = TCatalog_Values::New();
    values->Add(QStringLiteral("PRKey"), TValueInt64::New(RunKey()));
    form.VisitCatalogIntf(values);
    // Writes the parameters in the order Names gives them, so the comparisons below check order as
    // well as content. A list is put in brackets, which tells "Branch=[HQ]" from a plain value
    // "Branch=HQ".
    const auto text = [](const TCatalog_ValuesPtr& p) {
        QStringList parts;
        for (const QString& name : p->Names()) {
            const IValuePtr v = p->Get(name);
            if (const auto list = std::dynamic_pointer_cast<IValueList>(v)) {
                QStringList items;
                for (int i = 0; i < list->Count(); ++i)
                    items << list->Get(i)->AsVariant().AsString();
                parts << name + QStringLiteral("=[") + items.join(u',') + u']';
            } else
                parts << name + u'=' + v->AsVariant().AsString();
        }
        return parts.join(u' ');
    };
    const QString run = QString::number(RunKey());
    EXPECT_EQ(text(form.ReportParams(1)), QStringLiteral("PRKey=%1 PaymentMethod=MBB").arg(run));
    form.Calculate(QStringLiteral("HRGroup"));
    // Row 1 is read next, so the test stops here if regrouping changed the number of lines.
    ASSERT_EQ(form.Model()->RowCount(), 2);
    EXPECT_EQ(text(form.ReportParams(1)), QStringLiteral("Group=[G1] PRKey=%1 PaymentMethod=MBB").arg(run));
    form.Calculate(QStringLiteral("Branch"));
    EXPECT_EQ(text(form.ReportParams(0)), QStringLiteral("Branch=[HQ] PRKey=%1 PaymentMethod=CASH").arg(run));
    EXPECT_EQ(TPF_PaymentSummary::ReportName(4), QString());
}

// Clicking a line's report opens the report window of its pay type, run
// with the line's values, where a package serves its data form; the user is
// told which form is missing where none does.
TEST_F(PaymentSummary, ClickingALinesReportOpensItsWindow)
{
    Open();
    GroupBy("HRGroup");
    bool served = false;
    // A null form and an exception both count as not served. The probe form is destroyed at the
    // end of the try block, before the click.
    try {
        std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Payroll.CreditBank.DF"), nullptr));
        served = form != nullptr;
    } catch (const std::exception&) {
    }
    // Row 1 is the transfer line, which holds E3 of group G1.
    TReportWindow* window = ClickReport(1);
    if (!served) {
        EXPECT_EQ(window, nullptr);
        EXPECT_EQ(Dialogs->Texts(), QStringList { "Form Payroll.CreditBank.DF is not registered" });
        return;
    }
    ASSERT_NE(window, nullptr) << Dialogs->Texts().join(u'\n').toStdString();
    const IDataProcessorPtr dp = window->ReportRun().DataProcessor();
    ASSERT_NE(dp, nullptr) << Dialogs->Texts().join(u'\n').toStdString();
    EXPECT_EQ(window->ReportRun().Setup()->DataProcessorID(), QStringLiteral("Payroll.CreditBank.DP"));
    EXPECT_EQ(dp->GetParams().Get(QStringLiteral("PRKey"))->AsVariant().AsInt64(), RunKey());
    EXPECT_EQ(dp->GetParams().AsString(QStringLiteral("PaymentMethod")), QStringLiteral("MBB"));
    // One record is E3: E2 shares the payment method but is not put in G1 and has a net pay of
    // zero.
    EXPECT_EQ(dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount(), 1);
    window->resize(TOffscreenKit::CaptureSize);
    TOffscreenKit::SavePng(window, QStringLiteral("payment-summary-credit-bank"));
}

} // namespace
