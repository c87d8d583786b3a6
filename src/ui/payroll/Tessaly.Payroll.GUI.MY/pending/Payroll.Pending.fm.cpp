/*
 * Shows pending payroll as tiles with counts and opens the entry grids behind them. A screen waits
 * until it is first shown, then makes its controller and has a groups creator turn a counting
 * service's rows into tiles. Each tile carries its kind, month or year as hidden values, which the
 * controller reads back to open a grid or a narrower screen. CheckRows reads the tiles again when
 * the tables or the working month have changed. The day navigator works apart from the tiles: it
 * marks days on a calendar for one kind and opens the grid of the day chosen.
 */
#include "Payroll.Pending.fm.h"

#include <QtCore/QLocale>
#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "App.Command.h"
#include "App.Session.h"
#include "Dialog.Service.h"
#include "DragDrop.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Form.Host.h"
#include "Grid.MonthCalendar.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Command.Table.h"
#include "Payroll.PendingKinds.h"
#include "Payroll.ResStr.Menu.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Setup.FormSets.h"
#include "Payroll.UI.Calendar.h"
#include "Report.FormSet.Screens.h"
#include "Values.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

const QString kPendingPicture = QStringLiteral("Payroll.Pending.48");

// A command of the program run from a pending screen; a failure is told,
// and so is a screen this build lacks.
void PendingRunCommand(const char16_t* guid)
{
    TDialogs::Guard([guid] {
        const TCommandResult r = TCommandRegistry::Application().Execute(QString::fromUtf16(guid), TAppDocuments::Current());
        // Thrown inside the guard, so a failed outcome is told the same way as an exception from
        // the command itself. A command this build lacks is no error and gets an information
        // message instead.
        if (r.Outcome == TCommandOutcome::Failed)
            throw EUserError(r.Message);
        if (r.NotInThisBuild())
            TDialogs::Current()->ShowMessage(TQuestionKind::Information, r.Message);
    });
}

// A pending screen of the package opened by form ID with its period, and
// shown by the program's host.
QWidget* PendingOpenScreen(const char* formId, int year, int month)
{
    // Held by the unique_ptr until the host takes it, so a throw on the way deletes the form.
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QLatin1String(formId), nullptr));
    if (!form)
        throw EUserError(QStringLiteral("%1 is not in this build.").arg(QLatin1String(formId)));
    auto values = TCatalog_Values::New();
    values->Add(QStringLiteral("Year"), TValueInteger::New(year));
    if (month > 0)
        values->Add(QStringLiteral("Month"), TValueInteger::New(month));
    // The period is handed over before the form is shown, so its first fill already reads the
    // right month or year and no second read is needed. A month of 0 means a whole year and is not
    // passed on.
    if (auto* opening = dynamic_cast<IReportOpeningValues*>(form.get()))
        opening->VisitCatalogIntf(values);
    // The key holds the form ID and the period, so two periods of one screen are different
    // documents: March 2024 gives "Payroll.Pending.Form.2024.3", the year alone
    // "Payroll.Pending.Year.Form.2024".
    const QString key = month > 0 ? QStringLiteral("%1.%2.%3").arg(QLatin1String(formId)).arg(year).arg(month)
                                  : QStringLiteral("%1.%2").arg(QLatin1String(formId)).arg(year);
    return TAppDocuments::Show(key, form.release());
}

// A value that is not an integer gives the fallback, so callers pass what they hold now to keep
// it.
int PendingInt(const IValuePtr& value, int fallback)
{
    if (auto i = Supports<IValueInteger>(value))
        return i->GetValue();
    return fallback;
}

QString PendingTitleStyle()
{
    return QStringLiteral("QLabel { background: white; font-weight: bold; font-size: 24pt; padding: 6px; }");
}

} // namespace

// ---- The kinds ----

