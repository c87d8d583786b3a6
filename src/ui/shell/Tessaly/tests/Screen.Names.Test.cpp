// The screen side's start-up registrations: every form, parameter provider,
// decorator, grid-column creator and drag-and-drop name resolves to its
// package; the contribution-form choices of the four returns name forms the
// government-forms package serves; date-range refusals reach their handler by
// code, whatever their text.

#include <gtest/gtest.h>

#include <map>

#include "DataSnap.ExceptionHandler.h"
#include "DataSnap.FieldRules.h"
#include "DIY.Catalog.h"
#include "Errors.h"
#include "Host.Names.h"
#include "Package.h"
#include "Payroll.Bank.h"
#include "Payroll.Contrib.MY.Catalog.h"
#include "Payroll.ResStr.Trans.h"

namespace {

// Turns a lookup into text that can be compared: a name not registered under the kind gives an
// empty string, which the cases below use to say that a name must be unknown.
QString PackageOf(const QString& kind, const QString& name)
{
    const auto addOn = TPackageNames::Find(kind, name);
    return addOn ? addOn->Package().FileName() : QString();
}

// Asks the registry for the names of each list, so a list that was not registered fails, and so
// does a name claimed under one kind by two packages, since a lookup gives a single package. The
// tallies then catch names gained or lost.
TEST(ScreenNames, EveryNameResolvesToThePackageOfItsList)
{
    std::map<QString, int> perKind;
    std::map<QString, int> perPackage;
    for (const auto& list : ScreenNameLists())
        for (const auto& name : list.Names) {
            EXPECT_EQ(PackageOf(list.Kind, name), list.PackageFileName) << list.Unit << ": " << name.toStdString();
            ++perKind[list.Kind];
            // Only forms are counted per package, so the figures below, such as 127 for the
            // government forms, leave out names of other kinds.
            if (list.Kind == PackageKind::Form)
                ++perPackage[list.PackageFileName];
        }
    EXPECT_EQ(perKind, (std::map<QString, int> { { PackageKind::Form, 438 }, { PackageKind::ParamsProvider, 51 }, { PackageKind::Decorator, 1 },
                           { PackageKind::TableFieldColumns, 5 }, { PackageKind::DragDropAction, 153 } }));
    EXPECT_EQ(perPackage["Tessaly.Payroll.GUI.MY2008.bpl"], 1);
    EXPECT_EQ(perPackage["Tessaly.Payroll.GUI.MY2009.bpl"], 7);
    EXPECT_EQ(perPackage["Tessaly.Payroll.GUI.Gov.MY.bpl"], 127);
    EXPECT_EQ(perPackage["Tessaly.Payroll.GUI.MY.bpl"], 126);
}

// The banks offered for salary credit are the bank package's dialogs: a bank
// gained there is offered without another list to edit.
TEST(ScreenNames, TheSalaryCreditBanksAreTheBankPackagesForms)
{
    QStringList banks;
    for (const auto& list : ScreenNameLists())
        if (list.Kind == PackageKind::Form && list.PackageFileName == QStringLiteral("Tessaly.Payroll.GUI.Bank.MY.bpl"))
            for (const auto& name : list.Names) {
                EXPECT_TRUE(TBankGiroCatalog::Contains(name)) << name.toStdString();
                banks << name;
            }
    // The included file supplies TESSALY_NAME entries. The macro keeps the id and drops the class,
    // which turns them into the elements of this list, so it has to be defined before the include.
    const QStringList served {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#include "Payroll.GUI.Bank.MY.Names.inc"
#undef TESSALY_NAME
    };
    // QStringList equality compares order as well as content, so the registered names must follow
    // the order of the included file.
    EXPECT_EQ(banks, served);
    // A catalog that answered yes to any name would pass the loop above; this name makes sure it
    // can also say no.
    EXPECT_FALSE(TBankGiroCatalog::Contains(QStringLiteral("MBSBMY")));
}

TEST(ScreenNames, SingledOutNames)
{
    struct Case {
        QString Kind;
        QString Name;
        QString Package; // empty: not registered
    };
    // A drag-and-drop name is the source and the target joined by a comma, registered pair by
    // pair: TBF_Job.gv onto TPF_Tax_BorangEA.PF_Tax_BorangEA is known, while TBF_Task.gv onto the
    // same target is not. The cases with an empty package make sure such neighbours stay
    // unregistered.
    const std::vector<Case> cases {
        { PackageKind::Form, "EPF.BorangA.MBBEMY.WF", "Tessaly.Payroll.GUI.Gov.MY.bpl" },
        { PackageKind::Form, "PaySheet.Classic.Payroll.2008.Form", "Tessaly.Payroll.GUI.MY2008.bpl" },
        { PackageKind::Form, "Form.Payroll.Calculator.2024", "Tessaly.Payroll.GUI.MY2024.bpl" },
        { PackageKind::Form, "MBBEMY", "Tessaly.Payroll.GUI.Bank.MY.bpl" },
        { PackageKind::Form, "Payroll.Option.General", "Tessaly.GUI.bpl" },
        { PackageKind::ParamsProvider, "LV.Calendar.Entry.Params.Form", "Tessaly.Leave.UI.bpl" },
        { PackageKind::Decorator, "HR.Employee.Entry", "Tessaly.HR.URI.bpl" },
        { PackageKind::TableFieldColumns, "Wages", "Tessaly.HR.TableField.bpl" },
        { PackageKind::DragDropAction, "TBF_Job.gv,TPF_Tax_BorangEA.PF_Tax_BorangEA", "Tessaly.Payroll.DragDropAction.bpl" },
        { PackageKind::DragDropAction, "TBF_Task.gv,TPF_Tax_BorangEA.PF_Tax_BorangEA", "" },
        { PackageKind::DragDropAction, "TBF_Job.gv,TPF_SOCSOBorang2.PF_SOCSOBorang2", "Tessaly.Payroll.DragDropAction.bpl" },
        { PackageKind::DragDropAction, "TBF_Task.gv,TPF_SOCSOBorang2.PF_SOCSOBorang2", "" },
        { PackageKind::DragDropAction, "TBF_Task.gv,TPF_Tax_PCB2.PF_Tax_PCB2", "Tessaly.Payroll.DragDropAction.bpl" },
        { PackageKind::DragDropAction, "TPF_Tax_PCB2.PF_Tax_PCB2,TBF_Task.gv", "" }, // target before source
        { PackageKind::DragDropAction, "TBF_Group.gv,TPF_Loan_Repayment_History.PF_Loan_Repayment_History", "Tessaly.HR.DragDropAction.bpl" },
        { PackageKind::DragDropAction, "TBF_Task.gv,TPF_LeaveYearly.PF_LeaveYearly", "Tessaly.Leave.DragDropAction.bpl" },
        { PackageKind::DragDropAction, "TBF_Employee.gv,TCP38_Payroll_Pending_MY_fm.gv", "Tessaly.Payroll.DragDropAction.bpl" },
        // A form name is not a parameter provider, nor the other way round.
        { PackageKind::ParamsProvider, "HR.Branch.Browse", "" },
        { PackageKind::Form, "HR.Branch.Browse.Params.Report", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackageOf(c.Kind, c.Name), c.Package) << c.Kind.toStdString() << " " << c.Name.toStdString();
}

using TPairs = std::vector<std::pair<QString, QString>>;

// Keeps the pairs in the order in which Iterate hands them over, because the checks of the first
// entry and of positions 9 to 11 rely on it. A repeated name would be kept too, as this is a list
// and not a map.
TPairs PairsOf(const IExport_Contrib_CatalogPtr& catalog)
{
    TPairs r;
    catalog->Iterate([&](const QString& name, const QString& form) { r.emplace_back(name, form); });
    return r;
}

TEST(ContributionFormChoices, FourListsInTheirOrderEachNamingAGovernmentForm)
{
    const TPairs epf = PairsOf(TExport_Contrib_Catalog::EPF());
    const TPairs socso = PairsOf(TExport_Contrib_Catalog::SOCSO());
    const TPairs cp39 = PairsOf(TExport_Contrib_Catalog::CP39());
    const TPairs eis = PairsOf(TExport_Contrib_Catalog::EIS());
    // The sizes are asserted, not just expected, because front() and the indexes up to 11 further
    // down need that many entries. A wrong count ends the test before they are reached.
    ASSERT_EQ(epf.size(), 13u);
    ASSERT_EQ(socso.size(), 13u);
    ASSERT_EQ(cp39.size(), 12u);
    ASSERT_EQ(eis.size(), 13u);

    EXPECT_EQ(epf.front(), std::make_pair(QString("KWSP"), QString("EPF.BorangA.WF")));
    EXPECT_EQ(socso.front(), std::make_pair(QString("SOCSO"), QString("SOCSO.Borang8A.WF")));
    EXPECT_EQ(cp39.front(), std::make_pair(QString("LHDN"), QString("Tax.BorangCP39.WF")));
    EXPECT_EQ(eis.front(), std::make_pair(QString("SOCSO"), QString("EIS.Lampiran1.PERKESO.WF")));

    // Gives the form of the first entry whose name matches exactly, or an empty string when there
    // is none. "MBSB" is therefore found in the SOCSO list while "MBSB Bank" is not.
    const auto formOf = [](const TPairs& list, const QString& name) {
        for (const auto& [n, f] : list)
            if (n == name)
                return f;
        return QString();
    };
    EXPECT_EQ(formOf(epf, "Maybank"), "EPF.BorangA.MBBEMY.WF");
    EXPECT_EQ(formOf(cp39, "UOB"), "");
    EXPECT_EQ(formOf(socso, "MBSB"), "SOCSO.Borang8A.AFBQMY.WF");
    EXPECT_EQ(formOf(socso, "MBSB Bank"), "");
    EXPECT_EQ(formOf(eis, "Affin Bank"), "EIS.Lampiran1.PHBBMY.WF");
    EXPECT_EQ(formOf(cp39, "Affin Bank"), "Tax.BorangCP39.PHBMMY.WF");
    // SOCSO lists Public Bank and RHB Bank before OCBC Bank.
    EXPECT_EQ(socso[9].first, "Public Bank");
    EXPECT_EQ(socso[10].first, "RHB Bank");
    EXPECT_EQ(socso[11].first, "OCBC Bank");
    // Positions count from 0, so OCBC Bank is tenth for EPF but twelfth for SOCSO: the lists do
    // not share one order.
    EXPECT_EQ(epf[9].first, "OCBC Bank");

    // Every choice opens a write form that the government-forms package serves.
    for (const auto* list : { &epf, &socso, &cp39, &eis })
        for (const auto& [name, form] : *list)
            EXPECT_EQ(PackageOf(PackageKind::Form, form), "Tessaly.Payroll.GUI.Gov.MY.bpl") << name.toStdString() << " " << form.toStdString();
}

// The two employee forms show the employee table's added fields; the form IDs
// are exact text, and a form registered twice is refused.
TEST(CustomisedForms, EmployeeFormsShowTheEmployeeTablesAddedFields)
{
    EXPECT_EQ(TDIYFactoryCatalog::Get("HR.Employee.Browse"), "HR_EMP");
    EXPECT_EQ(TDIYFactoryCatalog::Get("HR.Employee.Entry"), "HR_EMP");
    EXPECT_EQ(TDIYFactoryCatalog::Get("hr.employee.entry"), "");
    EXPECT_EQ(TDIYFactoryCatalog::Get("HR.Branch.Entry"), "");
    // Register must throw rather than overwrite; the lookup after it shows that the refused call
    // left HR_EMP in place.
    EXPECT_THROW(TDIYFactoryCatalog::Register({ "HR.Employee.Entry" }, { "HR_BRANCH" }), EDuplicateKey);
    EXPECT_EQ(TDIYFactoryCatalog::Get("HR.Employee.Entry"), "HR_EMP");
}

// Follows a refusal from its code to the user: the factory picks the handler by the code the
// exception carries, and the handler passes the exception's message to the notifier.
TEST(AllowDateRefusals, ReachTheirHandlerByCodeWhateverTheirText)
{
    ASSERT_EQ(AllowDateRefusalCodes().size(), 4u);
    for (const auto& code : AllowDateRefusalCodes())
        EXPECT_TRUE(TDSCExceptionHandlerFactory::IsRegistered(code)) << code.toStdString();

    QStringList told;
    // The notifier belongs to the class and not to one handler, so handlers the factory makes
    // later use it too. It refers to the local list told, so it has to be cleared before that list
    // goes out of scope, as the end of this test does.
    TDSCExceptionHandler_AllowDate::SetNotifier([&](const QString& message) { told << message; });
    // The code is the name of the resource string, not its text, so a translated message still
    // carries the same code.
    const QString code = QString::fromLatin1(rc_PayrollTransactionDateNotAcceptable_EditIsNotAllowed.Name);

    // In English, and in another language: the code decides.
    for (const QString& text : { LoadResString(rc_PayrollTransactionDateNotAcceptable_EditIsNotAllowed), QString("Gaji di luar tarikh yang dibenarkan.") }) {
        const EAllowDate refusal(text, code);
        const auto handler = TDSCExceptionHandlerFactory::New(refusal);
        ASSERT_NE(handler, nullptr);
        EXPECT_TRUE(handler->Handle(refusal));
    }
    EXPECT_EQ(told.size(), 2);
    EXPECT_EQ(told.first(), "The payroll falls outside acceptable transaction date, edit is not allowed.");

    // The same text without the code, or another error, finds no handler.
    const QString text = LoadResString(rc_PayrollTransactionDateNotAcceptable_EditIsNotAllowed);
    // Three near misses: an error of another class, the right class without a code, and the right
    // class with an unregistered code. Each gives a null handler, not an exception.
    EXPECT_EQ(TDSCExceptionHandlerFactory::New(EUserError(text)), nullptr);
    EXPECT_EQ(TDSCExceptionHandlerFactory::New(EAllowDate(text)), nullptr);
    EXPECT_EQ(TDSCExceptionHandlerFactory::New(EAllowDate(text, "rc_SomethingElse")), nullptr);
    EXPECT_THROW(TDSCExceptionHandlerFactory::Register({ code }, [] { return std::make_shared<TDSCExceptionHandler_AllowDate>(); }), EDuplicateKey);

    // Without a notifier the handler leaves the refusal to the caller.
    TDSCExceptionHandler_AllowDate::SetNotifier({});
    // False means the message was not delivered, in contrast to the true expected in the loop
    // above while a notifier was set.
    EXPECT_FALSE(TDSCExceptionHandler_AllowDate().Handle(EAllowDate(text, code)));
}

} // namespace
