/*
 * Shows the payroll runs of the working month and one tile per past year, and carries out what is
 * chosen on a tile: opening, renaming, deleting, printing. The groups creator turns query rows
 * into tiles whose Info entries also carry the run's key, year and month; the controller reads
 * these back by name, so both sides must use the same names. Its actions work on a current item,
 * which opening, deleting or the popup has to set first. After a rename or a delete the controller
 * calls back into the page, which reads the tiles again. The page keeps a stamp of the tables and
 * the working date it read for, and compares both when asked to check its rows.
 */
#include "Payroll.Open.fm.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>
#include <map>

#include "App.Command.h"
#include "App.Session.h"
#include "App.Users.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Options.h"
#include "Payroll.AccessRight.h"
#include "Payroll.List.h"
#include "Payroll.MVP.h"
#include "Payroll.Past.Open.fm.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.Menu.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Setup.FormSets.h"
#include "Payroll.Trans.Opening.MVP.h"
#include "Payroll.Trans.Setup.h"
#include "Report.FormSet.Screens.h"
#include "Report.Service.h"
#include "Report.Window.h"
#include "UI.ResStr.h"
#include "Values.h"

namespace {
// The administrator whose password a delete asks for.

IDataSnapBrokerPtr OpenPayrollBroker()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // Turns a missing connection into an error with a text for the user, so callers use the result
    // without testing it for null.
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    return broker;
}

// A null date gives empty text instead of a made-up day, so a range lacking its start reads " to "
// followed by the end date.
QString OpenPayrollDate(const TVariant& v)
{
    return v.IsNull() ? QString() : v.AsDateTime().ToDate().toString(TDisplayFormat::Date());
}

// A command of the program run from the browser; a failure is told, and so
// is a screen this build lacks.
void OpenPayrollRun(const char16_t* guid)
{
    const TCommandResult r = TCommandRegistry::Application().Execute(QString::fromUtf16(guid), TAppDocuments::Current());
    // A failure leaves as an exception and so ends the caller's work too; a screen that is not
    // there is told here and the caller carries on.
    if (r.Outcome == TCommandOutcome::Failed)
        throw EUserError(r.Message);
    if (r.NotInThisBuild())
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, r.Message);
}

void OpenPayrollNotInBuild(const QString& what)
{
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_FormNotInThisBuild, { what }));
}

// The handler runs inside TDialogs::Guard because an exception must not leave a Qt slot; handlers
// can therefore simply throw. The menu is the connection's context, so the handler goes when the
// menu does. Many handlers capture the controller by plain pointer, which means the controller has
// to live as long as the menu can still be clicked.
QAction* OpenPayrollAdd(QMenu& menu, const QString& caption, std::function<void()> run)
{
    QAction* a = menu.addAction(caption);
    QObject::connect(a, &QAction::triggered, &menu, [run = std::move(run)] { TDialogs::Guard(run); });
    return a;
}

// A run's pay-item grids: the caption, its setup and whether the grid's
// form is told the year.
struct TOpenPayrollGrid {
    // Null means the caption comes from the resource strings when the menu is built; "-" stands
    // for a separator, and its Setup is then null.
    const char* Caption;
    // A plain function, called when the item is chosen, so building the menu creates no setups.
    TGridFormSetSetup (*Setup)();
    bool SetYear;
};

// The year tile's yearly listings: each a report of its setup, run for the
// year with the pay-item type of its kind.
struct TOpenPayrollYearly {
    // Null takes the caption from the resource strings, as in the grids' table; here, though, a
    // separator is told by its null Setup, not by this text.
    const char* Caption;
    IReportSetupPtr (*Setup)();
    // Handed to the report as its PIType value. It points at a string literal, so handlers may
    // keep the pointer after the menu is built.
    const char* PIType;
};

} // namespace

// --- The tiles ------------------------------------------------------------

QString TPayroll_GroupsCreator::MonthText(int month, int year)
{
    // The month's name is English whatever the user's locale: month 3 of 2024 gives "Mar 2024".
    // QLocale has no name for a month outside 1 to 12, which leaves the name empty.
    return QStringLiteral("%1 %2").arg(QLocale(QLocale::English, QLocale::UnitedStates).monthName(month, QLocale::ShortFormat)).arg(year);
}