const std::vector<TPendingScreenKind>& TPendingScreenKinds::All()
{
    // Built once, on first use, and never changed after. Find hands out pointers into it, and
    // menus and buttons keep them, so the entries must not move. The order is that of the
    // navigator's buttons, and the last value puts a button in the right column. A code must also
    // exist in TPendingKinds, where the navigator looks up its table.
    static const std::vector<TPendingScreenKind> kinds {
        { "WA", QStringLiteral("Wages"), &TSetup_Trans::NewPendingWages, ar_Pending_Wages, "edWages", false },
        { "AL", QStringLiteral("Allowance"), &TSetup_Trans::NewPendingAllowance, ar_Pending_Allowance, "edAllowance", false },
        { "OT", QStringLiteral("Overtime"), &TSetup_Trans::NewPendingOvertime, ar_Pending_Overtime, "edOvertime", false },
        { "CO", QStringLiteral("Commission"), &TSetup_Trans::NewPendingCommission, ar_Pending_Commission, "edCommission", false },
        { "CL", QStringLiteral("Claims"), &TSetup_Trans::NewPendingClaim, ar_Pending_Claim, "edClaims", false },
        { "PL", QStringLiteral("Paid Leave"), &TSetup_Trans::NewPendingPaidLeave, ar_Pending_PaidLeave, "edPaidLeave", false },
        { "DT", QStringLiteral("Director Fees"), &TSetup_Trans::NewPendingDirector, ar_Pending_Director, "edDirector", false },
        { "BO", QStringLiteral("Bonus"), &TSetup_Trans::NewPendingBonus, ar_Pending_Bonus, "edBonus", false },
        { "CP", LoadResString(rc_Compensation), &TSetup_Trans::NewPendingCompensation, ar_Pending_Compensation, "edCompensation", false },
        { "AA", QStringLiteral("Advance Paid"), &TSetup_Trans::NewPendingAdvancePaid, ar_Pending_AdvancePaid, "edAdvancePaid", false },
        { "LO", QStringLiteral("Loan"), &TSetup_Trans::NewPendingLoan, ar_Pending_Loan, "edLoan", true },
        { "DE", QStringLiteral("Deduction"), &TSetup_Trans::NewPendingDeduction, ar_Pending_Deduction, "edDeduction", true },
        { "TP", QStringLiteral("CP38"), &TSetup_Trans::NewPendingCP38, ar_Pending_CP38, "edCP38", true },
        { "UL", QStringLiteral("Unpaid Leave"), &TSetup_Trans::NewPendingUnpaidLeave, ar_Pending_UnpaidLeave, "edUnpaidLeave", true },
        { "AD", QStringLiteral("Advance Deduct"), &TSetup_Trans::NewPendingAdvanceDeduct, ar_Pending_AdvanceDeduct, "edAdvanceDeduct", true },
        { "TB", QStringLiteral("Tax Benefit"), &TSetup_Trans::NewPendingTaxBenefit, ar_Pending_TaxBenefit, "edTaxBenefit", true },
        { "TD", LoadResString(rc_OptionalTaxRelief), &TSetup_Trans::NewPendingTaxDeduction, ar_Pending_OptionalTaxRelief, "edTaxDeduction", true },
    };
    return kinds;
}

