// The PCB calculators of 2009 to 2024 offscreen, each opened by its form ID
// from its year package, signed in as a clerk over the verification
// programs' throwaway company: what each year's form builds, its month's
// EPF defaults, its figures against the real pay run of the same inputs,
// the boxes it refuses, Tax Resident, Reset and Print, the commands that
// open it, and that it never writes to the company.

#include <gtest/gtest.h>

#include <algorithm>

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include "App.Command.h"
#include "App.Session.h"
#include "App.SignIn.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Format.h"
#include "Offscreen.Kit.h"
#include "Package.h"
#include "Payroll.Calc.MY.Print.h"
#include "Payroll.Calculators.h"
#include "Payroll.Calc.MY.Years.fm.h"
#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.MY.Common.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.MY.STD.Viewer.h"
#include "Payroll.MY.STD.Worksheet.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.TestCase.Database.h"
#include "Report.Pdf.h"

namespace {

TTestCompany& kCalculatorCompany [[maybe_unused]] = AddTestCompany();

// The documents of a program window: those opened are kept.
class TCalcDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    QWidget* OpenDocument(const QString& formId) override
    {
        Forms.emplace_back(TFormFactoryCatalog::New(formId, nullptr));
        return Forms.back().get();
    }
    std::vector<std::unique_ptr<QWidget>> Forms;
};

// The worksheet viewer's stand-in: what Print handed it.
class TRecordingPrint : public IPayrollCalculatorPrint {
public:
    struct TCall {
        QString Title;
        int Method = 0;
        IXMLStdTypePtr Worksheet;
        int Language = -1;
    };
    void Print(const QString& title, int method, const IXMLStdTypePtr& worksheet, int language) override
    {
        Calls.push_back({ title, method, worksheet, language });
    }
    std::vector<TCall> Calls;
};

// The elements of a worksheet by name, less the employee's code and name
// (the calculator has no employee).
std::map<QString, QString> WorksheetElements(const IXMLStdTypePtr& sheet)
{
    std::map<QString, QString> out;
    for (QDomElement e = sheet->OwnerDocument().documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.tagName() != u"code" && e.tagName() != u"name")
            out[e.tagName()] = e.text();
    return out;
}

// The View menu's item and the home screen's tile: the newest calculator.
constexpr const char* kNewestCalculatorCommand = "{88D28273-FB7B-4684-812E-DD48CF744432}";

class Calculator : public ::testing::Test {
protected:
    static IDBConnectionPtr Db() { return TTestCompany::Current().Db(); }
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        const IDBConnectionPtr db = Db();
        if (!TAppSignIn::HasUsers(db))
            TAppSignIn::CreateAdministrator(db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
    }
    void SetUp() override
    {
        // A clerk holding the rights the administrator was given.
        QHash<QString, int> rights;
        for (auto rows = Db()->Open(QStringLiteral("SELECT ObjectID, Options FROM SY_USER_RIGHT WHERE Code = 'ADMIN'")); !rows->Eof(); rows->Next())
            rights.insert(rows->Field(0)->AsString().toLower(), rows->Field(1)->AsInteger());
        auto clerk = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), rights);
        TAppSession::SetCurrent(clerk);
        TAppSession::SetBroker(TDataSnapBroker::New(Db(), clerk));
        TPayrollCalculatorPrint::SetCurrent(Printer);
    }
    void TearDown() override
    {
        TPayrollCalculatorPrint::SetCurrent(nullptr);
        TAppSession::SetBroker(nullptr);
        TAppSession::SetCurrent(nullptr);
    }
    static std::unique_ptr<TfmPayrollCalculator_MY> Open(int year)
    {
        QWidget* form = TFormFactoryCatalog::New(QStringLiteral("Form.Payroll.Calculator.%1").arg(year), nullptr);
        auto* calculator = dynamic_cast<TfmPayrollCalculator_MY*>(form);
        EXPECT_TRUE(calculator) << year;
        if (!calculator)
            delete form;
        return std::unique_ptr<TfmPayrollCalculator_MY>(calculator);
    }
    template <class T = QLineEdit>
    static T* Child(QWidget& form, const QString& name)
    {
        T* w = form.findChild<T*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    static void Type(QWidget& form, const char* box, const QString& text) { Child(form, QLatin1String(box))->setText(text); }
    static QString Shown(QWidget& form, const char* label) { return Child<QLabel>(form, QLatin1String(label))->text(); }
    static bool Enabled(QWidget& form, const char* name) { return Child<QWidget>(form, QLatin1String(name))->isEnabled(); }

    std::shared_ptr<TScriptedDialogs> Dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride Scope { Dialogs };
    std::shared_ptr<TRecordingPrint> Printer = std::make_shared<TRecordingPrint>();
};

// ---- What each year's form builds ----

struct TYearCase {
    int Year;
    int Items; // current-month items of an all-zero calculation
    int YTDDeductions; // "ZAKAT", the levy before 2013, the reliefs
    const char* Levy; // the year-to-date levy's code, or empty
    bool EIS;
    int Methods;
    bool MethodFollowsResident;
};

void PrintTo(const TYearCase& c, std::ostream* os) { *os << c.Year; }

class CalculatorYears : public Calculator, public ::testing::WithParamInterface<TYearCase> {};