// The tables the page stamps to learn whether its tiles are out of date. A tile fed from a further
// table needs that table here too, or CheckRows would not notice a change in it.
QStringList TPayroll_GroupsCreator::Tables()
{
    return { QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS_OB") };
}

// Builds the tile from the row the dataset stands on and does not move it; the caller walks the
// rows. The names of the month and date range entries are the caller's choice, the others are
// fixed.
TGroupItem TPayroll_GroupsCreator::RunTile(const IMemDataSetPtr& row, const QString& payMonthName, const QString& dateRangeName)
{
    const auto value = [&row](const char* name) { return row->FieldByName(QLatin1String(name))->AsVariant(); };
    const int year = value("PayYear").AsInteger();
    const int month = value("PayMonth").AsInteger();
    TGroupItem item;
    // The kind decides the popup and what opening does: 1 is a run, 3 a year.
    item.Kind = 1;
    item.Caption = value("Description1").AsString();
    item.Picture = QStringLiteral("Payroll.CurrentPeriod.48");
    // The entries ending in 0 are those the controller reads back. They travel as text: the key is
    // written from 64 bits and must be read with toLongLong, for toInt would fail on a large one.
    item.Info = {
        { payMonthName, MonthText(month, year), 1 },
        { QStringLiteral("ProcDate"), OpenPayrollDate(value("ProcDate")), 1 },
        { dateRangeName, QStringLiteral("%1 to %2").arg(OpenPayrollDate(value("DateFrom")), OpenPayrollDate(value("DateTo"))), 1 },
        { QStringLiteral("Frequency"), value("Frequency").AsString(), 1 },
        { QStringLiteral("PRKey"), QString::number(value("PRKey").AsInt64()), 0 },
        { QStringLiteral("IsMonthEnd"), QString::number(value("IsMonthEnd").AsInteger()), 0 },
        { QStringLiteral("Year"), QString::number(year), 0 },
        { QStringLiteral("Month"), QString::number(month), 0 },
    };
    return item;
}

// Fills two groups from two queries: the runs of the working month, then one tile per year. The
// day of the working date plays no part, which is why CheckRows compares only year and month.
TGroups TPayroll_GroupsCreator::CreateGroups()
{
    const IDataSnapBrokerPtr broker = OpenPayrollBroker();
    const int year = FWorkingDate.Year();
    const int month = FWorkingDate.Month();
    TGroups groups(2);
    groups[0].Caption = MonthText(month, year) + QStringLiteral(" Payroll");
    TDBParams period;
    period.Set(QStringLiteral("PayYear"), TVariant(year));
    period.Set(QStringLiteral("PayMonth"), TVariant(month));
    const IMemDataSetPtr runs = TPayrollList::Read(broker, QStringLiteral("Payroll.Process.Period.OPF"), period);
    // Tiles keep the order the query returns; nothing is sorted here.
    for (runs->First(); !runs->Eof(); runs->Next())
        groups[0].Items.push_back(RunTile(runs, QStringLiteral("PayMonth"), QStringLiteral("DateRange")));

    // Latest year first; the range takes in the working year even when it
    // has nothing.
    int lowest = year, highest = year;
    const IMemDataSetPtr years = TPayrollList::Read(broker, QStringLiteral("Payroll.Year.Count.OPF"), {});
    for (years->First(); !years->Eof(); years->Next()) {
        const int y = years->FieldByName(QStringLiteral("PayYear"))->AsInteger();
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        TGroupItem item;
        item.Kind = 3;
        item.Caption = QStringLiteral("Year: %1").arg(y);
        item.Picture = QStringLiteral("Payroll.PastYear.48");
        // A year tile carries its year but no PRKey. The actions that need a run's key therefore
        // do nothing on it, while those by year work.
        item.Info.push_back({ QStringLiteral("Year"), QString::number(y), 0 });
        // "1 payroll", "5 payrolls".
        const struct {
            const char* Entry;
            const char* Field;
            const char* One;
            const char* Many;
        } counts[] = { { "payroll", "ProcessCount", "payroll", "payrolls" }, { "opening", "OpeningCount", "opening balance", "opening balances" } };
        for (const auto& c : counts) {
            const int count = years->FieldByName(QLatin1String(c.Field))->AsInteger();
            // A count of zero adds no entry: a year with five runs and no opening balances shows
            // "5 payrolls" alone.
            if (count > 0)
                item.Info.push_back({ QLatin1String(c.Entry), GroupCountText(count, QLatin1String(c.One), QLatin1String(c.Many)), 1 });
        }
        groups[1].Items.push_back(std::move(item));
    }
    // Set after the loop, when the range is known. With working year 2025 and rows for 2022 to
    // 2024 it ends in "2022 - 2025"; with no rows at all, in "2025 - 2025".
    groups[1].Caption = QStringLiteral("Past Payroll from %1 - %2").arg(lowest).arg(highest);
    return groups;
}

// --- The controller -------------------------------------------------------

bool TOpenPayroll_Controller::CanEdit(const TGroupItem& item)
{
    // Text that is no number converts to 0, so a tile without a run's key cannot be renamed.
    return item.InfoText(QStringLiteral("PRKey")).toLongLong() > 0;
}

// Renames a run. The run is loaded afresh by its key and only Description1 is set, so the tile's
// other, possibly older, values are not written back.
void TOpenPayroll_Controller::EditItem(const TGroupItem& item, const QString& text)
{
    if (!CanEdit(item))
        return;
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, OpenPayrollBroker(), QStringLiteral("Payroll.Process.OPF"));
    binding->Params().Set(QStringLiteral("PRKey"), TVariant(item.InfoText(QStringLiteral("PRKey")).toLongLong()));
    const IBOPtr run = binding->Load();
    // The tile may be older than the data: a run deleted since it was read ends here with an error
    // rather than an edit of nothing.
    if (!run || !run->IsFilled())
        throw EUserError(QStringLiteral("No payroll of key %1").arg(item.InfoText(QStringLiteral("PRKey"))));
    const auto store = IntfCast<IDataStoreController>(run);
    // The field can be set between Edit and Post; Save comes after Post so that it finds the
    // finished change.
    store->Edit();
    run->SetFieldValue(QStringLiteral("Description1"), TVariant(text));
    store->Post();
    binding->Save();
    // Called last, so that the page reads the new text. The refresh builds the tiles anew, and
    // item may be one of the old ones, so it is not used after this.
    if (FChanged)
        FChanged();
}