// Ignores case, so "wa" finds WA; an unknown code gives null, which callers taking codes from data
// must check.
const TPendingScreenKind* TPendingScreenKinds::Find(const QString& code)
{
    for (const auto& k : All())
        if (code.compare(QLatin1String(k.Code), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

// Always English, whatever the user's locale: month 3 of 2024 reads "Mar 2024".
QString TPendingScreenKinds::MonthText(int month, int year)
{
    return QStringLiteral("%1 %2").arg(QLocale(QLocale::English, QLocale::UnitedStates).monthName(month, QLocale::ShortFormat)).arg(year);
}

// An empty caption keeps the one of the kind's setup. The dates are both inclusive: they bound the
// rows read and the dates given to new rows.
TGridFormSet* TPendingScreenKinds::Open(const TPendingScreenKind& kind, TDateTime from, TDateTime to, const QString& caption)
{
    TGridFormSetSetup setup = kind.Setup();
    if (!caption.isEmpty())
        setup.Caption = caption;
    auto* set = new TGridFormSet(setup, TAppSession::Broker());
    try {
        // Until the host is handed the set nothing else owns it, so a failed open has to delete it
        // here before passing the error on.
        set->Open({ { QStringLiteral("DateFrom"), TValueDate::New(from) }, { QStringLiteral("DateTo"), TValueDate::New(to) } });
    } catch (...) {
        delete set;
        throw;
    }
    // A new row is of the days the grid shows: a date of the row outside
    // them (the working date, another day left off) becomes the nearest of
    // them, so a day's grid gives its rows that day.
    set->AddAfterExecute(QLatin1String(TEntryFormSet::Insert), [set, from, to](const QString&, bool done) {
        // Nothing to adjust when the insert was not carried out or left no current record.
        const IBOPtr row = set->BO();
        if (!done || !row)
            return;
        for (const char* field : { "TransDate", "PostDate" }) {
            const TDateTime date = row->GetFieldValue(QLatin1String(field)).AsDateTime();
            // With a grid of 1 to 31 March, a row dated 2 April becomes 31 March and one dated 27
            // February becomes 1 March. Dates inside the range stay, and the two fields are judged
            // separately.
            if (date < from || date > to)
                row->SetFieldValue(QLatin1String(field), TVariant(date < from ? from : to));
        }
    });
    // Kind and both dates make the key, as in "Payroll.Pending.WA.2024-03-01.2024-03-31", so a
    // day's grid and its month's grid are separate documents.
    const QString key = QStringLiteral("Payroll.Pending.%1.%2.%3")
                            .arg(QLatin1String(kind.Code), from.ToDate().toString(Qt::ISODate), to.ToDate().toString(Qt::ISODate));
    TAppDocuments::Show(key, set);
    return set;
}

// ---- The tiles ----

TPS_GroupsCreator::TPS_GroupsCreator(IDataSnapBrokerPtr broker)
    : FBroker(std::move(broker))
{
}

// Without a broker of its own the creator asks the session at every call, so it follows the
// company open at that moment. With neither, it raises an error rather than give empty tiles.
IDataSnapBrokerPtr TPS_GroupsCreator::Broker() const
{
    const IDataSnapBrokerPtr broker = FBroker ? FBroker : TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    return broker;
}

// An unknown code gives an empty caption, not an error.
QString TPS_GroupsCreator::FindCaption(const QString& code)
{
    const TPendingScreenKind* kind = TPendingScreenKinds::Find(code);
    return kind ? kind->Caption : QString();
}

// The count is stored as the text to show. For a count of 0 that text is empty unless countAlways
// is set, and WithAndWithout has to recognise both forms.
TGroupItem TPS_GroupsCreator::Item(const QString& caption, const QString& picture, int count, bool countAlways)
{
    TGroupItem item;
    item.Caption = caption;
    item.Picture = picture;
    item.Info.push_back({ QStringLiteral("TransCount"), count > 0 || countAlways ? GroupCountText(count, QStringLiteral("transaction"), QStringLiteral("transactions")) : QString(), 1 });
    return item;
}

// The name given here is the one the controllers look up again through InfoText or CurrentInt, so
// a rename must be made on both sides.
void TPS_GroupsCreator::Hidden(TGroupItem& item, const char* name, const QString& value)
{
    item.Info.push_back({ QLatin1String(name), value, 0 });
}

// Returns two groups even if one of them is empty, and keeps the items' order within each. The
// split goes by the count's text, not by a number.
TGroups TPS_GroupsCreator::WithAndWithout(const QString& with, const QString& without, std::vector<TGroupItem> items)
{
    TGroups groups(2);
    groups[0].Caption = with;
    groups[1].Caption = without;
    for (auto& item : items) {
        const QString count = item.InfoText(QStringLiteral("TransCount"));
        // An empty text and one starting with 0 both mean nothing pending. A count such as 10
        // starts with 1 and so lands in the first group.
        const bool some = !count.isEmpty() && !count.startsWith(u'0');
        groups[some ? 0 : 1].Items.push_back(std::move(item));
    }
    return groups;
}

namespace {
// The count of a service's row.
int PendingCount(const IMemDataSetPtr& ds)
{
    return ds->FieldByName(QStringLiteral("TransCount"))->AsInteger();
}
} // namespace

TPS_MonthYear_GroupsCreator::TPS_MonthYear_GroupsCreator(int year, int month, IDataSnapBrokerPtr broker)
    : TPS_GroupsCreator(std::move(broker))
    , FYear(year)
    , FMonth(month)
{
}

TGroups TPS_MonthYear_GroupsCreator::CreateGroups()
{
    std::vector<TGroupItem> items;
    // The service takes the month before the year, the reverse of this class's constructor. Both
    // are plain integers, so the compiler would not notice a swap.
    const IMemDataSetPtr ds = TPendingPayroll_MonthYear_Service(Broker(), FMonth, FYear).GetMemDS();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const QString code = ds->FieldByName(QStringLiteral("PIType"))->AsString();
        TGroupItem item = Item(FindCaption(code), kPendingPicture, PendingCount(ds), false);
        Hidden(item, "PIType", code);
        Hidden(item, "Month", QString::number(FMonth));
        Hidden(item, "Year", QString::number(FYear));
        items.push_back(std::move(item));
    }
    return WithAndWithout(QStringLiteral("With Transactions"), QStringLiteral("Without Transactions"), std::move(items));
}

TPS_Year_GroupsCreator::TPS_Year_GroupsCreator(int year, IDataSnapBrokerPtr broker)
    : TPS_GroupsCreator(std::move(broker))
    , FYear(year)
{
}

// The service gives twelve rows, so the two groups together hold each month once. The month number
// also picks the picture: March uses "Payroll.Pending.Month3.48".
TGroups TPS_Year_GroupsCreator::CreateGroups()
{
    std::vector<TGroupItem> items;
    const IMemDataSetPtr ds = TPendingPayroll_Year_Service(Broker(), FYear).GetMemDS();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const int month = ds->FieldByName(QStringLiteral("Month"))->AsInteger();
        TGroupItem item = Item(TPendingScreenKinds::MonthText(month, FYear), QStringLiteral("Payroll.Pending.Month%1.48").arg(month), PendingCount(ds), false);
        Hidden(item, "Month", QString::number(month));
        Hidden(item, "Year", QString::number(FYear));
        items.push_back(std::move(item));
    }
    return WithAndWithout(QStringLiteral("With Transactions"), QStringLiteral("Without Transactions"), std::move(items));
}

TGroups TPS_All_GroupsCreator::CreateGroups()
{
    const int working = TAppSession::WorkingDate().Year();
    // Starting from the working year keeps it inside the caption's range even without items of its
    // own. With a working year of 2024 and items in 2021 and 2022, the caption reads "From 2021 -
    // 2024".
    int first = working, last = working;
    TGroup group;
    const IMemDataSetPtr ds = TPendingPayroll_All_Service(Broker()).GetMemDS();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const int year = ds->FieldByName(QStringLiteral("Year"))->AsInteger();
        first = std::min(first, year);
        last = std::max(last, year);
        TGroupItem item = Item(QString::number(year), QStringLiteral("Payroll.Pending.Year.48"), PendingCount(ds), false);
        Hidden(item, "Year", QString::number(year));
        group.Items.push_back(std::move(item));
    }
    // With nothing pending there is still one tile, the working year's, so that a year can be
    // opened from this screen. Its count stays blank.
    if (group.Items.empty()) {
        TGroupItem item = Item(QString::number(working), QStringLiteral("Payroll.Pending.Year.48"), 0, false);
        Hidden(item, "Year", QString::number(working));
        group.Items.push_back(std::move(item));
    }
    group.Caption = QStringLiteral("Pending Payroll From %1 - %2").arg(first).arg(last);
    return { group };
}

