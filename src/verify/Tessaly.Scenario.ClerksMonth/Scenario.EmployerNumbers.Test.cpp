// The returns of a company whose profile pages were never filled, as a new
// company's are: one employee of RM 6,000 paid in March 2024, who left on
// its last day. Each return's file, saved from its data form through its
// agency's write form (or into the folder the data form asks, for the tax
// office's notifications of leavers and its Lampiran 2), is refused while
// the employer's number it carries is blank, naming the profile's field
// and page, and nothing is written; once the clerk has entered the number
// on the company profile, the same save writes the file, with the number
// in it.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "Form.Factory.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Report.Window.h"
#include "Scenario.Company.h"
#include "Scenario.HR.h"
#include "Scenario.Payroll.h"
#include "Scenario.Screens.h"
#include "Scenario.Users.h"

namespace {

struct TEmployerNumberCase {
    const char* Checks;
    const char* Name;      // of its pictures
    const char* Command;   // the return's menu command
    const char* WriteForm; // the agency's write form; nullptr: the data form asks a folder
    const char* SaveButton;
    const char* Told;      // the refusal
    void (*Enter)(TScenarioProfile& profile, const QString& number);
    const char* Number;    // as the clerk types it on the profile
    const char* Written;   // as the file carries it
};

void PrintTo(const TEmployerNumberCase& c, std::ostream* os) { *os << c.Checks; }

const TEmployerNumberCase kEmployerNumberCases[] = {
    { "EPF Borang A wants the EPF page's Employer No.", "EPF.BorangA.WF", "{D0650B1F-3A23-43D0-AD2F-4D0C157B2AC2}", "EPF.BorangA.WF", "btnSaveToDisc",
        "The file is not written: the company profile's Employer No. (its EPF page) is blank. Enter it under File, Company Profile..., then save "
        "the file again.",
        [](TScenarioProfile& p, const QString& n) { p.EPFEmployerNo = n; }, "12345678", "12345678" },
    { "SOCSO 8A wants the new SOCSO employer number of a month after June 2014", "SOCSO.Borang8A.WF", "{41C59243-4E49-4FCE-B241-ED1C782DA42D}", "SOCSO.Borang8A.WF",
        "btnSave",
        "The file is not written: the company profile's SOCSO Employer No. (New) (its SOCSO page) is blank. Enter it under File, Company "
        "Profile..., then save the file again.",
        [](TScenarioProfile& p, const QString& n) { p.SOCSOEmployerNo = n; }, "E1000-0123-45Z", "E1000012345Z" },
    { "EIS Lampiran 1 wants the same SOCSO number", "EIS.Lampiran1.PERKESO.WF", "{8FE67F1E-889A-4148-AB85-88F77E3CD04F}", "EIS.Lampiran1.PERKESO.WF", "btnSave",
        "The file is not written: the company profile's SOCSO Employer No. (New) (its SOCSO page) is blank. Enter it under File, Company "
        "Profile..., then save the file again.",
        [](TScenarioProfile& p, const QString& n) { p.SOCSOEmployerNo = n; }, "E1000-0123-45Z", "E1000012345Z" },
    { "CP39 wants the TAX page's Employer No.", "Tax.BorangCP39.WF", "{BB876471-E79D-4C95-9F17-4497AFB7D4C3}", "Tax.BorangCP39.WF", "btnSaveToDisc",
        "The file is not written: the company profile's Employer No. (its TAX page) is blank. Enter it under File, Company Profile..., then save "
        "the file again.",
        [](TScenarioProfile& p, const QString& n) { p.TaxEmployerNo = n; }, "E 9123456709", "9123456709" },
    { "CP22A of the month's leaver wants the TAX page's Employer No.", "Tax.CP22A", "{6B6ABCD5-220C-42EF-B643-513DBC35DD94}", nullptr, nullptr,
        "The file is not written: the company profile's Employer No. (its TAX page) is blank. Enter it under File, Company Profile..., then save "
        "the file again.",
        [](TScenarioProfile& p, const QString& n) { p.TaxEmployerNo = n; }, "E 9123456709", "9123456709" },
    { "CP22B of the month's leaver wants the same number", "Tax.CP22B", "{ECDA60C8-F7D2-4029-8554-E541D11BD5E3}", nullptr, nullptr,
        "The file is not written: the company profile's Employer No. (its TAX page) is blank. Enter it under File, Company Profile..., then save "
        "the file again.",
        [](TScenarioProfile& p, const QString& n) { p.TaxEmployerNo = n; }, "E 9123456709", "9123456709" },
    { "Lampiran 2 of the year names its files by the same number", "Tax.Lampiran2", "{65A2F518-6D1B-4389-8F5D-7F6CA44B0095}", nullptr, nullptr,
        "The file is not written: the company profile's Employer No. (its TAX page) is blank. Enter it under File, Company Profile..., then save "
        "the file again.",
        [](TScenarioProfile& p, const QString& n) { p.TaxEmployerNo = n; }, "E 9123456709", "9123456709" },
};

class EmployerNumbers : public ::testing::TestWithParam<TEmployerNumberCase> {
protected:
    void SetUp() override
    {
        Company = std::make_unique<TScenarioCompany>();
        TScenarioEmployee e;
        e.Name = QStringLiteral("Nurul Huda binti Kamal");
        e.NewIC = QStringLiteral("880512105678");
        e.DOB = TDateTime::EncodeDate(1988, 5, 12);
        e.JoinDate = TDateTime::EncodeDate(2021, 2, 1);
        e.Wages = Currency::FromUnits(6000);
        e.EPFNo = QStringLiteral("23456789");
        e.SOCSONo = QStringLiteral("880512105678");
        e.TaxNo = QStringLiteral("SG 10234567080");
        e.More = { { QStringLiteral("ResignDate"), TVariant(TDateTime::EncodeDate(2024, 3, 31)) } };
        TScenarioHR::AddEmployee(e);
        Company->Dialogs().Answer(qb_Yes);
        TScenarioPayroll::RunMonthEnd(2024, 3);
        Company->Session()->SetWorkingDate(TDateTime::EncodeDate(2024, 3, 31));
    }
    void TearDown() override { Company.reset(); }