void TOpenPayroll_Controller::DeleteItem(const TGroupItem& item)
{
    // A copy, not a reference: the current item has to outlast the list's own tiles, which a
    // refresh replaces.
    FCurrentItem = item;
    FHasCurrent = true;
    OnDelete();
}

// Selecting alone changes nothing; the current item is set when a tile is opened or deleted or its
// popup is built.
void TOpenPayroll_Controller::SelectedItem(const TGroupSelection&) {}

void TOpenPayroll_Controller::OpenItem(const TGroupItem& item)
{
    FCurrentItem = item;
    FHasCurrent = true;
    OnOpen();
}

// 0 stands for no current item and also for a tile without a run; callers take anything not above
// 0 as nothing to do.
int64_t TOpenPayroll_Controller::CurrentKey() const
{
    return FHasCurrent ? FCurrentItem.InfoText(QStringLiteral("PRKey")).toLongLong() : 0;
}

// Run tiles and year tiles both carry Year, so actions by year can be shared by the two menus.
int TOpenPayroll_Controller::CurrentYear() const
{
    return FHasCurrent ? FCurrentItem.InfoText(QStringLiteral("Year")).toInt() : 0;
}

void TOpenPayroll_Controller::GetPopupMenu(const TGroupSelection& selection, QMenu& menu, bool& show)
{
    show = true;
    menu.clear();
    // Forgotten before the selection is looked at, so that a popup on empty space or on several
    // tiles leaves no earlier tile as the target.
    FHasCurrent = false;
    if (selection.empty()) {
        OpenPayrollAdd(menu, QStringLiteral("New Payroll..."), [] { OpenPayrollRun(ar_New_Payroll); });
        OpenPayrollAdd(menu, QStringLiteral("New Payroll Opening..."), [this] { NewPayrollOpening(); });
        return;
    }
    // Several tiles share no action: the menu stays as cleared above.
    if (selection.size() != 1)
        return;
    // The handlers added below read this item when they run, not when they are added, so it must
    // stay set after the menu is built.
    FCurrentItem = *selection.front();
    FHasCurrent = true;
    switch (FCurrentItem.Kind) {
    case 1:
        AddRunMenu(menu);
        break;
    case 2:
        OpenPayrollAdd(menu, QStringLiteral("Open Pending Payroll..."), [] { OpenPayrollRun(ar_Open_Pending_Payroll); });
        break;
    case 3:
        AddYearMenu(menu);
        break;
    case 4:
        OpenPayrollAdd(menu, QStringLiteral("Open"), [this] { OnOpen(); });
        break;
    default:
        break;
    }
}