TPS_PIType_Year_GroupsCreator::TPS_PIType_Year_GroupsCreator(QString piType, int year, IDataSnapBrokerPtr broker)
    : TPS_GroupsCreator(std::move(broker))
    , FPIType(std::move(piType))
    , FYear(year)
{
}

// Months without items show their zero here, and WithAndWithout sorts them by that leading 0. An
// FPIType outside the known kinds makes the service throw before any tile is made.
TGroups TPS_PIType_Year_GroupsCreator::CreateGroups()
{
    std::vector<TGroupItem> items;
    const IMemDataSetPtr ds = TPendingPayroll_PIType_Year_Service(Broker(), FPIType, FYear).GetMemDS();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const int month = ds->FieldByName(QStringLiteral("Month"))->AsInteger();
        TGroupItem item = Item(TPendingScreenKinds::MonthText(month, FYear), kPendingPicture, PendingCount(ds), true);
        Hidden(item, "Month", QString::number(month));
        Hidden(item, "Year", QString::number(FYear));
        Hidden(item, "PIType", FPIType);
        items.push_back(std::move(item));
    }
    const QString caption = FindCaption(FPIType);
    return WithAndWithout(QStringLiteral("With Transactions - Pending %1").arg(caption), QStringLiteral("Without Transactions - Pending %1").arg(caption),
        std::move(items));
}

TPS_PIType_All_GroupsCreator::TPS_PIType_All_GroupsCreator(QString piType, IDataSnapBrokerPtr broker)
    : TPS_GroupsCreator(std::move(broker))
    , FPIType(std::move(piType))
{
}

TGroups TPS_PIType_All_GroupsCreator::CreateGroups()
{
    TGroup group;
    group.Caption = QStringLiteral("Pending Payroll - %1").arg(FindCaption(FPIType));
    // Shared by the rows read and by the stand-by tile below, so both carry the same hidden year
    // and kind.
    const auto add = [&](int year, int count) {
        TGroupItem item = Item(QString::number(year), kPendingPicture, count, true);
        Hidden(item, "Year", QString::number(year));
        Hidden(item, "PIType", FPIType);
        group.Items.push_back(std::move(item));
    };
    const IMemDataSetPtr ds = TPendingPayroll_PIType_All_Service(Broker(), FPIType).GetMemDS();
    for (ds->First(); !ds->Eof(); ds->Next())
        add(ds->FieldByName(QStringLiteral("PYear"))->AsInteger(), PendingCount(ds));
    // No years found means no rows at all; the working year is then offered with a count of 0.
    if (group.Items.empty())
        add(TAppSession::WorkingDate().Year(), 0);
    return { group };
}

// Has neither month nor year to hide in its tiles, so a controller reading them from here would
// get 0 for both.
TGroups TPS_PIType_GroupsCreator::CreateGroups()
{
    std::vector<TGroupItem> items;
    const IMemDataSetPtr ds = TPendingPayroll_PIType_Service(Broker()).GetMemDS();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const QString code = ds->FieldByName(QStringLiteral("PIType"))->AsString();
        TGroupItem item = Item(FindCaption(code), kPendingPicture, PendingCount(ds), true);
        Hidden(item, "PIType", code);
        items.push_back(std::move(item));
    }
    return WithAndWithout(QStringLiteral("With Transactions"), QStringLiteral("Without Transactions"), std::move(items));
}

// ---- The controllers ----

bool TPendingPayroll_ControllerBase::TakeSingle(const TGroupSelection& selection)
{
    // Anything but exactly one tile is refused, and the tile taken earlier then stays as it was.
    if (selection.size() != 1 || !selection.front())
        return false;
    // Copied, not pointed to, because a menu action may run after the view has been filled again.
    FCurrent = *selection.front();
    FHasCurrent = true;
    return true;
}

// A text that is not a number gives 0, which PendingOpenScreen takes as no month.
int TPendingPayroll_ControllerBase::CurrentInt(const char* name) const
{
    return FCurrent.InfoText(QLatin1String(name)).toInt();
}

// Takes the tile first and then runs the same virtual Open as the menu, so both ways lead to the
// same screen.
void TPendingPayroll_ControllerBase::OpenItem(const TGroupItem& item)
{
    FCurrent = item;
    FHasCurrent = true;
    TDialogs::Guard([this] { Open(); });
}

void TPendingPayroll_ControllerBase::OpenNavigator()
{
    PendingRunCommand(cmd_PendingNavigator);
}

// Clearing first keeps actions from piling up when the menu is used again. With show left false
// the menu stays empty. The actions hold this controller without a context object, so it must live
// as long as they do.
void TPendingPayroll_ControllerBase::OpenAndNavigatorMenu(const TGroupSelection& selection, QMenu& menu, bool& show)
{
    menu.clear();
    show = TakeSingle(selection);
    if (!show)
        return;
    QObject::connect(menu.addAction(QStringLiteral("Open")), &QAction::triggered, [this] { TDialogs::Guard([this] { Open(); }); });
    menu.addSeparator();
    QObject::connect(menu.addAction(QStringLiteral("Open Pending Navigator")), &QAction::triggered, [] { OpenNavigator(); });
}