// An all-zero calculation with the default switches through the year's
// own package: the year's items one a row, every relief and benefit code
// handed over at zero, the levy where the year has one, EIS only from 2018,
// the methods the year knows; results "0.00"; Tax Resident cleared
// disables the year's relief boxes (and, from 2012, moves the method to
// "Computerised Calculation").
TEST_P(CalculatorYears, AFormOfEachYearBuildsItsOwnPayroll)
{
    const TYearCase& c = GetParam();
    const auto form = Open(c.Year);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Payroll Calculator %1").arg(c.Year));
    EXPECT_EQ(Child<QComboBox>(*form, QStringLiteral("edSTD2009"))->count(), c.Methods);
    EXPECT_EQ(Child<QComboBox>(*form, QStringLiteral("edSTD2009"))->currentData().toInt(), 3);
    EXPECT_EQ(bool(form->findChild<QComboBox*>(QStringLiteral("edEISType"))), c.EIS);
    EXPECT_EQ(bool(form->findChild<QLabel*>(QStringLiteral("edEE_EIS"))), c.EIS);
    EXPECT_EQ(bool(form->findChild<QToolButton*>(QStringLiteral("btnMth_RE_Normal_EPF"))), c.Year >= 2010);
    EXPECT_FALSE(Enabled(*form, "btnReset"));
    EXPECT_FALSE(Enabled(*form, "btnPrint"));

    form->Calculate();
    ASSERT_TRUE(form->Payroll()) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
    const IMY_Payroll_2009Ptr payroll = form->Payroll();
    EXPECT_EQ(payroll->GetPayrollItems()->Count(), c.Items);
    const ITaxItemsPtr ytd = payroll->GetYTD_Tax_Deduction();
    ASSERT_EQ(ytd->Count(), c.YTDDeductions);
    EXPECT_EQ(ytd->GetItems(0)->GetID(), "ZAKAT");
    const QStringList codes = form->YearSetup().ComputeCodes();
    EXPECT_EQ(ytd->GetItems(ytd->Count() - 1)->GetID(), codes.back());
    for (const QString& code : codes) {
        EXPECT_TRUE(ytd->GetItems(code)) << code.toStdString();
        EXPECT_TRUE(form->findChild<QLineEdit*>(QStringLiteral("edMth_TD") + code.mid(3))) << code.toStdString();
    }
    const ITaxItemsPtr levy = payroll->GetYTD_Tax_Deduction_Levy();
    if (*c.Levy) {
        ASSERT_EQ(levy->Count(), 1);
        EXPECT_EQ(levy->GetItems(0)->GetID(), QLatin1String(c.Levy));
    } else {
        EXPECT_EQ(levy->Count(), 0);
    }
    EXPECT_EQ(ytd->GetItems(QStringLiteral("LEVY")) != nullptr, QLatin1String(c.Levy) == u"LEVY");
    for (const char* result : { "edEE_EPF", "edER_EPF", "edEE_SOCSO", "edER_SOCSO", "edPCB", "edTotalNetPay" })
        EXPECT_EQ(Shown(*form, result), "0.00") << result;
    EXPECT_TRUE(Enabled(*form, "btnReset"));
    EXPECT_TRUE(Enabled(*form, "btnPrint"));

    Child<QComboBox>(*form, QStringLiteral("edSTD2009"))->setCurrentIndex(0);
    Child<QCheckBox>(*form, QStringLiteral("edTaxResident"))->click();
    const QString first = QStringLiteral("edMth_TD") + codes.front().mid(3);
    const QString last = QStringLiteral("edYTD_TD") + codes.back().mid(3);
    EXPECT_FALSE(Child<QLineEdit>(*form, first)->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(*form, last)->isEnabled());
    EXPECT_TRUE(Enabled(*form, "edMth_RE_Normal"));
    EXPECT_TRUE(Enabled(*form, "edMonth"));
    EXPECT_EQ(!Enabled(*form, "edSTD2009"), c.MethodFollowsResident);
    EXPECT_EQ(Child<QComboBox>(*form, QStringLiteral("edSTD2009"))->currentData().toInt(), c.MethodFollowsResident ? 3 : 1);
    Child<QCheckBox>(*form, QStringLiteral("edTaxResident"))->click();
    EXPECT_TRUE(Child<QLineEdit>(*form, last)->isEnabled());
    EXPECT_TRUE(Enabled(*form, "edSTD2009"));
}

INSTANTIATE_TEST_SUITE_P(EveryYear, CalculatorYears,
    ::testing::Values(TYearCase { 2009, 16, 14, "LEVY", false, 2, false }, TYearCase { 2010, 31, 17, "LEVY", false, 2, false },
        TYearCase { 2011, 31, 17, "LEVY", false, 2, false }, TYearCase { 2012, 31, 17, "LEVY", false, 4, true },
        TYearCase { 2013, 29, 15, "", false, 4, true }, TYearCase { 2014, 29, 15, "", false, 4, true },
        TYearCase { 2015, 29, 15, "", false, 4, true }, TYearCase { 2016, 32, 18, "", false, 4, true },
        TYearCase { 2017, 32, 18, "", false, 4, true }, TYearCase { 2018, 32, 18, "", true, 4, true },
        TYearCase { 2019, 32, 18, "", true, 4, true }, TYearCase { 2020, 33, 18, "DEPARTURE.LEVY", true, 4, true },
        TYearCase { 2021, 37, 22, "DEPARTURE.LEVY", true, 4, true }, TYearCase { 2022, 37, 22, "DEPARTURE.LEVY", true, 4, true },
        TYearCase { 2023, 37, 22, "DEPARTURE.LEVY", true, 4, true }, TYearCase { 2024, 38, 23, "DEPARTURE.LEVY", true, 5, true }));