void TOpenPayroll_Controller::AddRunMenu(QMenu& menu)
{
    // The two items open different windows of the same run: this one the payroll window with its
    // employees and pay sheets, the next the run's form set document.
    OpenPayrollAdd(menu, QStringLiteral("Open Payroll..."), [this] { OnOpen(); });
    OpenPayrollAdd(menu, QStringLiteral("Open"), [this] { OnOpenProcess(); });
    menu.addSeparator();
    QMenu* open = menu.addMenu(QStringLiteral("Open..."));
    static const TOpenPayrollGrid grids[] = {
        { "Open Wages...", &TSetup_Trans::NewWages, false },
        { "Open Allowance...", &TSetup_Trans::NewAllowance, true },
        { "Open Paid Leave...", &TSetup_Trans::NewPaidLeave, false },
        { "Open Overtime...", &TSetup_Trans::NewOvertime, false },
        { "Open Claims...", &TSetup_Trans::NewClaim, false },
        { "Open Director Fees...", &TSetup_Trans::NewDirector, false },
        { "Open Commission...", &TSetup_Trans::NewCommission, false },
        { "Open Bonus...", &TSetup_Trans::NewBonus, false },
        { nullptr, &TSetup_Trans::NewCompensation, false },
        { "Open Advance Paid...", &TSetup_Trans::NewAdvancePaid, false },
        { "-", nullptr, false },
        { "Open Loan...", &TSetup_Trans::NewLoan, false },
        { "Open Deduction...", &TSetup_Trans::NewDeduction, false },
        { "Open Unpaid Leave...", &TSetup_Trans::NewUnpaidLeave, false },
        { "Open Advance Deduct...", &TSetup_Trans::NewAdvanceDeduct, false },
        { "Open CP38...", &TSetup_Trans::NewCP38, false },
    };
    // Everything the handler needs is captured by value, since it runs long after the loop and
    // this method have ended.
    const auto addGrid = [this, open](const QString& caption, TGridFormSetSetup (*setup)(), bool setYear) {
        OpenPayrollAdd(*open, caption, [this, caption, setup, setYear] { OpenTransGrid(caption, setYear, setup); });
    };
    for (const auto& g : grids) {
        // The null test has to come first: the row without a caption is a real grid, captioned
        // from the resources in the other branch.
        if (g.Caption && QLatin1String(g.Caption) == QLatin1String("-"))
            open->addSeparator();
        else
            addGrid(g.Caption ? QLatin1String(g.Caption) : LoadResString(rc_Open_Compensation), g.Setup, g.SetYear);
    }
    // Offered from 2009 on: a run of 2008 gets neither the separator nor the two items.
    if (CurrentYear() > 2008) {
        open->addSeparator();
        addGrid(QStringLiteral("Open Tax Benefit..."), &TSetup_Trans::NewTaxBenefit, true);
        addGrid(LoadResString(rc_OpenOptionalTaxRelief), &TSetup_Trans::NewTaxDeduction, true);
    }
    menu.addSeparator();
    // The last two arguments pick the report's values (see PrintRun): false, false prints this one
    // run by its key; true, true the run's whole month; false, true its whole year.
    OpenPayrollAdd(menu, QStringLiteral("Print Payslip..."),
        [this] { PrintRun(ar_Print_Pay_Slip, &TSetup_Payroll::NewReport_Payroll_PaySlip, false, false); });
    // Run as a command of the program, which is told nothing of the current run, unlike the
    // payslips above.
    OpenPayrollAdd(menu, QStringLiteral("Print Payroll Summary..."), [] { OpenPayrollRun(ar_Print_Payroll_Summary); });
    OpenPayrollAdd(menu, QStringLiteral("Print Payment Summary..."), [this] { PaymentSummary(); });
    // The reports below are offered for month-end runs alone, and the yearly ones among them only
    // in December. A December run that is not month-end gets none of them.
    if (FCurrentItem.InfoText(QStringLiteral("IsMonthEnd")).toInt() != 0) {
        OpenPayrollAdd(menu, QStringLiteral("Print EPF Borang A..."),
            [this] { PrintRun(ar_Print_EPF_Borang_A, &TSetup_Payroll::NewReport_EPF_BorangA, true, true); });
        OpenPayrollAdd(menu, QStringLiteral("Print SOCSO Borang 8A..."),
            [this] { PrintRun(ar_Print_SOCSO_Borang_8A, &TSetup_Payroll::NewReport_SOCSO_Borang8A, true, true); });
        OpenPayrollAdd(menu, QStringLiteral("Print EIS Lampiran 1..."),
            [this] { PrintRun(ar_Print_EIS_Lampiran1, &TSetup_Payroll::NewReport_EIS_Lampiran1, false, false); });
        OpenPayrollAdd(menu, QStringLiteral("Print Income Tax CP39..."),
            [this] { PrintRun(ar_Print_Income_Tax_CP_39, &TSetup_Payroll::NewReport_Tax_BorangCP39, true, true); });
        if (FCurrentItem.InfoText(QStringLiteral("Month")).toInt() == 12) {
            OpenPayrollAdd(menu, QStringLiteral("Print Income Tax EA Form..."),
                [this] { PrintRun(ar_Print_Income_Tax_EA_Form, &TSetup_Payroll::NewReport_Tax_BorangEA, false, true); });
            OpenPayrollAdd(menu, QStringLiteral("Print Yearly Report..."),
                [this] { PrintRun(ar_Print_Yearly_Payroll_Report, &TSetup_Payroll::NewReport_Payroll_Yearly, false, true); });
            OpenPayrollAdd(menu, QStringLiteral("Print Yearly Individual Report..."), [this] {
                PrintRun(ar_Print_Yearly_Individual_Report, &TSetup_Payroll::NewReport_Payroll_Yearly_Individual, false, true);
            });
        }
    }
    menu.addSeparator();
    OpenPayrollAdd(menu, QStringLiteral("Tax Receipt..."), [this] { TaxReceipt(); });
    menu.addSeparator();
    OpenPayrollAdd(menu, QStringLiteral("Delete"), [this] { OnDelete(); });
}