void TPendingPayroll_Controller::GetPopupMenu(const TGroupSelection& selection, QMenu& menu, bool& show)
{
    OpenAndNavigatorMenu(selection, menu, show);
}

// A tile whose kind is unknown or has no setup or command is passed over without a message.
// Otherwise the tile's month becomes a grid from its first to its last day: February 2024 opens 1
// to 29 February.
void TPendingPayroll_Controller::Open()
{
    const TPendingScreenKind* kind = TPendingScreenKinds::Find(FCurrent.InfoText(QStringLiteral("PIType")));
    if (!kind || !kind->Setup || !kind->CommandID)
        return;
    const int year = CurrentInt("Year"), month = CurrentInt("Month");
    const TDateTime from = TDateTime::EncodeDate(year, month, 1);
    // The month name follows the default locale here, unlike MonthText. The two texts are put in
    // by one arg call, so a percent sign in the caption cannot be taken for a place marker.
    const QString caption = QStringLiteral("%1 - %2 %3").arg(kind->Setup().Caption, QLocale().monthName(month, QLocale::ShortFormat)).arg(year);
    FLastOpened = TPendingScreenKinds::Open(*kind, from, TDateTime::EndOfMonth(year, month), caption);
}

void TPendingPayroll_Year_Controller::GetPopupMenu(const TGroupSelection& selection, QMenu& menu, bool& show)
{
    OpenAndNavigatorMenu(selection, menu, show);
}

void TPendingPayroll_Year_Controller::Open()
{
    FLastOpened = PendingOpenScreen("Payroll.Pending.Form", CurrentInt("Year"), CurrentInt("Month"));
}

void TPendingPayroll_All_Controller::GetPopupMenu(const TGroupSelection& selection, QMenu& menu, bool& show)
{
    menu.clear();
    show = TakeSingle(selection);
    if (!show)
        return;
    QObject::connect(menu.addAction(QStringLiteral("Open...")), &QAction::triggered, [this] { TDialogs::Guard([this] { Open(); }); });
    // The kinds in three blocks: the pay, the deductions, the tax items.
    const struct {
        // A null code stands for a separator line; any other must be one of TPendingScreenKinds,
        // as its kind is dereferenced when the action runs.
        const char* Code;
        QString Caption;
    } entries[] = {
        { nullptr, {} },
        { "WA", QStringLiteral("Open Pending Wages...") },
        { "AL", QStringLiteral("Open Pending Allowance...") },
        { "OT", QStringLiteral("Open Pending Overtime...") },
        { "CO", QStringLiteral("Open Pending Commission...") },
        { "CL", QStringLiteral("Open Pending Claims...") },
        { "PL", QStringLiteral("Open Pending Paid Leave...") },
        { "DT", QStringLiteral("Open Pending Director Fees...") },
        { "BO", QStringLiteral("Open Pending Bonus...") },
        { "CP", LoadResString(rc_OpenPendingEmploymentLossCompensation) },
        { "AA", QStringLiteral("Open Pending Advance Paid...") },
        { nullptr, {} },
        { "LO", QStringLiteral("Open Pending Loan...") },
        { "DE", QStringLiteral("Open Pending Deduction...") },
        { "TP", QStringLiteral("Open Pending CP38...") },
        { "UL", QStringLiteral("Open Pending Unpaid Leave...") },
        { "AD", QStringLiteral("Open Pending Advance Deduct...") },
        { nullptr, {} },
        { "TB", QStringLiteral("Open Pending Tax Benefit...") },
        { "TD", LoadResString(rc_OpenPendingOptionalTaxRelief) },
    };
    for (const auto& e : entries) {
        if (!e.Code) {
            menu.addSeparator();
            continue;
        }
        // Looked up while the menu is built. The pointer leads into the static list, so the action
        // can keep it.
        const TPendingScreenKind* kind = TPendingScreenKinds::Find(QLatin1String(e.Code));
        QObject::connect(menu.addAction(e.Caption), &QAction::triggered, [this, kind] { TDialogs::Guard([this, kind] { OpenKind(*kind); }); });
    }
}

void TPendingPayroll_All_Controller::Open()
{
    FLastOpened = PendingOpenScreen("Payroll.Pending.Year.Form", CurrentInt("Year"), 0);
}

// Covers the whole year, 1 January to 31 December, where the month screen's controller opens one
// month. Does nothing until a tile has been taken, since the year comes from that tile.
void TPendingPayroll_All_Controller::OpenKind(const TPendingScreenKind& kind)
{
    if (!FHasCurrent)
        return;
    const int year = CurrentInt("Year");
    const QString caption = QStringLiteral("%1 - %2").arg(kind.Setup().Caption).arg(year);
    FLastOpened = TPendingScreenKinds::Open(kind, TDateTime::EncodeDate(year, 1, 1), TDateTime::EncodeDate(year, 12, 31), caption);
}

// ---- The screens ----

