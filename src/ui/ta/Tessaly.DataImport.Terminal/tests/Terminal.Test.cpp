/*
 * Runs every terminal form in one table through the same parameterised test, and checks the shared
 * date parameters in a separate one. The suite seeds a company with one employee and opens one
 * broker on it, which all cases share and which is also installed as the application's own. Each
 * case makes its form, compares caption and buttons, then opens every button's document twice and
 * looks at its rows and, for leave applications, at its print parameters.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QPushButton>

#include "ANVIZ.fm.h"
#include "App.Session.h"
#include "CheckTime.fm.h"
#include "Dialog.Service.h"
#include "ELID.fm.h"
#include "EcoTimePrint.fm.h"
#include "FingerTec.fm.h"
#include "Grid.Model.h"
#include "Invotime.fm.h"
#include "Nexpro.fm.h"
#include "Offscreen.Kit.h"
#include "Payroll.Seed.h"
#include "SynGlobal.fm.h"
#include "Values.h"

namespace {

struct TTerminalCase {
    const char* caption;
    // A factory and not a form, because the table is built during static initialisation, before
    // the QApplication a widget needs exists.
    std::function<TfmAttendanceTerminal*()> make;
    // Object names in the order the form creates its buttons; the order is part of the check.
    QStringList buttons;
    // What the leave applications' print hands its processor.
    QStringList leavePrint {};
};
// GoogleTest finds this by its name and prints the caption when a case fails, instead of the raw
// bytes of the struct.
void PrintTo(const TTerminalCase& c, std::ostream* os) { *os << c.caption; }

template <class T>
std::function<TfmAttendanceTerminal*()> TerminalForm()
{
    return [] { return new T; };
}

// The leavePrint lists must be written in sorted order, since the test sorts what it collects
// before comparing. SynGlobal has no leave button, so its list stays empty and is not looked at.
const TTerminalCase kTerminals[] = {
    { "FingerTec", TerminalForm<TfmFingerTec>(), { "btnPendingOvertime", "btnLeaveApplication" }, { "DateFrom", "DateTo", "MainDataItem", "SortBy=Employee" } },
    { "ELID", TerminalForm<TfmELID>(), { "btnPendingOvertime", "btnPendingDeduction", "btnLeaveApplication" }, { "DateFrom", "DateTo", "MainDataItem" } },
    { "SynGlobal Time Attendance", TerminalForm<TfmSynGlobal>(), { "btnPendingWages", "btnPendingOvertime", "btnPendingUnpaidLeave" } },
    { "Invotime", TerminalForm<TfmInvotime>(),
        { "btnPendingWages", "btnPendingOvertime", "btnPendingDeduction", "btnPendingUnpaidLeave", "btnPendingAllowance", "btnLeaveApplication" }, { "MainDataItem", "SortBy=Employee" } },
    { "Nexpro TimeTracX", TerminalForm<TfmNexpro>(),
        { "btnPendingWages", "btnPendingAllowance", "btnPendingOvertime", "btnPendingDeduction", "btnLeaveApplication" }, { "MainDataItem", "SortBy=Employee" } },
    { "Check Time", TerminalForm<TfmCheckTime>(),
        { "btnPendingWages", "btnPendingOvertime", "btnPendingDeduction", "btnPendingUnpaidLeave", "btnLeaveApplication" }, { "MainDataItem", "SortBy=Employee" } },
    { "ANVIZ", TerminalForm<TfmANVIZ>(), { "btnPendingWages", "btnPendingOvertime", "btnPendingDeduction", "btnLeaveApplication" }, { "MainDataItem", "SortBy=Employee" } },
    { "EcoTimePrint", TerminalForm<TfmEcoTimePrint>(), { "btnPendingWages", "btnPendingOvertime", "btnPendingDeduction", "btnLeaveApplication" }, { "MainDataItem", "SortBy=Employee" } },
};

class TerminalForms : public ::testing::TestWithParam<TTerminalCase> {
protected:
    static void SetUpTestSuite()
    {
        // The application object has to be there before the first form is made.
        TOffscreenKit::App();
        Seed = new TPayrollSeed;
        Seed->Employee({ .Code = QStringLiteral("E001") });
        Broker = TDataSnapBroker::New(Seed->Db, TDataSnapSession::Open(Seed->Db, "ADMIN"));
        TAppSession::SetCurrent(Broker->GetSession());
        TAppSession::SetBroker(Broker);
    }
    static void TearDownTestSuite()
    {
        // Taken down in reverse: the application lets go of the broker and session first, then the
        // suite does, and the seed that owns their database goes last.
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
        Broker.reset();
        delete Seed;
        Seed = nullptr;
    }
    static TPayrollSeed* Seed;
    static IDataSnapBrokerPtr Broker;
};
TPayrollSeed* TerminalForms::Seed = nullptr;
IDataSnapBrokerPtr TerminalForms::Broker;

} // namespace

// Each form has its buttons in order; every button opens its document, a
// window of its own each press, with both dates at the largest date.
TEST_P(TerminalForms, EachButtonOpensItsDocumentWithTheLargestDates)
{
    std::unique_ptr<TfmAttendanceTerminal> form(GetParam().make());
    form->SetBroker(Broker);
    EXPECT_EQ(form->windowTitle(), QString::fromLatin1(GetParam().caption));
    QStringList names;
    // The names are compared unsorted, so a button in the wrong place fails as well as a missing
    // one.
    for (auto* b : form->findChildren<QPushButton*>())
        names << b->objectName();
    EXPECT_EQ(names, GetParam().buttons);
    // The std::string on the right makes this a comparison of text; two char pointers would
    // compare addresses.
    EXPECT_EQ(form->findChild<QPushButton*>("btnLeaveApplication") != nullptr, GetParam().caption != std::string("SynGlobal Time Attendance"));
    for (TTerminalButton b : form->Buttons()) {
        std::unique_ptr<TGridFormSet> first(form->Open(b));
        // Both documents are alive at the same time, so different addresses do prove two objects;
        // a freed first one could have lent its address to the second.
        std::unique_ptr<TGridFormSet> second(form->Open(b));
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(first->Setup().Caption, TfmAttendanceTerminal::SetupOf(b).Caption);
        EXPECT_EQ(first->Model()->rowCount(), 0) << TfmAttendanceTerminal::CaptionOf(b).toStdString();
        if (b == TTerminalButton::LeaveApplication) {
            QStringList handed;
            const TCatalog_ValuesPtr params = first->PrintParams();
            // Only SortBy is taken with its value, the others by name alone: FingerTec gives
            // DateFrom, DateTo, MainDataItem and SortBy=Employee, ELID the same without SortBy.
            for (const QString& name : params->Names())
                handed << (name == u"SortBy" ? name + u'=' + params->AsString(name) : name);
            handed.sort();
            EXPECT_EQ(handed, GetParam().leavePrint);
        }
        if (QString::fromLatin1(GetParam().caption) == u"Invotime" && (b == TTerminalButton::PendingWages || b == TTerminalButton::LeaveApplication))
            TOffscreenKit::SavePng(first.get(), QStringLiteral("DataImport.Invotime.%1").arg(TfmAttendanceTerminal::ObjectNameOf(b)));
    }
    if (QString::fromLatin1(GetParam().caption) == u"Invotime")
        TOffscreenKit::SavePng(form.get(), QStringLiteral("DataImport.Invotime"), QSize(390, 240));
}

// One test per table row, so a new product is covered by adding its row.
INSTANTIATE_TEST_SUITE_P(Terminals, TerminalForms, ::testing::ValuesIn(kTerminals));

TEST(TerminalParams, BothDatesAreTheLargestDateTime)
{
    const auto params = TfmAttendanceTerminal::GetParams();
    // An assertion that stops the test, because the first two entries are indexed below.
    ASSERT_EQ(params.size(), 2u);
    const TDateTime largest = TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    for (const auto& [name, value] : params)
        EXPECT_EQ(IntfCast<IValueDate>(value)->GetValue(), largest) << name.toStdString();
    EXPECT_EQ(params[0].first, QStringLiteral("DateFrom"));
    EXPECT_EQ(params[1].first, QStringLiteral("DateTo"));
}