void TOpenPayroll_Controller::AddYearMenu(QMenu& menu)
{
    OpenPayrollAdd(menu, QStringLiteral("Open..."), [this] { OnOpen(); });
    menu.addSeparator();
    QMenu* print = menu.addMenu(QStringLiteral("Print"));
    static const TOpenPayrollYearly listings[] = {
        { "Print Wages...", &TSetup_Payroll::NewReport_YearlyWages, "WA" },
        { "Print Allowance...", &TSetup_Payroll::NewReport_YearlyAllowance, "AL" },
        { "Print Overtime...", &TSetup_Payroll::NewReport_YearlyOvertime, "OT" },
        { "Print Commission...", &TSetup_Payroll::NewReport_YearlyCommission, "CO" },
        { "Print Claim...", &TSetup_Payroll::NewReport_YearlyClaim, "CL" },
        { "Print Paid Leave...", &TSetup_Payroll::NewReport_YearlyPaidLeave, "PL" },
        { "Print Director Fees...", &TSetup_Payroll::NewReport_YearlyDirector, "DT" },
        { "Print Bonus...", &TSetup_Payroll::NewReport_YearlyBonus, "BO" },
        { "Print Advance Paid...", &TSetup_Payroll::NewReport_YearlyAdvancePaid, "AA" },
        { nullptr, &TSetup_Payroll::NewReport_YearlyCompensation, "CP" },
        { "-", nullptr, nullptr },
        { "Print Loan...", &TSetup_Payroll::NewReport_YearlyLoan, "LO" },
        { "Print Deduction...", &TSetup_Payroll::NewReport_YearlyDeduction, "DE" },
        { "Print CP38...", &TSetup_Payroll::NewReport_YearlyCP38, "TP" },
        { "Print Unpaid Leave...", &TSetup_Payroll::NewReport_YearlyUnpaidLeave, "UL" },
        { "Print Advance Deduct...", &TSetup_Payroll::NewReport_YearlyAdvanceDeduct, "AD" },
    };
    const auto addListing = [this, print](const QString& caption, IReportSetupPtr (*setup)(), const char* piType) {
        // The setup is made anew at each click, so two windows do not share one.
        OpenPayrollAdd(*print, caption, [this, setup, piType] { PrintYearlyListing(setup(), QLatin1String(piType)); });
    };
    for (const auto& l : listings) {
        // The separator row has neither setup nor caption, so it must be caught before its null
        // caption is taken for the resource string.
        if (!l.Setup)
            print->addSeparator();
        else
            addListing(l.Caption ? QLatin1String(l.Caption) : LoadResString(rc_OpenPayrollPrintEmploymentLossCompensation), l.Setup, l.PIType);
    }
    if (CurrentYear() > 2008) {
        print->addSeparator();
        addListing(QStringLiteral("Print Tax Benefit..."), &TSetup_Payroll::NewReport_YearlyTaxBenefit, "TB");
        addListing(LoadResString(rc_PrintOptionalTaxRelief), &TSetup_Payroll::NewReport_YearlyTaxDeduction, "TD");
    }
    menu.addSeparator();
    // The same yearly reports a December month-end run offers. They go by year alone, so it does
    // not matter that a year tile has no Month entry.
    OpenPayrollAdd(menu, QStringLiteral("Print Yearly Report..."),
        [this] { PrintRun(ar_Print_Yearly_Payroll_Report, &TSetup_Payroll::NewReport_Payroll_Yearly, false, true); });
    OpenPayrollAdd(menu, QStringLiteral("Print Yearly Individual Report..."),
        [this] { PrintRun(ar_Print_Yearly_Individual_Report, &TSetup_Payroll::NewReport_Payroll_Yearly_Individual, false, true); });
    OpenPayrollAdd(menu, QStringLiteral("Print Income Tax EA Form..."),
        [this] { PrintRun(ar_Print_Income_Tax_EA_Form, &TSetup_Payroll::NewReport_Tax_BorangEA, false, true); });
    menu.addSeparator();
    OpenPayrollAdd(menu, QStringLiteral("PCB Receipt..."), [this] { TaxReceipt(); });
}

void TOpenPayroll_Controller::OnOpenProcess()
{
    // The document is opened by a run's key, so a tile of another kind is turned away even when it
    // has a year.
    if (!FHasCurrent || FCurrentItem.Kind != 1)
        return;
    const int64_t key = CurrentKey();
    auto* document = new TFormSetDocument(TSetup_Trans::NewProcess(FCurrentItem.Caption), OpenPayrollBroker());
    // Until Show takes the document nobody else owns it, so a failed Open has to delete it here
    // before the error goes on.
    try {
        document->Open({ { QStringLiteral("PRKey"), TValueInt64::New(key) } });
    } catch (...) {
        delete document;
        throw;
    }
    // The id ends in a dot and the run's key; OnDelete relies on that ending to find the windows
    // of a deleted run. A new window of a run needs an id of the same form.
    FLastOpened = TAppDocuments::Show(QStringLiteral("Payroll.Process.Document.%1").arg(key), document);
}

void TOpenPayroll_Controller::OnOpen()
{
    if (!FHasCurrent)
        return;
    switch (FCurrentItem.Kind) {
    case 1:
        FLastOpened = TPayrollPresenter::OpenDocument(CurrentKey());
        break;
    case 2:
        // A command of the program opens the window here, so FLastOpened keeps its former value;
        // the other kinds set it.
        OpenPayrollRun(ar_Open_Pending_Payroll);
        break;
    case 3:
        FLastOpened = TPastPayroll_Presenter::Open(CurrentYear());
        break;
    case 4:
        OpenPayrollOpening(CurrentYear());
        break;
    default:
        break;
    }
}