TPendingPayrollScreen::TPendingPayrollScreen(QWidget* owner, const char* name)
    : QWidget(owner)
{
    // Only widgets are built here. Reading waits for the first show, because the creator and the
    // controller come from virtual methods of the derived screen, which cannot be reached from
    // this constructor.
    setObjectName(QLatin1String(name));
    setWindowTitle(QStringLiteral("Pending Payroll"));
    FTitle = new QLabel;
    FTitle->setObjectName(QStringLiteral("lbTitle"));
    FTitle->setStyleSheet(PendingTitleStyle());
    FView = new TGroupArrangeView;
    FView->setObjectName(QStringLiteral("ListView1"));
    FLinks = new QWidget;
    auto* links = new QHBoxLayout(FLinks);
    links->setContentsMargins(6, 0, 6, 0);
    // The stretch must stay the last item of the row; AddLink inserts in front of it.
    links->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FTitle);
    layout->addWidget(FLinks);
    layout->addWidget(FView, 1);
}

QLabel* TPendingPayrollScreen::AddLink(const char* name, const QString& text, std::function<void()> clicked)
{
    auto* link = new QLabel;
    link->setObjectName(QLatin1String(name));
    // The hover handler swaps the text "text-decoration:none" literally, so this style must keep
    // that exact spelling, here and in TfmPendingPayroll::SetCaption, which replaces the year
    // link's text.
    link->setText(QStringLiteral("<a href=\"#\" style=\"color:#0645ad; font-weight:bold; text-decoration:none\">%1</a>").arg(text.toHtmlEscaped()));
    link->setCursor(Qt::PointingHandCursor);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this, [clicked = std::move(clicked)] { TDialogs::Guard(clicked); });
    // Qt sends an empty href when the pointer leaves the link, so an empty one takes the underline
    // away and any other puts it on.
    connect(link, &QLabel::linkHovered, link, [link](const QString& href) {
        QString t = link->text();
        t.replace(href.isEmpty() ? QStringLiteral("text-decoration:underline") : QStringLiteral("text-decoration:none"),
            href.isEmpty() ? QStringLiteral("text-decoration:none") : QStringLiteral("text-decoration:underline"));
        link->setText(t);
    });
    // Inserting before the trailing stretch lines the links up from the left in the order they
    // were added.
    static_cast<QHBoxLayout*>(FLinks->layout())->insertWidget(FLinks->layout()->count() - 1, link);
    return link;
}

// Runs once, however often the screen is shown; later reads come from CheckRows or from a new
// period. The flag is set before reading, so a failed first read is not started again by the next
// show.
void TPendingPayrollScreen::Fill()
{
    if (FFilled)
        return;
    FFilled = true;
    FController = NewController();
    // The view gets its controller before the tiles, so no tile is there without one to answer it.
    FView->SetController(FController);
    ReadTiles();
}

void TPendingPayrollScreen::ReadTiles()
{
    // What the counts come from: the pending items and the runs that take
    // them; counted before the read, so a write while it reads is read next
    // time.
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker()) {
        // The claims are read through a view of their table.
        QStringList tables { QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_CL") };
        // Iterating the hash gives its values, the table names. A table shared by several kinds,
        // or already listed above, is added once.
        for (const QString& table : TPendingPayroll_Service::PayrollTables())
            if (!tables.contains(table))
                tables << table;
        FStamp = TRowsStamp(*broker, tables);
    }
    // Remembered at each read, so CheckRows reacts once to a move of the working date and not
    // again until the next move.
    FWorkingDate = TAppSession::WorkingDate();
    // With no company open the creator throws, and the guard tells it instead of letting it out of
    // a show event.
    TDialogs::Guard([this] {
        const IGroupsCreatorPtr creator = NewCreator();
        FView->Fill(*creator);
    });
}

// Leaves a screen alone that has not been shown yet, since its first show will read anyway.
void TPendingPayrollScreen::CheckRows()
{
    if (!FFilled)
        return;
    const TDateTime working = TAppSession::WorkingDate();
    // Only year and month count: moving from 5 to 20 March changes nothing, moving to 1 April
    // does.
    if (working.Year() != FWorkingDate.Year() || working.Month() != FWorkingDate.Month()) {
        // Comes before the read, so that the new period, if the screen follows the working date,
        // is the one read. A screen fixed to a period is read again as well but keeps its period.
        WorkingDateMoved(working);
        ReadTiles();
    } else if (FStamp.Changed())
        ReadTiles();
}

void TPendingPayrollScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Fill();
}

TfmPendingPayroll::TfmPendingPayroll(QWidget* owner)
    : TPendingPayrollScreen(owner, "fmPendingPayroll")
{
    // Starts on the working month, which stays unless opening values bring another.
    const TDateTime working = TAppSession::WorkingDate();
    FPendingYear = working.Year();
    FPendingMonth = working.Month();
    AddLink("lbShowAll", QStringLiteral("Show All Pending Payroll"), [] { PendingRunCommand(cmd_ShowAllPending); });
    FYear = AddLink("lbYear", QString(), [this] { OpenYear(); });
    AddLink("lbNavigator", QStringLiteral("Pending Navigator"), [] { PendingRunCommand(cmd_PendingNavigator); });
    new TDragDropTarget(this, FView);
    // Has to follow the AddLink calls, as it writes the text of the year link, which was created
    // empty.
    SetCaption(FPendingYear, FPendingMonth);
}