// The E, S, P and I toggles reach their row's item (P as normal PCB on the
// normal rows, additional PCB on the additional ones; no EIS flag is set
// before 2018); 2009 has no toggles, nets each deduction into its
// remuneration and fixes the flags; the benefits typed for earlier months
// count as normal remuneration of the year so far, those of the month
// become items for normal PCB.
TEST_F(Calculator, TheTogglesAndRowsReachThePayrollsItems)
{
    const auto flags = [](const IPayrollItemPtr& item) {
        const auto a = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
        QString out;
        out += a->GetContribToEPF() ? u'E' : u'-';
        out += a->GetContribToSOCSO() ? u'S' : u'-';
        out += a->GetContribToPCB_Normal() ? u'P' : u'-';
        out += a->GetContribToPCB_Additional() ? u'A' : u'-';
        out += a->GetContribToEIS() ? u'I' : u'-';
        return out;
    };
    for (const int year : { 2013, 2024 }) {
        SCOPED_TRACE(year);
        const auto form = Open(year);
        ASSERT_TRUE(form);
        for (const char* button : { "btnMth_RE_Normal_EPF", "btnMth_RE_Normal_SOCSO", "btnMth_DE_Additional_PCB", "btnMth_RE_Additional_SOCSO" })
            Child<QToolButton>(*form, QLatin1String(button))->click();
        if (year == 2024)
            Child<QToolButton>(*form, QStringLiteral("btnMth_RE_Normal_EIS"))->click();
        Type(*form, "edMth_RE_Normal", QStringLiteral("3,000"));
        Type(*form, "edMth_DE_Normal", QStringLiteral("4,000"));
        Type(*form, "edYTD_RE_Normal", QStringLiteral("6,000"));
        Type(*form, "edYTD_TB1000", QStringLiteral("400"));
        Type(*form, "edYTD_TB5500", QStringLiteral("100.50"));
        Type(*form, "edMth_TB4000", QStringLiteral("75"));
        form->Calculate();
        const IMY_Payroll_2009Ptr p = form->Payroll();
        ASSERT_TRUE(p) << Dialogs->Texts().join(" | ").toStdString();
        const IPayrollItemsPtr items = p->GetPayrollItems();
        // Wages, bonus, normal and additional deduction; before 2018 the EIS
        // flag is left as the kind has it.
        EXPECT_EQ(flags(items->GetItem(0)).left(4), "--P-");
        if (year == 2024) {
            EXPECT_EQ(flags(items->GetItem(0)), "--P--");
            EXPECT_EQ(flags(items->GetItem(1)), "E--AI");
        }
        EXPECT_EQ(flags(items->GetItem(1)).left(4), "E--A");
        EXPECT_EQ(flags(items->GetItem(2)).left(4), "ESP-");
        EXPECT_EQ(flags(items->GetItem(3)).left(4), "ES--");
        EXPECT_EQ(items->GetItem(0)->GetValue(), Currency::FromUnits(3000));
        EXPECT_EQ(items->GetItem(2)->GetSignValue(), -Currency::FromUnits(4000));
        EXPECT_EQ(Child(*form, QStringLiteral("edMth_RE_Normal_2"))->text(), "(1,000.00)");
        EXPECT_EQ(p->GetYTD_Remuneration_Normal()->GetValue(), Currency::Parse(u"6500.50"));
        const IPayrollItemPtr benefit = items->GetItem(items->Count() - 4);
        EXPECT_EQ(IntfCast<IPICode>(benefit)->GetCode(), "TB.4000");
        EXPECT_EQ(benefit->GetValue(), Currency::FromUnits(75));
        EXPECT_TRUE(IntfCast<IMY_PayrollItemAttributes>(benefit->GetAttributes())->GetContribToPCB_Normal());
    }

    const auto form = Open(2009);
    ASSERT_TRUE(form);
    Type(*form, "edMth_RE_Normal", QStringLiteral("3,000"));
    Type(*form, "edMth_DE_Normal", QStringLiteral("500"));
    Type(*form, "edMth_RE_Additional", QStringLiteral("1,000"));
    Type(*form, "edMth_DE_Additional", QStringLiteral("1,200"));
    Type(*form, "edYTD_Levy", QStringLiteral("30"));
    form->Calculate();
    const IMY_Payroll_2009Ptr p = form->Payroll();
    ASSERT_TRUE(p) << Dialogs->Texts().join(" | ").toStdString();
    const IPayrollItemsPtr items = p->GetPayrollItems();
    EXPECT_EQ(items->GetItem(0)->GetValue(), Currency::FromUnits(2500));
    EXPECT_EQ(flags(items->GetItem(0)).left(4), "ESP-");
    EXPECT_EQ(items->GetItem(1)->GetValue(), -Currency::FromUnits(200));
    EXPECT_EQ(flags(items->GetItem(1)).left(4), "ES-A");
    EXPECT_EQ(IntfCast<IPICode>(items->GetItem(3))->GetCode(), "LEVY");
    EXPECT_EQ(Child(*form, QStringLiteral("edMth_RE_Normal_2"))->text(), "2,500.00");
    EXPECT_EQ(Child(*form, QStringLiteral("edMth_RE_Additional_2"))->text(), "(200.00)");
    EXPECT_EQ(p->GetYTD_Tax_Deduction()->GetValueOf(QStringLiteral("LEVY")), Currency::FromUnits(30));
    EXPECT_EQ(p->GetYTD_Tax_Deduction_Levy()->GetValueOf(QStringLiteral("LEVY")), Currency::FromUnits(30));
}

// ---- The month's EPF defaults ----