    // The return of March (or of 2024) from its menu command, saved by
    // "Save To File", the first format, the agency's form's own Save, or
    // into the folder the data form asks; answers what the dialogs were
    // told meanwhile, the choice of format first.
    QString Save(const TEmployerNumberCase& c)
    {
        auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(*Company, QLatin1String(c.Command)));
        EXPECT_TRUE(window && window->DataForm()) << c.Command;
        if (!window || !window->DataForm())
            return QString();
        return SaveIn(*window, c);
    }
    // The same in a window open already, as it stands.
    QString SaveIn(TReportWindow& shown, const TEmployerNumberCase& c)
    {
        TReportWindow* window = &shown;
        QWidget* pf = window->ReportRun().ParamForm();
        pf->findChild<QSpinBox*>(QStringLiteral("edYear"))->setValue(2024);
        if (auto* month = pf->findChild<QSpinBox*>(QStringLiteral("edMonth")))
            month->setValue(3);
        TScriptedDialogs& dialogs = Company->Dialogs();
        const qsizetype before = dialogs.Texts().size();
        if (c.WriteForm) {
            dialogs.Answer(0);
            dialogs.OnForm(QLatin1String(c.WriteForm), [&](const IInterfacePtr& element) {
                std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(c.WriteForm), nullptr));
                if (!form)
                    return false;
                dynamic_cast<IElementForm&>(*form).SetElement(element);
                form->findChild<QLineEdit*>(QStringLiteral("edDir"))->setText(Folder.path());
                form->findChild<QPushButton*>(QLatin1String(c.SaveButton))->click();
                return true;
            });
        } else {
            dialogs.AnswerFile(Folder.path());
        }
        for (auto* link : window->DataForm()->findChildren<QLabel*>())
            if (link->text().contains(QLatin1String(">Save To File<")))
                emit link->linkActivated(QStringLiteral("save"));
        return dialogs.Texts().mid(before).join(u'|');
    }
    QStringList Written() const { return QDir(Folder.path()).entryList(QDir::Files); }

    std::unique_ptr<TScenarioCompany> Company;
    QTemporaryDir Folder;
};