// Once values are given, the screen keeps its period when the working date moves, even if they
// name neither year nor month. A missing one keeps its present value.
void TfmPendingPayroll::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    if (!values)
        return;
    FPendingYear = PendingInt(values->Get(QStringLiteral("Year")), FPendingYear);
    FPendingMonth = PendingInt(values->Get(QStringLiteral("Month")), FPendingMonth);
    FFollowsWorkingDate = false;
    SetCaption(FPendingYear, FPendingMonth);
    // Before the first show there is nothing to refresh; Fill will read the period set here.
    if (FFilled)
        ReadTiles();
}

void TfmPendingPayroll::SetCaption(int year, int month)
{
    // March 2024 reads "Pending Payroll (03.2024) [Period: 3 / 2024]": the month is padded to two
    // digits in the first part only.
    setWindowTitle(QStringLiteral("Pending Payroll (%1.%2) [Period: %3 / %4]").arg(month, 2, 10, QLatin1Char('0')).arg(year).arg(month).arg(year));
    FTitle->setText(QStringLiteral(" Pending Payroll - %1").arg(TPendingScreenKinds::MonthText(month, year)));
    FYear->setText(QStringLiteral("<a href=\"#\" style=\"color:#0645ad; font-weight:bold; text-decoration:none\">Pending %1</a>").arg(year));
}

// Sets the period and captions without reading, because CheckRows, which calls it, reads the tiles
// right after.
void TfmPendingPayroll::WorkingDateMoved(TDateTime working)
{
    if (!FFollowsWorkingDate)
        return;
    FPendingYear = working.Year();
    FPendingMonth = working.Month();
    SetCaption(FPendingYear, FPendingMonth);
}

QWidget* TfmPendingPayroll::OpenYear()
{
    return PendingOpenScreen("Payroll.Pending.Year.Form", FPendingYear, 0);
}

IGroupsCreatorPtr TfmPendingPayroll::NewCreator()
{
    return std::make_shared<TPS_MonthYear_GroupsCreator>(FPendingYear, FPendingMonth);
}

IGroupArrangeControllerPtr TfmPendingPayroll::NewController()
{
    return std::make_shared<TPendingPayroll_Controller>();
}

TfmPendingPayrollYear::TfmPendingPayrollYear(QWidget* owner)
    : TPendingPayrollScreen(owner, "fmPendingPayrollYear")
{
    AddLink("lbShowAll", QStringLiteral("Show All Pending Payroll"), [] { PendingRunCommand(cmd_ShowAllPending); });
    SetYear(TAppSession::WorkingDate().Year());
}

// Changes year and titles but does not read; SetYear adds the read for callers that need it. The
// window title is set first because the heading is made from it.
void TfmPendingPayrollYear::ShowYear(int year)
{
    FPendingYear = year;
    setWindowTitle(QStringLiteral("Pending Payroll - %1").arg(year));
    FTitle->setText(u' ' + windowTitle());
}

void TfmPendingPayrollYear::SetYear(int year)
{
    ShowYear(year);
    if (FFilled)
        ReadTiles();
}

void TfmPendingPayrollYear::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    if (!values)
        return;
    FFollowsWorkingDate = false;
    SetYear(PendingInt(values->Get(QStringLiteral("Year")), FPendingYear));
}

// Uses ShowYear and not SetYear, as CheckRows reads afterwards and the tiles would otherwise be
// read twice.
void TfmPendingPayrollYear::WorkingDateMoved(TDateTime working)
{
    if (FFollowsWorkingDate)
        ShowYear(working.Year());
}

IGroupsCreatorPtr TfmPendingPayrollYear::NewCreator()
{
    return std::make_shared<TPS_Year_GroupsCreator>(FPendingYear);
}

IGroupArrangeControllerPtr TfmPendingPayrollYear::NewController()
{
    return std::make_shared<TPendingPayroll_Year_Controller>();
}

TfmPendingPayrollAll::TfmPendingPayrollAll(QWidget* owner)
    : TPendingPayrollScreen(owner, "fmPendingPayrollAll")
{
    FTitle->setText(QStringLiteral(" Pending Payroll - All"));
    // This screen adds no links, so the empty row is hidden.
    FLinks->hide();
}

IGroupsCreatorPtr TfmPendingPayrollAll::NewCreator()
{
    return std::make_shared<TPS_All_GroupsCreator>();
}

IGroupArrangeControllerPtr TfmPendingPayrollAll::NewController()
{
    return std::make_shared<TPendingPayroll_All_Controller>();
}

// ---- The day navigator ----