void TOpenPayroll_Controller::OpenPayrollOpening(int year)
{
    // Owned here until Show is called, so that a presenter failing while it is built does not
    // leave the window behind.
    auto form = std::make_unique<QWidget>();
    new TPayrollTrans_Opening_Presenter(form.get(), year);
    FLastOpened = TAppDocuments::Show(QStringLiteral("Payroll.Opening.%1").arg(year), form.release());
}

void TOpenPayroll_Controller::NewPayrollOpening()
{
    TfmInputQuery query(QStringLiteral("New Payroll Opening"), QStringLiteral("Pay Year:"), QString::number(TAppSession::WorkingDate().Year()));
    if (!TDialogs::Current()->ShowDialog(query))
        return;
    bool ok = false;
    const int year = query.Value()->text().trimmed().toInt(&ok);
    // Both ends count: 2000 and 2100 are taken, while 1999, 2101, an empty field and text that is
    // no whole number are refused with the same message.
    if (!ok || year < 2000 || year > 2100)
        throw EUserError(LoadResString(rc_InvalidPayYear));
    OpenPayrollOpening(year);
}

// The order matters: ask, take the password, load and mark the run, hand the password over, save,
// and only then close windows and refresh. Cancelling either dialog ends it before anything is
// loaded.
void TOpenPayroll_Controller::OnDelete()
{
    const int64_t key = CurrentKey();
    if (key <= 0)
        return;
    if (TDialogs::Current()->Ask(TQuestionKind::Confirmation, QStringLiteral("Delete payroll?"), qb_OK | qb_Cancel) != qb_OK)
        return;
    const IDataSnapBrokerPtr broker = OpenPayrollBroker();
    TfmAdminPassword prompt;
    // An administrator at the keyboard need only type his password.
    const auto session = TAppSession::Current();
    // Fills in the name only when the signed-in user is among the maintainers, whatever the case
    // of its letters; the field can still be changed.
    if (session && TAppUsers::Maintainers(*broker).contains(session->User(), Qt::CaseInsensitive))
        prompt.User()->setText(session->User());
    if (!TDialogs::Current()->ShowDialog(prompt))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard puts the cursor back on an exception too; override cursors stack, so each one set
    // must be restored once.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Delete.OPF"));
    binding->Params().Set(QStringLiteral("PRKey"), TVariant(key));
    binding->Load();
    // Marks the loaded run as deleted; the removal goes out with Save, which leaves room to set
    // the administrator's values in between.
    binding->Delete();
    // The server module checks the administrator's word before anything is
    // removed: a wrong password, or a user who is no administrator, is
    // refused there, in the same words signing in uses.
    const IDataSnapClientPtr client = binding->Persistence()->Client();
    client->SetOptionalParam(QStringLiteral("AdministratorCode"), TVariant(prompt.User()->text()));
    client->SetOptionalParam(QStringLiteral("AdministratorPassword"), TVariant(prompt.Password()->text()));
    prompt.Password()->clear();
    // The values are set on the client, not passed with one call, so the password would stay there
    // after this method. The guard empties it whether Save succeeds or throws.
    const auto forget = qScopeGuard([&] { client->SetOptionalParam(QStringLiteral("AdministratorPassword"), TVariant()); });
    // If this throws, nothing below runs: the run's windows stay open, the tile stays current and
    // no success is told.
    binding->Save();
    // The run's own windows show what is gone: they go with it. (Documents
    // of a year carry the year where a run carries its key.)
    const QString suffix = QStringLiteral(".%1").arg(key);
    // The dot in the suffix keeps keys apart: for run 12, ".12" matches
    // "Payroll.Process.Document.12" but not "Payroll.Process.Document.112". The two prefixes are
    // left out because their number is a year, which could equal a run's key.
    TAppDocuments::Close([&suffix](const QString& id) {
        return id.endsWith(suffix) && !id.startsWith(QLatin1String("Payroll.Opening.")) && !id.startsWith(QLatin1String("Tax.Receipt."));
    });
    // Cleared before the refresh, so no later action is aimed at the key just deleted.
    FHasCurrent = false;
    if (FChanged)
        FChanged();
    TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_DeleteDone));
}