// Each year's rate provider by month (2013 to 2015 ask none and keep 11 and
// 12); the month's figures overwrite what was typed; Reset writes 11 and 12
// whatever the month's default, and the month's default comes back with a
// change of month.
TEST_F(Calculator, TheMonthSetsTheYearsEPFDefaults)
{
    struct TCase {
        int Year;
        int Month;
        const char* Employee;
        const char* Employer;
    };
    const TCase cases[] = {
        { 2013, 1, "11", "12" }, { 2015, 7, "11", "12" }, { 2016, 1, "11", "12" }, { 2016, 2, "11", "12" }, { 2016, 3, "8", "12" },
        { 2016, 12, "8", "12" }, { 2017, 1, "8", "12" }, { 2017, 9, "8", "12" }, { 2018, 5, "11", "12" }, { 2019, 12, "11", "12" },
        { 2020, 3, "11", "12" }, { 2020, 4, "7", "12" }, { 2020, 12, "7", "12" }, { 2021, 1, "9", "12" }, { 2021, 12, "9", "12" },
        { 2022, 6, "9", "12" }, { 2022, 7, "11", "12" }, { 2023, 4, "11", "12" }, { 2024, 1, "11", "12" }, { 2024, 11, "11", "12" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Year << "-" << c.Month);
        const auto form = Open(c.Year);
        ASSERT_TRUE(form);
        Type(*form, "edEE_EPF_Rate", QStringLiteral("5"));
        // A month other than the one asked for first, so the change is one.
        Child<QSpinBox>(*form, QStringLiteral("edMonth"))->setValue(c.Month == 1 ? 2 : 1);
        Type(*form, "edEE_EPF_Rate", QStringLiteral("5"));
        Child<QSpinBox>(*form, QStringLiteral("edMonth"))->setValue(c.Month);
        const bool byMonth = c.Year >= 2016;
        EXPECT_EQ(Child(*form, QStringLiteral("edEE_EPF_Rate"))->text(), byMonth ? QLatin1String(c.Employee) : QStringLiteral("5"));
        EXPECT_EQ(Child(*form, QStringLiteral("edER_EPF_Rate"))->text(), QLatin1String(c.Employer));
    }
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();

    // A new 2017 form opens on its month-1 default; Reset puts 11 back.
    const auto form = Open(2017);
    ASSERT_TRUE(form);
    EXPECT_EQ(Child(*form, QStringLiteral("edEE_EPF_Rate"))->text(), "8");
    EXPECT_EQ(form->Default_EE_EPFRate(), Currency::FromUnits(8));
    form->Calculate();
    form->Reset();
    EXPECT_EQ(Child(*form, QStringLiteral("edEE_EPF_Rate"))->text(), "11");
    Child<QSpinBox>(*form, QStringLiteral("edMonth"))->setValue(5);
    EXPECT_EQ(Child(*form, QStringLiteral("edEE_EPF_Rate"))->text(), "8");
}

// ---- Against the pay run ----

struct TRunCase {
    int Year;
    bool Resident;
    int Month = 6;
    int Method = 3; // the index of the method in the year's combo is Method's
};

void PrintTo(const TRunCase& c, std::ostream* os)
{
    *os << c.Year << "-" << c.Month << (c.Resident ? " resident" : " non-resident") << ", method " << c.Method;
}

class CalculatorAgainstRun : public Calculator, public ::testing::WithParamInterface<TRunCase> {};

// The same employee in a month of the year, once through the year's
// calculator and once through a pay run on the company: the run's PCB,
// EPF, SOCSO and EIS rows are the calculator's to the sen, and the
// calculator's worksheet is the run's element by element: June of every
// year for a resident on the computerised method and for a non-resident;
// the months either side of a change of rule (SOCSO in 2016, EPF defaults
// in 2020, SOCSO and EIS in 2022); the schedule method.
TEST_P(CalculatorAgainstRun, TheCalculatorsFiguresAreThePayRunsOfTheSameInputs)
{
    const TRunCase& c = GetParam();
    const QString code = QStringLiteral("%1%2%3M%4").arg(c.Resident ? u'R' : u'N').arg(c.Year).arg(c.Month, 2, 10, QLatin1Char('0')).arg(c.Method);
    TPayrollSeed& seed = TTestCompany::Current().Seed();
    TPayrollSeed::TEmployee e;
    e.Code = code;
    if (c.Method != 3) {
        const QString set = QStringLiteral("STD%1").arg(c.Method);
        if (seed.Count(QStringLiteral("SELECT COUNT(*) FROM PR_Contrib WHERE Code = ?"), { set }) == 0)
            seed.Contribution(set, 0, c.Method);
        e.Contrib = set;
    }
    e.Wages = Currency::Parse(u"6480.35");
    e.TaxResident = c.Resident;
    e.JoinDate = TDateTime::EncodeDate(2005, 1, 3);
    seed.Employee(e);
    TDirectRun r;
    r.Year = c.Year;
    r.Month = c.Month;
    r.UTD = Currency::FromUnits(100);
    r.Employees = { code };
    const int64_t prKey = DirectRunPay(seed.Db, r);
    const auto run = [&](const char* type) {
        return seed.Value(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = ?"),
                       { prKey, code, QString::fromLatin1(type) })
            .AsCurrency();
    };

    const auto form = Open(c.Year);
    ASSERT_TRUE(form);
    Child<QSpinBox>(*form, QStringLiteral("edMonth"))->setValue(c.Month);
    QComboBox* method = Child<QComboBox>(*form, QStringLiteral("edSTD2009"));
    method->setCurrentIndex(method->findData(c.Method));
    ASSERT_EQ(method->currentData().toInt(), c.Method);
    Type(*form, "edMth_RE_Normal", QStringLiteral("6,480.35"));
    if (!c.Resident)
        Child<QCheckBox>(*form, QStringLiteral("edTaxResident"))->click();
    form->Calculate();
    const IMY_Payroll_2009Ptr calc = form->Payroll();
    ASSERT_TRUE(calc) << Dialogs->Texts().join(" | ").toStdString();

    EXPECT_EQ(-run("PC"), calc->GetPCB_Normal()->GetValue());
    EXPECT_EQ(-run("IE"), calc->GetEIS_Employee()->GetValue());
    EXPECT_EQ(-run("IR"), calc->GetEIS_Employer()->GetValue());
    EXPECT_FALSE(calc->GetEPF_Employee()->GetValue().IsZero());
    EXPECT_EQ(-run("EE"), calc->GetEPF_Employee()->GetValue());
    EXPECT_EQ(-run("ER"), calc->GetEPF_Employer()->GetValue());
    EXPECT_EQ(-run("SE"), calc->GetSOCSO_Employee()->GetValue());
    EXPECT_EQ(-run("SR"), calc->GetSOCSO_Employer()->GetValue());
    EXPECT_EQ(Shown(*form, "edEE_EPF"), FormatFloat(QStringLiteral("#,0.00"), Exact(-run("EE"))));
    EXPECT_EQ(Shown(*form, "edER_SOCSO"), FormatFloat(QStringLiteral("#,0.00"), Exact(-run("SR"))));
    // Later in the year the few months left leave the wages below the tax.
    if (c.Month <= 6) {
        EXPECT_FALSE(calc->GetPCB_Normal()->GetValue().IsZero());
    }
    EXPECT_EQ(Shown(*form, "edPCB"), FormatFloat(QStringLiteral("#,0.00"), Exact(-run("PC"))));

    const IMY_Payroll_2009Ptr chain = IntfCast<IMY_Payroll_2009>(DirectRunChain(seed.Db, r, prKey, code));
    ASSERT_EQ(-run("PC"), chain->GetPCB_Normal()->GetValue()) << "the chain is not the run";
    ASSERT_TRUE(chain->GetSTDInfo());
    ASSERT_TRUE(calc->GetSTDInfo());
    const auto ours = WorksheetElements(calc->GetSTDInfo());
    const auto runs = WorksheetElements(chain->GetSTDInfo());
    for (const auto& [element, text] : runs) {
        const auto it = ours.find(element);
        EXPECT_TRUE(it != ours.end() && it->second == text)
            << element.toStdString() << ": run " << text.toStdString() << ", calculator " << (it == ours.end() ? "none" : it->second.toStdString());
    }
    for (const auto& [element, text] : ours)
        EXPECT_TRUE(runs.count(element)) << element.toStdString() << " only in the calculator's worksheet";
}