TfmDayNav_Pending_Payroll_MY::TfmDayNav_Pending_Payroll_MY(QWidget* owner)
    : QWidget(owner)
    , FKind(TPendingScreenKinds::Find(QStringLiteral("WA")))
{
    setObjectName(QStringLiteral("fmDayNavPendingPayroll"));
    setWindowTitle(QStringLiteral("Pending Payroll"));

    FMonth = new QComboBox;
    FMonth->setObjectName(QStringLiteral("edMonth"));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The month number is kept as each item's data, and January sits at index 0, so ShowMonth
    // selects month - 1.
    for (int m = 1; m <= 12; ++m)
        FMonth->addItem(english.monthName(m, QLocale::LongFormat), m);
    FYear = new QSpinBox;
    FYear->setObjectName(QStringLiteral("edYear"));
    FYear->setRange(TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    FCalendar = new TGridMonthCalendar;
    FCalendar->setObjectName(QStringLiteral("edCalendar"));
    FCalendar->setNavigationBarVisible(false);
    FCalendar->setMinimumSize(337, 300);
    FCalendar->OnDayChosen = [this](TDateTime day) { TDialogs::Guard([this, day] { OpenDay(day); }); };

    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    for (const TPendingScreenKind& kind : TPendingScreenKinds::All()) {
        auto* button = new QPushButton(kind.Caption);
        button->setObjectName(QLatin1String(kind.Button));
        button->setMinimumSize(121, 41);
        button->setCheckable(true);
        // Exclusion works among buttons of one parent. The layouts make this widget the parent of
        // both columns, so one button is checked across the two.
        button->setAutoExclusive(true);
        if (&kind == FKind)
            button->setChecked(true);
        // The kind is captured by reference, which holds because the list is static.
        connect(button, &QPushButton::clicked, this, [this, &kind] { TDialogs::Guard([this, &kind] { ShowKind(kind); }); });
        (kind.Right ? right : left)->addWidget(button);
    }
    left->addStretch();
    right->addStretch();

    auto* pickers = new QHBoxLayout;
    pickers->addWidget(FMonth, 1);
    pickers->addWidget(FYear, 1);
    auto* middle = new QVBoxLayout;
    middle->addLayout(pickers);
    middle->addWidget(FCalendar, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(middle, 1);
    layout->addLayout(right);
    resize(657, 490);

    const TDateTime working = TAppSession::WorkingDate();
    // Made before the signals are connected and before the first ShowMonth, as both use the
    // factory.
    FFactory = std::make_unique<TDailyFactory_PayrollProcess>(QLatin1String(FKind->Code),
        QLatin1String(TPendingKinds::Find(QLatin1String(FKind->Code))->Source), FKind->Caption);
    // The combo box, the year box and the calendar page all lead to ShowMonth. FSyncing tells a
    // change made by the user from one ShowMonth or Remark makes itself, which must not start
    // another round.
    connect(FMonth, &QComboBox::currentIndexChanged, this, [this] {
        if (!FSyncing)
            ShowMonth(FYear->value(), FMonth->currentData().toInt());
    });
    connect(FYear, &QSpinBox::valueChanged, this, [this] {
        if (!FSyncing)
            ShowMonth(FYear->value(), FMonth->currentData().toInt());
    });
    connect(FCalendar, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        if (!FSyncing)
            ShowMonth(year, month);
    });
    // Guarded, so that a failure to read the first month is told and the navigator still opens.
    TDialogs::Guard([this, &working] { ShowMonth(working.Year(), working.Month()); });
}

TfmDayNav_Pending_Payroll_MY::~TfmDayNav_Pending_Payroll_MY() = default;

// The one place where the month changes: it brings the pickers into line, moves the factory to the
// month, and then marks the days anew.
void TfmDayNav_Pending_Payroll_MY::ShowMonth(int year, int month)
{
    {
        // Setting the two pickers sends their change signals one after the other; without the flag
        // the first would call back with the new year and the old month.
        const QScopedValueRollback<bool> syncing(FSyncing, true);
        FYear->setValue(year);
        FMonth->setCurrentIndex(month - 1);
    }
    FFactory->SetMonth(year, month);
    Remark();
}

void TfmDayNav_Pending_Payroll_MY::Remark()
{
    // Raised here too, so a page change on the calendar during marking is not taken for the
    // user's.
    const QScopedValueRollback<bool> syncing(FSyncing, true);
    // The old marks go first, or days of the previous kind or month would stay highlighted.
    FCalendar->ClearMarks();
    TGridCellStyle style;
    style.Background = QColor(255, 221, 153);
    style.Bold = true;
    FFactory->Mark(*FCalendar, style);
}

// Keeps the month on view and changes the kind. The new factory is complete before it replaces the
// old one, so if setting its month throws, the old factory and kind stay in use together.
void TfmDayNav_Pending_Payroll_MY::ShowKind(const TPendingScreenKind& kind)
{
    const int year = FFactory->Year(), month = FFactory->Month();
    auto factory = std::make_unique<TDailyFactory_PayrollProcess>(QLatin1String(kind.Code), QLatin1String(TPendingKinds::Find(QLatin1String(kind.Code))->Source), kind.Caption);
    factory->SetMonth(year, month);
    FFactory = std::move(factory);
    FKind = &kind;
    // Finds the button by the object name it got from kind.Button. This matters when the kind is
    // set by code; after a click the button is checked already.
    if (auto* button = findChild<QPushButton*>(QLatin1String(kind.Button)))
        button->setChecked(true);
    Remark();
}

// The day is both ends of the range, so rows added in this grid get that date. No caption is
// passed, which leaves the kind's own.
TGridFormSet* TfmDayNav_Pending_Payroll_MY::OpenDay(TDateTime day)
{
    return TPendingScreenKinds::Open(*FKind, day, day);
}