void TOpenPayroll_Controller::OpenTransGrid(const QString& caption, bool setYear, const std::function<TGridFormSetSetup()>& setup)
{
    Q_UNUSED(caption);
    if (!FHasCurrent)
        return;
    TGridFormSetSetup s = setup();
    // Names the run after the grid's own caption, so windows of the same grid for two runs can be
    // told apart.
    s.Caption = QStringLiteral("%1 - %2").arg(s.Caption, FCurrentItem.Caption);
    // Held by the unique_ptr until Show, so a failing Open frees the form set.
    auto set = std::make_unique<TGridFormSet>(s, OpenPayrollBroker());
    set->Open({ { QStringLiteral("PRKey"), TValueInt64::New(CurrentKey()) } });
    // A grid form that publishes SetYear filters by the run's year; one that
    // does not is left as it is.
    if (setYear && set->MainForm())
        QMetaObject::invokeMethod(set->MainForm(), "SetYear", Q_ARG(int, CurrentYear()));
    // Form and key together make the id: each grid of each run has its own, and its ending lets
    // OnDelete close it with the run.
    FLastOpened = TAppDocuments::Show(QStringLiteral("%1.%2").arg(s.FormID).arg(CurrentKey()), set.release());
}

// Chooses what the report covers. For a run of March 2024, byMonth gives Year 2024 and Month 3,
// byYear alone gives Year 2024, and neither gives PRKey. The key is left out when a period is
// given, so such a report is not narrowed to the current run.
void TOpenPayroll_Controller::PrintRun(const char16_t* windowID, const std::function<IReportSetupPtr()>& setup, bool byMonth, bool byYear)
{
    if (!FHasCurrent)
        return;
    auto params = TCatalog_Values::New();
    // byMonth brings the year along even when byYear is false, for a month without its year would
    // be ambiguous.
    if (byYear || byMonth)
        params->Add(QStringLiteral("Year"), TValueInteger::New(CurrentYear()));
    if (byMonth)
        params->Add(QStringLiteral("Month"), TValueInteger::New(FCurrentItem.InfoText(QStringLiteral("Month")).toInt()));
    if (!byYear && !byMonth)
        params->Add(QStringLiteral("PRKey"), TValueInt64::New(CurrentKey()));
    FLastOpened = TReportWindow::NewReportWindow(QString::fromUtf16(windowID), setup(), params, TAppDocuments::Current(), true);
}

void TOpenPayroll_Controller::PrintYearlyListing(const IReportSetupPtr& setup, const QString& piType)
{
    if (!FHasCurrent)
        return;
    // The window of a listing whose data form no package serves tells so.
    if (!TFormFactoryCatalog::IsServed(setup->DataFormID())) {
        OpenPayrollNotInBuild(setup->DataFormID());
        return;
    }
    auto params = TCatalog_Values::New();
    params->Add(QStringLiteral("Year"), TValueInteger::New(CurrentYear()));
    params->Add(QStringLiteral("PIType"), TValueString::New(piType));
    // The year is part of the id, so the same listing for 2023 and for 2024 has two different ids.
    FLastOpened = TReportWindow::NewReportWindow(QStringLiteral("%1.%2").arg(setup->DataFormID()).arg(CurrentYear()), setup, params,
        TAppDocuments::Current(), true);
}

void TOpenPayroll_Controller::PaymentSummary()
{
    const int64_t key = CurrentKey();
    if (key <= 0)
        return;
    // The run as stored now: one deleted meanwhile stops here.
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, OpenPayrollBroker(), QStringLiteral("Payroll.Process.OPF"));
    binding->Params().Set(QStringLiteral("PRKey"), TVariant(key));
    const IBOPtr run = binding->Load();
    if (!run || !run->IsFilled())
        throw EUserError(QStringLiteral("No payroll of key %1").arg(key));
    const QString formID = QStringLiteral("Payment.Summary.PF");
    QWidget* form = TFormFactoryCatalog::New(formID, nullptr);
    // No form is made for an id the catalog does not serve; the user is told and nothing is
    // opened.
    if (!form) {
        OpenPayrollNotInBuild(formID);
        return;
    }
    // Title and month come from the run just loaded, not from the tile, so a name changed since
    // the tiles were read shows correctly.
    form->setWindowTitle(QStringLiteral("Payment Summary - %1 - %2")
                             .arg(run->GetFieldValue(QStringLiteral("Description1")).AsString(),
                                 TPayroll_GroupsCreator::MonthText(
                                     run->GetFieldValue(QStringLiteral("PayMonth")).AsInteger(), run->GetFieldValue(QStringLiteral("PayYear")).AsInteger())));
    form->setProperty("PRKey", QVariant::fromValue<qlonglong>(key));
    // The key is also handed over as an opening value, but only to a form that implements the
    // interface; others have just the property set above.
    if (auto* opening = dynamic_cast<IReportOpeningValues*>(form)) {
        const auto values = TCatalog_Values::New();
        values->Add(QStringLiteral("PRKey"), TValueInt64::New(key));
        opening->VisitCatalogIntf(values);
    }
    FLastOpened = TAppDocuments::Show(QStringLiteral("%1.%2").arg(formID).arg(key), form);
}