std::vector<TRunCase> EveryYearBothResidencies()
{
    std::vector<TRunCase> cases;
    for (int year = 2009; year <= TPayrollProcessorFactory::LastYear; ++year)
        for (const bool resident : { true, false })
            cases.push_back({ year, resident });
    for (const auto& [year, month] : { std::pair { 2016, 5 }, std::pair { 2020, 3 }, std::pair { 2020, 4 }, std::pair { 2022, 8 }, std::pair { 2022, 9 } })
        cases.push_back({ year, true, month });
    for (const int year : { 2012, 2015, 2024 })
        cases.push_back({ year, true, 6, 1 });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryYear, CalculatorAgainstRun, ::testing::ValuesIn(EveryYearBothResidencies()));

// ---- Reading the boxes ----

// Amounts are read exactly, thousands grouped or not; a box that is no
// number, or beyond what an amount holds, is told once by its caption, and
// the calculation leaves no result and no payroll behind, even after an
// earlier good one.
TEST_F(Calculator, ABoxThatIsNoNumberIsToldByItsCaptionAndLeavesNoResult)
{
    const auto form = Open(2024);
    ASSERT_TRUE(form);
    Type(*form, "edMth_RE_Normal", QStringLiteral("1,234.56"));
    Type(*form, "edMth_DE_Normal", QStringLiteral("34.5"));
    form->Calculate();
    ASSERT_TRUE(form->Payroll()) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_EQ(Child(*form, QStringLiteral("edMth_RE_Normal_2"))->text(), "1,200.06");
    EXPECT_NE(Shown(*form, "edTotalNetPay"), "0.00");

    struct TCase {
        const char* Box;
        const char* Text;
        const char* Caption;
    };
    for (const TCase& c : {
             TCase { "edMth_TD1000", "abc", "Parent Medical (MTH)" },
             TCase { "edYTD_TB5500", "12,34", "Value of Living Accommodation (YTD)" },
             TCase { "edEE_EPF_Rate", "10,5", "EPF Rate (Employee)" },
             TCase { "edER_EPF_Rate", "-1", "EPF Rate (Employer)" },
             TCase { "edChildNo", "two", "No. of Children" },
             TCase { "edMth_RE_Additional", "92,233,720,368,547,758.08", "Additional Remuneration" },
             TCase { "edYTD_Departure_Levy", "", "Departure Levy For Performing Umrah (YTD)" },
         }) {
        SCOPED_TRACE(c.Box);
        form->Calculate();
        ASSERT_TRUE(form->Payroll());
        const QString before = Child(*form, QLatin1String(c.Box))->text();
        Type(*form, c.Box, QLatin1String(c.Text));
        const qsizetype told = Dialogs->Texts().size();
        form->Calculate();
        ASSERT_EQ(Dialogs->Texts().size(), told + 1);
        EXPECT_EQ(Dialogs->Texts().back(), QStringLiteral("%1: \"%2\" is not a number the calculator can use.").arg(QLatin1String(c.Caption), QLatin1String(c.Text)));
        EXPECT_FALSE(form->Payroll());
        EXPECT_EQ(Shown(*form, "edTotalNetPay"), "0.00");
        EXPECT_EQ(Shown(*form, "edEE_EPF"), "0.00");
        EXPECT_FALSE(Enabled(*form, "btnPrint"));
        EXPECT_FALSE(Enabled(*form, "btnReset"));
        Type(*form, c.Box, before);
    }
}

// What the chain raises is told, and the payroll is dropped with it, so no
// unfinished worksheet can be printed (an amount too large for the year's
// tax arithmetic).
TEST_F(Calculator, ACalculationThatFailsLeavesNothingToPrint)
{
    for (const int year : { 2009, 2013, 2017, 2024 }) {
        SCOPED_TRACE(year);
        const auto form = Open(year);
        ASSERT_TRUE(form);
        form->Calculate();
        ASSERT_TRUE(form->Payroll());
        Type(*form, "edMth_RE_Normal", QStringLiteral("900,000,000,000,000"));
        const qsizetype told = Dialogs->Texts().size();
        form->Calculate();
        ASSERT_EQ(Dialogs->Texts().size(), told + 1);
        EXPECT_FALSE(form->Payroll());
        EXPECT_FALSE(Enabled(*form, "btnPrint"));
        form->Print(0);
        EXPECT_TRUE(Printer->Calls.empty());
    }
}

