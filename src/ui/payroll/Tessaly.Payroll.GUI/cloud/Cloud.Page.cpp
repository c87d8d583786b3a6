/*
 * Builds the filter bar of a cloud page: a date range on top, up to two rows of lookup edits, then
 * a row of status boxes followed by buttons. The page adds its own boxes and buttons after
 * construction and reads the choices back through DateFrom, DateTo and Chosen. Widgets are found
 * by object name, so the names given here and in the page's lookup list act as keys. The static
 * helpers take the month and the share address from the session.
 */
#include "Cloud.Page.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "App.Clock.h"
#include "App.Session.h"
#include "BO.Binding.h"
#include "Cloud.Filter.h"
#include "DataSnap.Session.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Options.h"
#include "UI.Icons.h"
#include "Date.Edit.h"

TCloudFilterBar::TCloudFilterBar(const std::vector<TCloudFilterLookup>& lookups, const QStringList& statuses, const QList<bool>& ticked, QWidget* parent)
    : QWidget(parent)
{
    FGrid = new QGridLayout(this);
    FGrid->setContentsMargins(6, 6, 6, 2);
    FGrid->setHorizontalSpacing(8);
    FGrid->setVerticalSpacing(4);
    FDateBox = new QCheckBox(QStringLiteral("Date"), this);
    FDateBox->setObjectName(QStringLiteral("edDate"));
    FDateBox->setChecked(true);
    FFrom = new TDateEdit(this);
    FFrom->setObjectName(QStringLiteral("edDateFrom"));
    FTo = new TDateEdit(this);
    FTo->setObjectName(QStringLiteral("edDateTo"));
    for (QDateEdit* e : { FFrom, FTo }) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(TDisplayFormat::Date());
    }
    // Without a tick the dates cannot be edited, but they keep their values; whether they count is
    // for the page to ask of the box.
    connect(FDateBox, &QCheckBox::toggled, this, [this](bool on) {
        FFrom->setEnabled(on);
        FTo->setEnabled(on);
    });
    auto* dates = new QHBoxLayout();
    dates->addWidget(FDateBox);
    dates->addWidget(FFrom);
    dates->addWidget(new QLabel(QStringLiteral("to"), this));
    dates->addWidget(FTo);
    dates->addStretch(1);
    FGrid->addLayout(dates, 0, 0, 1, 10);

    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // Half the lookups, rounded up: nine give five in the first row and four in the second. An
    // empty list gives 0, but then the loop that divides by it never runs.
    const int perRow = int((lookups.size() + 1) / 2);
    int i = 0;
    for (const auto& l : lookups) {
        auto* edit = new TMultiLookupEdit(this);
        edit->setObjectName(QLatin1String(l.Component));
        edit->setToolTip(QLatin1String(l.Placeholder));
        // With no broker, or a lookup that is not registered, the edit is still placed but has no
        // lookup behind it.
        if (broker && TLookupFactory::IsRegistered(QLatin1String(l.LP)))
            edit->SetLookup(TLookupFactory::NewLP(QLatin1String(l.LP)), broker);
        auto* label = new QLabel(QLatin1String(l.Placeholder) + u':', this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Row 0 holds the dates, and each lookup takes two columns, label and edit. With five per
        // row, i = 7 lands in row 2, with its label in column 4 and its edit in column 5.
        const int row = 1 + i / perRow, column = (i % perRow) * 2;
        FGrid->addWidget(label, row, column);
        FGrid->addWidget(edit, row, column + 1);
        FGrid->setColumnStretch(column + 1, 1);
        ++i;
    }
    FStatusRow = new QHBoxLayout();
    for (int s = 0; s < statuses.size(); ++s) {
        auto* box = new QCheckBox(statuses.at(s), this);
        box->setObjectName(QStringLiteral("ed") + QString(statuses.at(s)).remove(u' '));
        // A ticked list shorter than the statuses leaves the remaining boxes unticked.
        box->setChecked(ticked.value(s));
        FStatusRow->addWidget(box);
        FStatusBoxes << box;
    }
    FStatusRow->addStretch(1);
    FButtons = new QHBoxLayout();
    FStatusRow->addLayout(FButtons);
    // Row 3 is always free, as the lookups never go beyond rows 1 and 2.
    FGrid->addLayout(FStatusRow, 3, 0, 1, 10);
}

TDateTime TCloudFilterBar::DateFrom() const { return TDateTime::FromDate(FFrom->date()); }

TDateTime TCloudFilterBar::DateTo() const { return TDateTime::FromDate(FTo->date()); }

void TCloudFilterBar::SetDateRange(TDateTime from, TDateTime to)
{
    FFrom->setDate(from.ToDate());
    FTo->setDate(to.ToDate());
}

TMultiLookupEdit* TCloudFilterBar::Lookup(const char* component) const
{
    return findChild<TMultiLookupEdit*>(QLatin1String(component));
}

IValueListPtr TCloudFilterBar::Chosen(const char* component) const
{
    const TMultiLookupEdit* edit = Lookup(component);
    // An unknown name is treated like an edit with nothing chosen.
    return CloudFilterValues(edit ? edit->Values() : QStringList());
}

QPushButton* TCloudFilterBar::AddButton(const QString& objectName, const QString& caption, const QString& image)
{
    auto* b = new QPushButton(TUIIcons::Icon(image, caption), caption, this);
    b->setObjectName(objectName);
    FButtons->addWidget(b);
    return b;
}

QCheckBox* TCloudFilterBar::AddCheckBox(const QString& objectName, const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(objectName);
    // Goes right behind the status boxes, so a box added later stands to the left of one added
    // earlier.
    FStatusRow->insertWidget(FStatusBoxes.size(), box);
    return box;
}

std::pair<TDateTime, TDateTime> TCloudFilterBar::WorkingMonth()
{
    const QDate d = TAppSession::WorkingDate().ToDate();
    // First and last day of the working date's month, leap years included: 10 February 2024 gives
    // the 1st to the 29th.
    return { TDateTime::EncodeDate(d.year(), d.month(), 1), TDateTime::EncodeDate(d.year(), d.month(), d.daysInMonth()) };
}

QString TCloudFilterBar::ShareBase()
{
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // Without a broker there is no profile to read, and the address is empty.
    if (!broker)
        return QString();
    return TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Profile.OPF"))
        ->Load()
        ->GetFieldValue(QStringLiteral("URL_Quarvel"))
        .AsString();
}
