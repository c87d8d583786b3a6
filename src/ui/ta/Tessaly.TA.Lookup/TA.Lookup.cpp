/*
 * Supplies the rows, columns and entry actions of the attendance lookups. Sessions and overtime
 * codes share one table-driven base that is told its table, view, right and setup, while action
 * codes have no table and copy whatever the calling screen's source reads. The forms at the end
 * only fix captions, columns and sizes.
 */
#include "TA.Lookup.h"

#include "Leave.Script.h"
#include "Options.h"
#include "Payroll.Command.Table.h"

namespace {

TLookupColumns TACodeColumns()
{
    // Starts from the common code columns and widens the first two, so those must stay the code
    // and its description.
    TLookupColumns c = LookupCodeColumns();
    c[0].Width = 107;
    c[1].Width = 279;
    return c;
}

TLookupColumn TADays(const char* field, const char* caption)
{
    TLookupColumn c { QString::fromLatin1(field), QString::fromLatin1(caption) };
    c.Width = 88;
    c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Read when the columns are built, so a form already made keeps the format it started with.
    c.DisplayFormat = TAppOptions::Current()->GetDisplayFormat(QStringLiteral("DayDisplayFormat"));
    return c;
}
} // namespace

TLP_TA_Code::TLP_TA_Code(QString table, QString view, QString rightID, QString setup)
    : FTable(std::move(table))
    , FView(std::move(view))
    , FRightID(std::move(rightID))
    , FSetup(std::move(setup))
{
}

ILookupNewEntryPtr TLP_TA_Code::EntryAction() { return TAction_Lookup_NewEntry::New(FRightID, FSetup); }

TLookupTableRows TLP_TA_Code::TableRows() const
{
    // The IsActive = 1 condition also drops an inactive row marked IsDefault, and the list then
    // has no default to pre-select.
    return { FTable, { QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("IsDefault") }, { { QStringLiteral("IsActive"), 1 } } };
}

// A master's lookup opens its maintenance command, which is also its right.
TLP_TA_Session::TLP_TA_Session()
    : TLP_TA_Code(QStringLiteral("TA_SESSION"), QStringLiteral("WorkSession.LF"), QString::fromUtf16(cmd_MaintainTASession), QStringLiteral("NewWorkSession"))
{
}
TLP_TA_OT::TLP_TA_OT()
    : TLP_TA_Code(QStringLiteral("TA_OT"), QStringLiteral("WorkOT.LF"), QString::fromUtf16(cmd_MaintainTAOvertime), QStringLiteral("NewWorkOT"))
{
}

IMemDataSetPtr TLP_TA_ActionCode::Rows(const IDataSnapBrokerPtr& broker)
{
    // Without a source or a broker the caller still gets a dataset, an empty one, and never null.
    auto rows = TMemDataSet::New(QStringLiteral("Lookup"));
    if (!FSource || !broker)
        return rows;
    // Through the user's views: a restricted user's balances are his own.
    const IDSPtr read = FSource(*broker);
    // The rows are copied to memory before the read is closed, so the list does not depend on the
    // open query.
    rows->CopyFrom(*read);
    read->Close();
    rows->First();
    return rows;
}

// A generated rule that still matches its check is held back; one edited by hand, or a plain
// "begin end.", does not match and is offered.
bool TLP_Script_OTRule::IsOffered(const QString& script) const { return !TScriptMD5Checker::IsMatch(script); }

TLF_TA_Session::TLF_TA_Session(QWidget* owner) : TLookupForm(owner, QStringLiteral("Work Session"), TACodeColumns(), QSize(379, 216)) {}
TLF_TA_OT::TLF_TA_OT(QWidget* owner) : TLookupForm(owner, QStringLiteral("Work OT"), TACodeColumns(), QSize(379, 216)) {}

TLF_TA_ActionCode::TLF_TA_ActionCode(QWidget* owner)
    : TLookupForm(owner, QStringLiteral("Action Code"), [] {
        TLookupColumn code { QStringLiteral("Code"), QStringLiteral("Code") };
        code.Width = 67;
        TLookupColumn description { QStringLiteral("Description"), QStringLiteral("Description") };
        description.Visible = false;
        TLookupColumn isDefault { QStringLiteral("IsDefault"), QStringLiteral("Is Default") };
        isDefault.Visible = false;
        isDefault.Check = true;
        // IsDefault is there for the lookup's default field only, so it is hidden and also kept
        // out of the column chooser; Description is merely hidden.
        isDefault.Customisable = false;
        return TLookupColumns { code, description, TADays("BFDays", "BF"), TADays("Days", "Entitle"), TADays("Taken", "Taken"),
            TADays("MonthBalance", "Mth Balance"), TADays("YearBalance", "Year Balance"), isDefault };
    }(), QSize(509, 187))
{
}