// ---- Reset and Print ----

// Reset clears every amount, the personal data and the results and drops
// the payroll; the month, the method, the EIS type and the toggles stay;
// the rates are 11 and 12 whatever the month's default (2020, month 4).
TEST_F(Calculator, ResetClearsTheInputsButKeepsMonthMethodAndToggles)
{
    const auto form = Open(2020);
    ASSERT_TRUE(form);
    Child<QSpinBox>(*form, QStringLiteral("edMonth"))->setValue(4);
    EXPECT_EQ(Child(*form, QStringLiteral("edEE_EPF_Rate"))->text(), "7");
    Type(*form, "edMth_RE_Normal", QStringLiteral("5,000"));
    Type(*form, "edYTD_TD9500", QStringLiteral("300"));
    Type(*form, "edChildNo", QStringLiteral("2.5"));
    Child<QRadioButton>(*form, QStringLiteral("edMarried"))->setChecked(true);
    Child<QCheckBox>(*form, QStringLiteral("edSpouseWorking"))->setChecked(true);
    Child<QComboBox>(*form, QStringLiteral("edSTD2009"))->setCurrentIndex(3);
    Child<QComboBox>(*form, QStringLiteral("edEISType"))->setCurrentIndex(1);
    Child<QToolButton>(*form, QStringLiteral("btnMth_RE_Normal_SOCSO"))->setChecked(false);
    form->Calculate();
    ASSERT_TRUE(form->Payroll()) << Dialogs->Texts().join(" | ").toStdString();
    const auto attribute = IntfCast<IMY_PayrollAttribute>(form->Payroll()->GetPayrollAttr());
    EXPECT_EQ(attribute->GetTaxCategory(), "C3.KA2.5");
    EXPECT_EQ(attribute->GetQualifyChildren().size(), 3u);
    EXPECT_EQ(attribute->GetEISType(), 0);
    EXPECT_EQ(attribute->GetSTD2009(), std_KnowledgeWorker_IRDA);
    EXPECT_EQ(attribute->GetDefaultEmployeeEPFRate(), "7%");
    EXPECT_TRUE(form->Payroll()->GetSOCSO_Employee()->GetValue().IsZero());
    EXPECT_NE(Shown(*form, "edPCB"), "0.00");

    form->Reset();
    EXPECT_FALSE(form->Payroll());
    EXPECT_FALSE(Enabled(*form, "btnReset"));
    EXPECT_FALSE(Enabled(*form, "btnPrint"));
    for (const char* box : { "edMth_RE_Normal", "edYTD_TD9500", "edMth_EPF_Normal", "edMth_RE_Normal_2" })
        EXPECT_EQ(Child(*form, QLatin1String(box))->text(), "0.00") << box;
    EXPECT_EQ(Child(*form, QStringLiteral("edChildNo"))->text(), "0") << "a count, whole until a half is typed";
    EXPECT_EQ(Child(*form, QStringLiteral("edEE_EPF_Rate"))->text(), "11");
    EXPECT_EQ(Child(*form, QStringLiteral("edER_EPF_Rate"))->text(), "12");
    for (const char* result : { "edEE_EPF", "edER_EIS", "edPCB", "edTotalNetPay" })
        EXPECT_EQ(Shown(*form, result), "0.00") << result;
    EXPECT_TRUE(Child<QRadioButton>(*form, QStringLiteral("edSingle"))->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(*form, QStringLiteral("edSpouseWorking"))->isChecked());
    EXPECT_EQ(Child<QSpinBox>(*form, QStringLiteral("edMonth"))->value(), 4);
    EXPECT_EQ(Child<QComboBox>(*form, QStringLiteral("edSTD2009"))->currentIndex(), 3);
    EXPECT_EQ(Child<QComboBox>(*form, QStringLiteral("edEISType"))->currentIndex(), 1);
    EXPECT_FALSE(Child<QToolButton>(*form, QStringLiteral("btnMth_RE_Normal_SOCSO"))->isChecked());
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
}

// Print hands the viewer the last calculation's worksheet and method (not
// the combo's choice since), the title of its run's month and year, and the
// language of the action; with no viewer in the build it is told.
TEST_F(Calculator, PrintHandsTheLastCalculationsWorksheetToTheViewer)
{
    const auto form = Open(2024);
    ASSERT_TRUE(form);
    Child<QSpinBox>(*form, QStringLiteral("edMonth"))->setValue(2);
    Type(*form, "edMth_RE_Normal", QStringLiteral("25,000"));
    Child<QComboBox>(*form, QStringLiteral("edSTD2009"))->setCurrentIndex(4);
    form->Calculate();
    ASSERT_TRUE(form->Payroll()) << Dialogs->Texts().join(" | ").toStdString();
    Child<QComboBox>(*form, QStringLiteral("edSTD2009"))->setCurrentIndex(0);
    Child<QToolButton>(*form, QStringLiteral("btnPrint"))->click();
    Child<QToolButton>(*form, QStringLiteral("btnPrint"))->menu()->actions().at(1)->trigger();
    ASSERT_EQ(Printer->Calls.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const TRecordingPrint::TCall& call = Printer->Calls[i];
        EXPECT_EQ(call.Title, "Payroll Calculator - Feb 2024");
        EXPECT_EQ(call.Method, int(std_CSuite));
        EXPECT_EQ(call.Worksheet, form->Payroll()->GetSTDInfo());
        EXPECT_EQ(call.Language, int(i));
    }
    TPayrollCalculatorPrint::SetCurrent(nullptr);
    form->Print(0);
    EXPECT_EQ(Dialogs->Texts(), QStringList({ "The PCB worksheet viewer is not in this build." }));
}

