/*
 * Builds the parameter and data forms of two monthly SOCSO listings on the shared contribution
 * bases. The parameter forms differ in the captions and object name they hand to their common
 * base. Dropped codes reach SetLookupValue, which merges them into a lookup's selection, and
 * GetDataParams later reads those selections with the year and month.
 */
#include "SOCSO.Registration.Forms.h"

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"

TPF_SOCSORegistration::TPF_SOCSORegistration(QWidget* owner, const QString& caption, const QString& yearLabel, const QString& monthLabel,
    const QString& dropName)
    : TContribMonthPF(owner, caption, yearLabel, monthLabel)
{
    AddSelections(QStringLiteral("Group"), QStringLiteral("Group"));
    // The drag-and-drop actions name the form after its class without the
    // leading T.
    setObjectName(dropName);
    FDropTarget = new TDragDropTarget(this);
}

void TPF_SOCSORegistration::SetLookupValue(const QString& lookupName, const QStringList& values)
{
    TMultiLookupEdit* edit = Lookup(lookupName);
    if (!edit || !edit->Form())
        return;
    // A selection holds only codes of rows read, and the drop may come
    // before the user ever opened the list.
    if (edit->Form()->Model()->rowCount() == 0)
        edit->Refresh();
    // Starting from the present selection makes a drop add to it, in order and without duplicates:
    // A, B with B, C dropped gives A, B, C.
    QStringList selection = edit->Values();
    for (const QString& code : values)
        if (!selection.contains(code))
            selection << code;
    edit->SetValues(selection);
}

std::vector<std::pair<QString, IValuePtr>> TPF_SOCSORegistration::GetDataParams()
{
    // The values are read from the widgets on each call, the selections first, then Year and Month
    // as integers.
    std::vector<std::pair<QString, IValuePtr>> params = SelectionParams();
    params.emplace_back(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
    params.emplace_back(QStringLiteral("Month"), TValueInteger::New(Month()->value()));
    return params;
}

TPF_SOCSOBorang2::TPF_SOCSOBorang2(QWidget* owner)
    : TPF_SOCSORegistration(owner, QStringLiteral("SOCSO Borang 2"), QStringLiteral("Join Year:"), QStringLiteral("Join Month:"),
          QStringLiteral("PF_SOCSOBorang2"))
{
}

TPF_SOCSOBorang3::TPF_SOCSOBorang3(QWidget* owner)
    : TPF_SOCSORegistration(owner, QStringLiteral("SOCSO Borang 3"), QStringLiteral("Resign Year:"), QStringLiteral("Resign Month:"),
          QStringLiteral("PF_SOCSOBorang3"))
{
}

// Each pair is a column caption and the field it shows, in display order.
TDF_SOCSOBorang2::TDF_SOCSOBorang2(QWidget* owner)
    : TContribDF(owner, QStringLiteral("SOCSO Borang 2"),
          { { "Employee", "Name" }, { "New IC", "NewIC" }, { "Old IC", "OldIC" }, { "DOB", "DOB" }, { "Gender", "Gender" },
              { "Join Date", "JoinDate" }, { "SOCSO No.", "SOCSONo" }, { "Job Title", "JobTitle" } },
          QString(), false)
{
}

TDF_SOCSOBorang3::TDF_SOCSOBorang3(QWidget* owner)
    : TContribDF(owner, QStringLiteral("SOCSO Borang 3"),
          { { "Employee", "Name" }, { "New IC", "NewIC" }, { "Old IC", "OldIC" }, { "Resign Date", "ResignDate" }, { "SOCSO No.", "SOCSONo" } },
          QString(), false)
{
}