// Works by year, not by run: started from any run of 2024 or from the tile of 2024 it uses the
// same id, "Tax.Receipt.2024". OnDelete therefore leaves this window open when one of the year's
// runs goes.
void TOpenPayroll_Controller::TaxReceipt()
{
    if (!FHasCurrent)
        return;
    TGridFormSetSetup s = TSetup_Trans::NewTaxReceipt();
    s.Caption = QStringLiteral("%1 - %2").arg(s.Caption).arg(CurrentYear());
    auto set = std::make_unique<TGridFormSet>(s, OpenPayrollBroker());
    set->Open({ { QStringLiteral("Year"), TValueInteger::New(CurrentYear()) } });
    FLastOpened = TAppDocuments::Show(QStringLiteral("Tax.Receipt.%1").arg(CurrentYear()), set.release());
}

// --- The dialogs ----------------------------------------------------------

TfmAdminPassword::TfmAdminPassword(QWidget* owner)
    : QDialog(owner)
{
    // The dialog only collects a name and a password and judges neither: OK closes it even with
    // empty fields, and the caller passes both on to be checked at the save.
    setObjectName(QStringLiteral("fmAdminPassword"));
    setWindowTitle(QStringLiteral("Administrator's Password"));
    auto* layout = new QFormLayout(this);
    auto* prompt = new QLabel(QStringLiteral("An administrator confirms this with his password."), this);
    prompt->setWordWrap(true);
    layout->addRow(prompt);
    FUser = new QLineEdit(this);
    FUser->setObjectName(QStringLiteral("edUser"));
    layout->addRow(QStringLiteral("Administrator:"), FUser);
    FPassword = new QLineEdit(this);
    FPassword->setObjectName(QStringLiteral("edPassword"));
    FPassword->setEchoMode(QLineEdit::Password);
    layout->addRow(QStringLiteral("Password:"), FPassword);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    // Wide enough for the whole title on the window's bar.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
}

TfmInputQuery::TfmInputQuery(const QString& caption, const QString& prompt, const QString& value, QWidget* owner)
    : QDialog(owner)
{
    // Asks for one line of text, starting from the given value. OK takes whatever was typed, so
    // checking it is the caller's task, as NewPayrollOpening does for the year.
    setObjectName(QStringLiteral("fmInputQuery"));
    setWindowTitle(caption);
    auto* layout = new QFormLayout(this);
    FValue = new QLineEdit(value, this);
    FValue->setObjectName(QStringLiteral("edValue"));
    layout->addRow(prompt, FValue);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

// --- The page -------------------------------------------------------------

TfmOpenPayroll::TfmOpenPayroll(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmOpenPayroll"));
    setWindowTitle(QStringLiteral("Open Payroll"));
    resize(618, 374);
    auto* layout = new QVBoxLayout(this);
    lbTitle = GroupArrangePageTitle(this, layout, QStringLiteral(" Open Payroll"));
    ListView1 = new TGroupArrangeView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    layout->addWidget(ListView1, 1);
    auto* links = new QHBoxLayout;
    links->setContentsMargins(12, 6, 12, 10);
    lbNewPayroll = new QLabel(QStringLiteral("<a href=\"#\" style=\"color: blue;\">New Payroll</a>"), this);
    lbNewPayroll->setObjectName(QStringLiteral("lbNewPayroll"));
    lbNewPayroll->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Makes the link respond to mouse and keyboard. QLabel does not open links by itself unless
    // told to, so a click arrives as linkActivated, connected below.
    lbNewPayroll->setTextInteractionFlags(Qt::TextBrowserInteraction);
    lbNewPayroll->setCursor(Qt::PointingHandCursor);
    links->addStretch(1);
    links->addWidget(lbNewPayroll);
    layout->addLayout(links);
    // Made and given to the view before the first Refresh, so the tiles have their controller from
    // the start. The callback holds this page by pointer and must not be called once the page is
    // gone.
    FController = std::make_shared<TOpenPayroll_Controller>([this] { Refresh(); });
    ListView1->SetController(FController);
    connect(lbNewPayroll, &QLabel::linkActivated, this, [] { TDialogs::Guard([] { OpenPayrollRun(ar_New_Payroll); }); });
    // Without an open company the page stays empty instead of greeting the user with an error.
    // With one, a failing first read is met by the guard, so the page is still built.
    if (TAppSession::Broker())
        TDialogs::Guard([this] { Refresh(); });
}

void TfmOpenPayroll::Refresh()
{
    // Stamped before the read: a write while it reads is read next time.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        FStamp = TRowsStamp(*broker, TPayroll_GroupsCreator::Tables());
    // Kept as the date the tiles were made for; CheckRows compares the session's date with it.
    FWorkingDate = TAppSession::WorkingDate();
    TPayroll_GroupsCreator creator(FWorkingDate);
    ListView1->Fill(creator);
}

// Reads again only with cause: a changed table, or a working date in another month. Moving from 5
// to 20 March changes no tile and reads nothing; moving from 31 March to 1 April does.
void TfmOpenPayroll::CheckRows()
{
    const TDateTime working = TAppSession::WorkingDate();
    if (FStamp.Changed() || working.Year() != FWorkingDate.Year() || working.Month() != FWorkingDate.Month())
        Refresh();
}