TEST_P(EmployerNumbers, AReturnWithoutTheEmployersNumberIsRefusedUntilTheProfileHasIt)
{
    const TEmployerNumberCase& c = GetParam();
    EXPECT_EQ(Save(c).toStdString(), (c.WriteForm ? "Select Format|" : "") + std::string(c.Told));
    EXPECT_EQ(Written().join(u'|').toStdString(), "");

    TScenarioProfile profile;
    c.Enter(profile, QLatin1String(c.Number));
    TScenarioPayroll::SaveProfile(profile);
    const QString told = Save(c);
    EXPECT_FALSE(told.contains(QLatin1String("is blank"))) << told.toStdString();
    const QStringList files = Written();
    ASSERT_FALSE(files.isEmpty()) << told.toStdString();
    for (const QString& name : files) {
        QFile file(QDir(Folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(c.Written) || name.contains(QLatin1String(c.Written))) << name.toStdString();
        EXPECT_FALSE(name.startsWith(u' ')) << name.toStdString();
    }
}

// A clerk signed in with the return's right alone: her save is refused
// for the blank number; the administrator fills it in on his own program
// while she stays signed in; her next save, in the window she has open,
// reads the company as it stands and writes the file with his number.
TEST_P(EmployerNumbers, AClerksSaveReadsTheNumberTheAdministratorEnteredSinceHerSignIn)
{
    const TEmployerNumberCase& c = GetParam();
    TScenarioUsers::Add(*Company, QStringLiteral("KERANI"), { QLatin1String(c.Command) });
    Company->SignIn(QStringLiteral("KERANI"), TScenarioUsers::FirstPassword(), TScenarioUsers::OwnPassword());
    auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(*Company, QLatin1String(c.Command)));
    ASSERT_TRUE(window && window->DataForm());
    EXPECT_EQ(SaveIn(*window, c).toStdString(), (c.WriteForm ? "Select Format|" : "") + std::string(c.Told));
    EXPECT_TRUE(Written().isEmpty());

    TScenarioProfile profile;
    c.Enter(profile, QLatin1String(c.Number));
    TScenarioPayroll::SaveProfile(profile, Company->AdministratorsProgram());
    const QString told = SaveIn(*window, c);
    EXPECT_FALSE(told.contains(QLatin1String("is blank"))) << told.toStdString();
    const QStringList files = Written();
    ASSERT_FALSE(files.isEmpty()) << told.toStdString();
    for (const QString& name : files) {
        QFile file(QDir(Folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(c.Written) || name.contains(QLatin1String(c.Written))) << name.toStdString();
    }
}

// Each monthly return opened from its menu command lists the working
// month's employee at once, on its data page, no Preview pressed.
class MonthlyReturns : public EmployerNumbers {};

TEST_P(MonthlyReturns, AReturnOpensOnTheWorkingMonthsRows)
{
    const TEmployerNumberCase& c = GetParam();
    auto* window = dynamic_cast<TReportWindow*>(TScenarioScreens::Run(*Company, QLatin1String(c.Command)));
    ASSERT_TRUE(window && window->DataForm());
    TOffscreenKit::ProcessEvents();
    EXPECT_EQ(window->Pages()->currentWidget(), window->DataForm());
    const TGridView* grid = window->DataForm()->findChild<TGridView*>();
    ASSERT_TRUE(grid && grid->Model()) << "listed as it opens";
    EXPECT_EQ(grid->Model()->RowCount(), 1);
    TOffscreenKit::SavePng(window, QStringLiteral("Returns.Opened.%1").arg(QLatin1String(c.Name)));
}

INSTANTIATE_TEST_SUITE_P(Returns, EmployerNumbers, ::testing::ValuesIn(kEmployerNumberCases));
// The agencies' monthly returns: the first four.
INSTANTIATE_TEST_SUITE_P(Returns, MonthlyReturns, ::testing::ValuesIn(std::begin(kEmployerNumberCases), std::begin(kEmployerNumberCases) + 4));

} // namespace