// Printed through the viewer the year packages install, a 2024 calculation's
// worksheet shows in each language the PCB and the EPF the calculator shows,
// and its first printed page reads them back.
TEST_F(Calculator, ThePrintedWorksheetShowsTheCalculatorsPCBAndEPF)
{
    const auto form = Open(2024);
    ASSERT_TRUE(form);
    const auto viewer = std::dynamic_pointer_cast<TSTDWorksheetViewer>(TPCBWorksheetForms::Current());
    ASSERT_TRUE(viewer);
    TPayrollCalculatorPrint::SetCurrent(viewer);
    Child<QSpinBox>(*form, QStringLiteral("edMonth"))->setValue(2);
    Type(*form, "edMth_RE_Normal", QStringLiteral("8,500.00"));
    Type(*form, "edYTD_RE_Normal", QStringLiteral("8,500.00"));
    Type(*form, "edYTD_EPF_Normal", QStringLiteral("900.00"));
    Type(*form, "edYTD_PCB_Normal", QStringLiteral("520.40"));
    Type(*form, "edMth_TD6000", QStringLiteral("250.00"));
    form->Calculate();
    ASSERT_TRUE(form->Payroll()) << Dialogs->Texts().join(" | ").toStdString();
    const QString pcb = Shown(*form, "edPCB");
    const QString epf = Shown(*form, "edEE_EPF");
    ASSERT_NE(pcb, QLatin1String("0.00"));
    ASSERT_NE(epf, QLatin1String("0.00"));

    QTemporaryDir dir;
    struct TCase {
        int Language;
        const char* Png;
        const char* Heading;
        const char* EPFLine;
        const char* Result;
    };
    for (const TCase& c : { TCase { 0, "Payroll.Calculator.2024.Worksheet.EN.Page1", "MONTH 2 | YEAR 2024", "Current Month Remuneration EPF", "H. CALCULATION RESULT" },
             TCase { 1, "Payroll.Calculator.2024.Worksheet.MS.Page1", "BULAN 2 | TAHUN 2024", "KWSP Saraan Bulan Semasa", "H. HASIL PENGIRAAN" } }) {
        SCOPED_TRACE(c.Language);
        form->Print(c.Language);
        TfmSTDWorksheet* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TfmSTDWorksheet*>(w); f && f->isVisible() && f->windowTitle() == QLatin1String("Payroll Calculator - Feb 2024"))
                shown = f;
        ASSERT_TRUE(shown);
        const QString pdf = dir.filePath(QStringLiteral("worksheet.%1.pdf").arg(c.Language));
        Dialogs->AnswerFile(pdf);
        shown->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        shown->close();
        ASSERT_TRUE(QFile::exists(pdf));
        const QString base = QDir(TOffscreenKit::ScreenshotDirectory()).filePath(QLatin1String(c.Png));
        ASSERT_TRUE(ReportPdf::PagePng(pdf, 1, base));
        EXPECT_FALSE(TOffscreenKit::IsBlank(QImage(base + QStringLiteral(".png"))));
        const QString text = ReportPdf::Text(pdf);
        EXPECT_TRUE(text.contains(QLatin1String(c.Heading))) << text.toStdString();
        // The month's EPF line, and the first figure under the result heading.
        const QStringList lines = text.split(u'\n');
        const auto epfLine = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed().startsWith(QLatin1String(c.EPFLine)); });
        ASSERT_NE(epfLine, lines.end()) << text.toStdString();
        EXPECT_EQ(epfLine->split(u' ', Qt::SkipEmptyParts).last(), epf);
        const auto resultHeading = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(QLatin1String(c.Result)); });
        ASSERT_NE(resultHeading, lines.end()) << text.toStdString();
        static const QRegularExpression figure(QStringLiteral("(-?[0-9,]+\\.[0-9]{2})\\s*$"));
        const auto resultLine = std::find_if(resultHeading + 1, lines.end(), [&](const QString& l) { return figure.match(l).hasMatch(); });
        ASSERT_NE(resultLine, lines.end()) << text.toStdString();
        EXPECT_EQ(figure.match(*resultLine).captured(1), pcb) << text.toStdString();
    }
}

// ---- The commands, the company and the screens ----

// The menu's calculator command (of the newest statute year) and the
// picker's of 2017 open their year's form from the built packages;
// calculating, printing and resetting write nothing to the company.
TEST_F(Calculator, TheCommandsOpenTheYearsFormAndNothingIsWritten)
{
    const auto before = TTestCompany::RowCounts(Db());
    struct TCase {
        const char* Guid;
        int Year;
    };
    for (const TCase& c : { TCase { kNewestCalculatorCommand, TPayrollProcessorFactory::LastYear }, TCase { "{F9619291-91F6-4B3B-8040-33AD0E78F005}", 2017 } }) {
        SCOPED_TRACE(c.Year);
        TCommandRegistry commands;
        commands.Add(std::make_shared<TCommand_Package>(QLatin1String(c.Guid), QStringLiteral("Tessaly.PayrollCommand.bpl")));
        const auto documents = std::make_shared<TCalcDocuments>();
        const TCommandResult opened = commands.Execute(QLatin1String(c.Guid), documents);
        ASSERT_EQ(opened.Outcome, TCommandOutcome::Done) << opened.Message.toStdString();
        ASSERT_EQ(documents->Forms.size(), 1u);
        auto* form = dynamic_cast<TfmPayrollCalculator_MY*>(documents->Forms.front().get());
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Year(), c.Year);
        Type(*form, "edMth_RE_Normal", QStringLiteral("8,000"));
        Type(*form, "edMth_RE_Additional", QStringLiteral("2,000"));
        form->Calculate();
        ASSERT_TRUE(form->Payroll()) << Dialogs->Texts().join(" | ").toStdString();
        form->Print(0);
        form->Print(1);
        form->Reset();
    }
    EXPECT_EQ(Printer->Calls.size(), 4u);
    EXPECT_EQ(TTestCompany::RowCounts(Db()), before);
}

// On a working date of the year after the newest statute year (its pay
// runs take the newest rules), the menu's calculator is the newest year's,
// and it says so; on one of that year it says nothing. A year's screen
// package without a calculator leaves its year to the one before.
TEST_F(Calculator, AYearPastTheNewestOpensTheNewestCalculatorAndSaysSo)
{
    const int newest = TPayrollProcessorFactory::LastYear;
    for (const int year : { newest + 1, newest }) {
        SCOPED_TRACE(year);
        TAppSession::Current()->SetWorkingDate(TDateTime::EncodeDate(year, 1, 15));
        const qsizetype told = Dialogs->Texts().size();
        TCommandRegistry commands;
        commands.Add(std::make_shared<TCommand_Package>(QLatin1String(kNewestCalculatorCommand), QStringLiteral("Tessaly.PayrollCommand.bpl")));
        const auto documents = std::make_shared<TCalcDocuments>();
        const TCommandResult opened = commands.Execute(QLatin1String(kNewestCalculatorCommand), documents);
        ASSERT_EQ(opened.Outcome, TCommandOutcome::Done) << opened.Message.toStdString();
        ASSERT_EQ(documents->Forms.size(), 1u);
        auto* form = dynamic_cast<TfmPayrollCalculator_MY*>(documents->Forms.front().get());
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Year(), newest);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Payroll Calculator %1").arg(newest));
        const QStringList said = Dialogs->Texts().mid(told);
        if (year > newest) {
            EXPECT_EQ(said, QStringList { FormatResString(rc_CalculatorOnNewestRules, { year, newest }) });
            const auto box = TWidgetDialogs::NewMessageBox(TQuestionKind::Warning, said.value(0));
            box->adjustSize();
            EXPECT_FALSE(TOffscreenKit::SavePng(box.get(), QStringLiteral("Payroll.Calculator.YearPastTheNewest"), box->size()).isEmpty());
        } else
            EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
    }
    EXPECT_EQ(TPayrollCalculators::Of(newest + 1).FormID, QStringLiteral("Form.Payroll.Calculator.%1").arg(newest));
    EXPECT_EQ(TPayrollCalculators::Of(2007).FormID, QStringLiteral("Form.Payroll.Calculator"));
    const std::vector<QString> newestForm { TPayrollCalculators::FormOf(newest) };
    const QString package = TFormFactoryCatalog::PackageOf(newestForm.front());
    TPackageNames::UnRegister(TFormFactoryCatalog::Kind(), newestForm);
    const auto back = qScopeGuard([&] { TPackageNames::Register(TFormFactoryCatalog::Kind(), newestForm, package); });
    EXPECT_EQ(TPayrollCalculators::Newest().Year, newest - 1);
}

// The screens as the user sees them: a new 2024 form (Print and Reset
// off), the 2024 form after a calculation, the older 2017 layout, the
// oldest 2009 one without toggles, and 2020 on month 4 with its 7 and 12.
TEST_F(Calculator, Screens)
{
    const auto fresh = Open(2024);
    ASSERT_TRUE(fresh);
    // The month's heading spelt as the word is.
    QStringList headings;
    for (auto* label : fresh->findChildren<QLabel*>())
        if (label->text().contains(QLatin1String("DEDUCTION")))
            headings << label->text();
    EXPECT_TRUE(headings.contains(QStringLiteral("REMUNERATION & DEDUCTION"))) << headings.join(u'|').toStdString();
    EXPECT_FALSE(TOffscreenKit::SavePng(fresh.get(), QStringLiteral("Payroll.Calculator.2024")).isEmpty());

    const auto done = Open(2024);
    ASSERT_TRUE(done);
    Type(*done, "edMth_RE_Normal", QStringLiteral("8,500.00"));
    Type(*done, "edMth_RE_Additional", QStringLiteral("3,000.00"));
    Type(*done, "edYTD_RE_Normal", QStringLiteral("8,500.00"));
    Type(*done, "edYTD_EPF_Normal", QStringLiteral("935.00"));
    Type(*done, "edYTD_PCB_Normal", QStringLiteral("520.40"));
    Type(*done, "edMth_TD6000", QStringLiteral("250.00"));
    Child<QSpinBox>(*done, QStringLiteral("edMonth"))->setValue(2);
    done->Calculate();
    ASSERT_TRUE(done->Payroll()) << Dialogs->Texts().join(" | ").toStdString();
    EXPECT_FALSE(TOffscreenKit::SavePng(done.get(), QStringLiteral("Payroll.Calculator.2024.Calculated")).isEmpty());

    const auto older = Open(2017);
    ASSERT_TRUE(older);
    EXPECT_FALSE(TOffscreenKit::SavePng(older.get(), QStringLiteral("Payroll.Calculator.2017")).isEmpty());

    const auto oldest = Open(2009);
    ASSERT_TRUE(oldest);
    EXPECT_FALSE(TOffscreenKit::SavePng(oldest.get(), QStringLiteral("Payroll.Calculator.2009")).isEmpty());

    const auto april = Open(2020);
    ASSERT_TRUE(april);
    Child<QSpinBox>(*april, QStringLiteral("edMonth"))->setValue(4);
    EXPECT_FALSE(TOffscreenKit::SavePng(april.get(), QStringLiteral("Payroll.Calculator.2020.Month4")).isEmpty());
    EXPECT_TRUE(Dialogs->Texts().isEmpty()) << Dialogs->Texts().join(" | ").toStdString();
}

} // namespace
